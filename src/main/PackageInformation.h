#pragma once

#include <QDialog>
#include <QStringList>

namespace veror {

// The program's information window, opened at start when the user name argument is
// "design": what is installed (name, version, when it was built) and the libraries it
// runs on, for whoever supports the installation.
class PackageInformation : public QDialog {
public:
    PackageInformation(const QString& firebirdClientVersion, QWidget* parent = nullptr);

    // The lines the window shows, in order.
    static QStringList lines(const QString& firebirdClientVersion);
};

}  // namespace veror

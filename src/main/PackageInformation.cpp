/*
 * A modal information dialog whose text is built by the static lines(), so the same text can be
 * had without a window. The label can be selected by mouse so support staff can copy it, and Close
 * rejects the dialog.
 */
#include "PackageInformation.h"

#include "core/Funcoes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace veror {

PackageInformation::PackageInformation(const QString& firebirdClientVersion, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Package Information"_s);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(lines(firebirdClientVersion).join(u'\n'));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button has the reject role, so it emits rejected() and closes the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QStringList PackageInformation::lines(const QString& firebirdClientVersion)
{
    QStringList result{u"VER-OR"_s, u"Versão "_s + core::VERSAO_EXE(QString())};
    // The program file's date: when this copy was built and installed.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // When the executable's path cannot be found, the build-date line is left out and the list has
    // five lines instead of six.
    if (program.exists())
        result.append(u"Compilado em "_s + program.lastModified().toString(u"dd/MM/yyyy hh:mm:ss"_s));
    result.append(u"Bibliotecas:"_s);
    // Reports the Qt version found at run time, not the one the program was built against.
    result.append(u"  Qt "_s + QString::fromLatin1(qVersion()));
    result.append(u"  Cliente Firebird "_s + firebirdClientVersion);
    return result;
}

}  // namespace veror

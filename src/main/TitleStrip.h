#pragma once

#include <QLabel>

namespace veror {

// The dark strip with a window's title that heads the program's small windows.
class TitleStrip : public QLabel {
public:
    explicit TitleStrip(const QString& title, QWidget* parent = nullptr);
};

}  // namespace veror

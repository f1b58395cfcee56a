#pragma once

#include <QApplication>

namespace core {
class AppException;
}

// The application object: every error that escapes an event handler reaches the one
// application handler instead of ending the program. It speaks Brazilian Portuguese
// (see veror::speakBrazilianPortuguese).
class VerorApplication : public QApplication {
public:
    VerorApplication(int& argc, char** argv);

    void setHandler(core::AppException* handler) { m_handler = handler; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    core::AppException* m_handler = nullptr;
};

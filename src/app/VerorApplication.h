#pragma once

#include <QApplication>

namespace core {
class AppException;
}

// The application object: every error that escapes an event handler reaches the one
// application handler instead of ending the program. The program speaks Brazilian
// Portuguese whatever the machine's locale: Qt's own buttons and dialogs ("Sim", "Não",
// "Salvar", "Cancelar"...) come from Qt's pt_BR translations, and dialogs, dates and
// numbers follow the pt_BR locale.
class VerorApplication : public QApplication {
public:
    VerorApplication(int& argc, char** argv);

    void setHandler(core::AppException* handler) { m_handler = handler; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void useBrazilianPortuguese();

    core::AppException* m_handler = nullptr;
};

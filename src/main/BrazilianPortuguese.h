#pragma once

class QCoreApplication;

namespace veror {

// The program speaks Brazilian Portuguese whatever the machine's locale: Qt's own
// buttons and dialogs ("Sim", "Não", "Salvar", "Cancelar"...) come from Qt's pt_BR
// translations, and dialogs, dates and numbers follow the pt_BR locale.
void speakBrazilianPortuguese(QCoreApplication& application);

}  // namespace veror

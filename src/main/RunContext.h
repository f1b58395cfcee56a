#pragma once

#include "VinculoFilter.h"

#include <QString>

namespace veror {

// What the main window hands every statement run: the selection and the values it
// publishes (month, year, vínculo and its names, officer, output settings).
struct RunContext {
    int month = 0;  // 1 to 12
    int year = 0;   // the financial year of the client record
    Vinculo vinculo;
    QString groupName;      // `LGRUPO`
    QString codeName;       // `LCODIGO`
    QString officerName;    // `VarOrdenaDespesaNome`
    QString officerOffice;  // `VarOrdenaDespesaCargo`
    int tc02Ordem = 0;      // `VarTC02Ordem`
    bool preview = true;    // on-screen preview, otherwise the printer
    int copies = 1;
    // The answer to the statement's own question, "Sim" or "Não": `ImpZeradas` of
    // Anexo 02, `ImpRemanejamento` of Anexo 18; empty for the others.
    QString option;
    // The observation printed under the statement, as the user left it in the dialog.
    QString observation;
};

}  // namespace veror

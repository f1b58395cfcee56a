#pragma once

#include <QString>

namespace fb {
class Connection;
}

namespace veror {

struct RunContext;

// The expense-ordering officer of a management unit (`TABEMPRESA`).
struct Officer {
    QString name;
    QString office;
};

// `GetOrdenador`: the officer of the unit whose code is the typed vínculo group; none
// when the group is blank or the unit has no row. The typed text is a parameter.
Officer GetOrdenador(fb::Connection& connection, const QString& vinculoGroup);

// `ConfigReport`: applies CONFIG.INI (read anew) to a run: preview or printer, copies,
// the officer when IMPORDENADOR is SIM, and the ordering of Anexo 02.
void ConfigReport(RunContext& context, const QString& programFolder, fb::Connection& connection);

}  // namespace veror

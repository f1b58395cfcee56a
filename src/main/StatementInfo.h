#pragma once

#include "Period.h"
#include "ReportHeader.h"

#include <QString>

namespace veror {

// What a statement form is, declared once beside its class: the name the catalogue
// knows it by, its built-in layout and how the frame prepares it.
struct StatementInfo {
    QString form;    // the class name the catalogue names: "TFrmAnexo02"
    QString layout;  // the built-in layout: ":/layouts/anexo02.json"
    QString name;    // "Anexo 02": window titles and file names
    PeriodRule period = PeriodRule::Calendar;
    HeaderStyle header = HeaderStyle::PeriodEnd;
    // Whether the entity line shows the chosen vínculo group's name instead of the entity.
    bool groupNameAsEntity = true;
};

}  // namespace veror

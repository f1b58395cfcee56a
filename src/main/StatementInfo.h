#pragma once

#include "Period.h"

#include <QString>

namespace veror {

// What a statement form is, declared once beside its class: the name the catalogue
// knows it by, its built-in layout and how the frame prepares it. How the place and date
// are written is its layout's to say (HeaderStyle).
struct StatementInfo {
    QString form;    // the class name the catalogue names: "TFrmAnexo02"
    QString layout;  // the built-in layout: ":/layouts/anexo02.json"
    QString name;    // "Anexo 02": window titles and file names
    PeriodRule period = PeriodRule::Calendar;
    // Whether the entity line shows the chosen vínculo group's name instead of the entity.
    bool groupNameAsEntity = true;
};

}  // namespace veror

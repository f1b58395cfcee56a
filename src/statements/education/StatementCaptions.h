#pragma once

#include <QString>

namespace veror {

class ReportBinding;

// What a member of a family of statements sharing one layout prints above its columns:
// the annex mark at the right of the header and its title lines.
struct StatementCaptions {
    QString annex;          // "ANEXO III"
    QString title;          // the first title line
    QString subtitle = {};  // the second one, empty for most

    // Writes them into the shared layout's labels "anexo", "titulo" and "titulo2".
    void print(ReportBinding& report) const;
};

}  // namespace veror

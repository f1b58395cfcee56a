#pragma once

#include <QString>
#include <QStringView>

namespace typed {

// The tender modality code of Anexo 06 ("CV", "TP", "CC", "DL", "PR", "IL", or "OU"
// for none of them) from the free tender text of a commitment. Only the ASCII letters
// of the text are upper-cased before the search, as the accounting tools always did:
// "Pregão" becomes "PREGãO" and is not a "PREGÃO"; the first part found in the table's
// order decides, so a text with CONVITE and DISPENSA is a "CV".
QString modalidadeLicitacao(QStringView licit);

}  // namespace typed

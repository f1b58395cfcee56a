#pragma once

#include <QString>
#include <QStringView>

namespace veror {

// The tender modality code `TIPO` the roll of contracts and tenders prints for a
// commitment up to 2008, from its free tender text: "CV" (convite), "TP" (tomada de
// preços), "CC" (concorrência), "DL" (dispensa) or "IL" (inexigibilidade), and empty
// when the text names none of them. Only the ASCII letters are upper-cased, as the
// accounting tools always did, and the first part found in that order decides: a text
// with CONVITE and DISPENSA is a "CV". From 2009 the typed values carry their own codes.
QString tenderModality(QStringView licit);

}  // namespace veror

/*
 * Anexo 02 SD is the amendment-29 payments list restricted to allocations whose DESDIS.CFPRO
 * begins with "10", the health function.
 */
#include "TFrmAnexo02SD.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmAnexo02SD::Info =
    frame(u"TFrmAnexo02SD"_s, u":/layouts/anexo02sd.json"_s, u"Anexo 2 - EMENDA 29"_s);

TFrmAnexo02SD::TFrmAnexo02SD(StatementServices& services, const RunContext& context)
    : Amendment29Payments(Info, u"DESDIS.CFPRO LIKE '10%'"_s, services, context)
{}

}  // namespace veror

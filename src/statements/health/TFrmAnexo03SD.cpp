/*
 * Anexo 03 SD is the amendment-29 payments list restricted to allocations whose balance account
 * DESDIS.BALCO begins with "3211", of any area.
 */
#include "TFrmAnexo03SD.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmAnexo03SD::Info =
    frame(u"TFrmAnexo03SD"_s, u":/layouts/anexo03sd.json"_s, u"Anexo 3 - EMENDA 29"_s);

TFrmAnexo03SD::TFrmAnexo03SD(StatementServices& services, const RunContext& context)
    : Amendment29Payments(Info, u"DESDIS.BALCO LIKE '3211%'"_s, services, context)
{}

}  // namespace veror

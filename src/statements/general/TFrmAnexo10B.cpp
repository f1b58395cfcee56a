/*
 * Only passes its statement info and the kind "B" to PayablesAtYearEnd; it adds no computation or
 * binding of its own.
 */
#include "TFrmAnexo10B.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmAnexo10B::Info = {
    .form = u"TFrmAnexo10B"_s, .layout = u":/layouts/anexo10b.json"_s, .name = u"Anexo 10B"_s};

TFrmAnexo10B::TFrmAnexo10B(StatementServices& services, const RunContext& context)
    : PayablesAtYearEnd(Info, u"B"_s, services, context)
{}

}  // namespace veror

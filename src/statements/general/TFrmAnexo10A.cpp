/*
 * Only passes its statement info and the kind "A" to PayablesAtYearEnd; it adds no computation or
 * binding of its own.
 */
#include "TFrmAnexo10A.h"

using namespace Qt::StringLiterals;

namespace veror {

const StatementInfo TFrmAnexo10A::Info = {
    .form = u"TFrmAnexo10A"_s, .layout = u":/layouts/anexo10a.json"_s, .name = u"Anexo 10A"_s};

TFrmAnexo10A::TFrmAnexo10A(StatementServices& services, const RunContext& context)
    : PayablesAtYearEnd(Info, u"A"_s, services, context)
{}

}  // namespace veror

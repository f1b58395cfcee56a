#include "Statements.h"

#include "general/TFrmAnexo01.h"
#include "general/TFrmAnexo01_2013.h"
#include "general/TFrmAnexo02.h"
#include "general/TFrmAnexo05.h"

#include "main/StatementRegistry.h"

using namespace Qt::StringLiterals;

namespace veror {

namespace {

template <class Form>
AnnexFactory factory()
{
    return [](StatementServices& services, const RunContext& context) {
        return std::make_unique<Form>(services, context);
    };
}

}  // namespace

void registerStatements(StatementRegistry& registry)
{
    registry.add(u"TFrmAnexo01"_s, factory<TFrmAnexo01>());
    registry.add(u"TFrmAnexo01_2013"_s, factory<TFrmAnexo01_2013>());
    registry.add(u"TFrmAnexo02"_s, factory<TFrmAnexo02>());
    registry.add(u"TFrmAnexo05"_s, factory<TFrmAnexo05>());
}

}  // namespace veror

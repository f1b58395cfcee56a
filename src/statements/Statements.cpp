#include "Statements.h"

#include "general/TFrmAnexo01.h"
#include "general/TFrmAnexo01_2013.h"
#include "general/TFrmAnexo02.h"
#include "general/TFrmAnexo05.h"
#include "general/TFrmAnexo06.h"
#include "general/TFrmAnexo06_2009.h"

#include "main/StatementRegistry.h"

namespace veror {

void registerStatements(StatementRegistry& registry)
{
    registry.add<TFrmAnexo01>();
    registry.add<TFrmAnexo01_2013>();
    registry.add<TFrmAnexo02>();
    registry.add<TFrmAnexo05>();
    registry.add<TFrmAnexo06>();
    registry.add<TFrmAnexo06_2009>();
}

}  // namespace veror

#include "Statements.h"

#include "assets/TFrmAnexo22.h"
#include "assets/TFrmAnexo23.h"
#include "assets/TFrmAnexo24.h"
#include "assets/TFrmAnexo25.h"
#include "assets/TFrmAnexo38.h"
#include "general/TFrmAnexo01.h"
#include "general/TFrmAnexo01_2013.h"
#include "general/TFrmAnexo02.h"
#include "general/TFrmAnexo05.h"

#include "main/StatementRegistry.h"

namespace veror {

void registerStatements(StatementRegistry& registry)
{
    registry.add<TFrmAnexo01>();
    registry.add<TFrmAnexo01_2013>();
    registry.add<TFrmAnexo02>();
    registry.add<TFrmAnexo05>();
    registry.add<TFrmAnexo22>();
    registry.add<TFrmAnexo23>();
    registry.add<TFrmAnexo24>();
    registry.add<TFrmAnexo25>();
    registry.add<TFrmAnexo38>();
}

}  // namespace veror

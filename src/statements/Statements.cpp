#include "Statements.h"

#include "assets/TFrmAnexo22.h"
#include "assets/TFrmAnexo23.h"
#include "assets/TFrmAnexo24.h"
#include "assets/TFrmAnexo25.h"
#include "assets/TFrmAnexo38.h"
#include "education/TFrmEnsino1.h"
#include "education/TFrmEnsino2.h"
#include "education/TFrmEnsino2_2005.h"
#include "education/TFrmEnsino2_2006.h"
#include "education/TFrmEnsino3_2005.h"
#include "education/TFrmEnsino3A_2006.h"
#include "education/TFrmEnsino3_2007.h"
#include "education/TFrmEnsino5.h"
#include "education/TFrmEnsino8A_2007.h"
#include "education/TFrmEnsino8_2006.h"
#include "education/TFrmEnsino9A_2007.h"
#include "education/TFrmEnsino9_2006.h"
#include "general/TFrmAnexo01.h"
#include "general/TFrmAnexo01_2013.h"
#include "general/TFrmAnexo02.h"
#include "general/TFrmAnexo04.h"
#include "general/TFrmAnexo05.h"
#include "general/TFrmAnexo06.h"
#include "general/TFrmAnexo06_2009.h"
#include "general/TFrmAnexo08.h"
#include "general/TFrmAnexo10A.h"
#include "general/TFrmAnexo10B.h"
#include "general/TFrmAnexo13.h"
#include "general/TFrmAnexo17.h"
#include "general/TFrmAnexo18.h"
#include "general/TFrmAnexo19.h"
#include "general/TFrmAnexo20.h"
#include "health/TFrmSaude12_2005.h"
#include "managerial/TFrmGerAnaliseExecOrcFuncao.h"
#include "managerial/TFrmGerAnaliseExecOrcOrgao.h"
#include "managerial/TFrmGerAnaliseExecOrcPrograma.h"

#include "main/StatementRegistry.h"

namespace veror {

void registerStatements(StatementRegistry& registry)
{
    registry.add<TFrmAnexo01>();
    registry.add<TFrmAnexo01_2013>();
    registry.add<TFrmAnexo02>();
    registry.add<TFrmAnexo04>();
    registry.add<TFrmAnexo05>();
    registry.add<TFrmAnexo06>();
    registry.add<TFrmAnexo06_2009>();
    registry.add<TFrmAnexo08>();
    registry.add<TFrmAnexo10A>();
    registry.add<TFrmAnexo10B>();
    registry.add<TFrmAnexo13>();
    registry.add<TFrmAnexo17>();
    registry.add<TFrmAnexo18>();
    registry.add<TFrmAnexo19>();
    registry.add<TFrmAnexo20>();
    registry.add<TFrmAnexo22>();
    registry.add<TFrmAnexo23>();
    registry.add<TFrmAnexo24>();
    registry.add<TFrmAnexo25>();
    registry.add<TFrmAnexo38>();
    registry.add<TFrmGerAnaliseExecOrcOrgao>();
    registry.add<TFrmGerAnaliseExecOrcFuncao>();
    registry.add<TFrmGerAnaliseExecOrcPrograma>();
    registry.add<TFrmSaude12_2005>();
    registry.add<TFrmEnsino1>();
    registry.add<TFrmEnsino2_2005>();
    registry.add<TFrmEnsino3_2005>();
    registry.add<TFrmEnsino3_2007>();
    registry.add<TFrmEnsino8A_2007>();
    registry.add<TFrmEnsino9A_2007>();
    registry.add<TFrmEnsino2_2006>();
    registry.add<TFrmEnsino3A_2006>();
    registry.add<TFrmEnsino8_2006>();
    registry.add<TFrmEnsino9_2006>();
    registry.add<TFrmEnsino2>();
    registry.add<TFrmEnsino5>();
}

}  // namespace veror

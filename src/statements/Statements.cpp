/*
 * Gathers the statement form classes from the assets, education, general, health, managerial and
 * review folders and hands each one to the registry as a template argument, so the registry learns
 * every form by its type in one call. The includes are needed so that each class is complete where
 * its add call names it. A new form needs both its include here and its own add line. A class that
 * is included but never added is not registered by this function.
 */
#include "Statements.h"

#include "assets/TFrmAnexo22.h"
#include "assets/TFrmAnexo23.h"
#include "assets/TFrmAnexo24.h"
#include "assets/TFrmAnexo25.h"
#include "assets/TFrmAnexo38.h"
#include "education/TFrmEnsino1.h"
#include "education/TFrmEnsino10A_2005.h"
#include "education/TFrmEnsino10_2005.h"
#include "education/TFrmEnsino11A.h"
#include "education/TFrmEnsino11B.h"
#include "education/TFrmEnsino11C.h"
#include "education/TFrmEnsino11_2005.h"
#include "education/TFrmEnsino2.h"
#include "education/TFrmEnsino2_2005.h"
#include "education/TFrmEnsino2_2006.h"
#include "education/TFrmEnsino3.h"
#include "education/TFrmEnsino3A_2006.h"
#include "education/TFrmEnsino3_2005.h"
#include "education/TFrmEnsino3_2007.h"
#include "education/TFrmEnsino4.h"
#include "education/TFrmEnsino4_2005.h"
#include "education/TFrmEnsino5.h"
#include "education/TFrmEnsino5_2005.h"
#include "education/TFrmEnsino6.h"
#include "education/TFrmEnsino6_2005.h"
#include "education/TFrmEnsino7.h"
#include "education/TFrmEnsino7_2005.h"
#include "education/TFrmEnsino8.h"
#include "education/TFrmEnsino8A_2007.h"
#include "education/TFrmEnsino8_2005.h"
#include "education/TFrmEnsino8_2006.h"
#include "education/TFrmEnsino9A_2007.h"
#include "education/TFrmEnsino9B.h"
#include "education/TFrmEnsino9_2005.h"
#include "education/TFrmEnsino9_2006.h"
#include "education/TFrmEnsino9a.h"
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
#include "health/TFrmAnexo02SD.h"
#include "health/TFrmAnexo03SD.h"
#include "health/TFrmAnexo04SD.h"
#include "health/TFrmSaude12_2005.h"
#include "health/TFrmSaude13_2005.h"
#include "health/TFrmSaude13_2005A.h"
#include "health/TFrmSaude14_2005.h"
#include "health/TFrmSaude15_2005.h"
#include "health/TFrmSaude16_2005.h"
#include "managerial/TFrmGerAnaliseAplicacao.h"
#include "managerial/TFrmGerAnaliseExecOrcFuncao.h"
#include "managerial/TFrmGerAnaliseExecOrcOrgao.h"
#include "managerial/TFrmGerAnaliseExecOrcPrograma.h"
#include "review/Conferencia.h"

#include "main/StatementRegistry.h"

namespace veror {

// Each call passes only a type. For the asset annexes, whose code is shown, that type carries a
// static Info with the form name, the layout resource, the display name and the period rule. It
// also has a constructor that takes the services and the run context.
void registerStatements(StatementRegistry& registry)
{
    // The general annexes come first. Dated variants such as TFrmAnexo01_2013 and TFrmAnexo06_2009
    // are classes of their own, each registered separately right after its undated form.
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
    // Annexes 22 to 25 and 38 all derive from AssetRegister. Each one's Info names a layout under
    // :/layouts and uses the movement period rule.
    registry.add<TFrmAnexo22>();
    registry.add<TFrmAnexo23>();
    registry.add<TFrmAnexo24>();
    registry.add<TFrmAnexo25>();
    registry.add<TFrmAnexo38>();
    // The managerial analyses, by application, body, function and programme.
    registry.add<TFrmGerAnaliseAplicacao>();
    registry.add<TFrmGerAnaliseExecOrcOrgao>();
    registry.add<TFrmGerAnaliseExecOrcFuncao>();
    registry.add<TFrmGerAnaliseExecOrcPrograma>();
    // The dated health forms, including the separate 13_2005A variant of 13_2005.
    registry.add<TFrmSaude12_2005>();
    registry.add<TFrmSaude13_2005>();
    registry.add<TFrmSaude13_2005A>();
    registry.add<TFrmSaude14_2005>();
    registry.add<TFrmSaude15_2005>();
    registry.add<TFrmSaude16_2005>();
    // The three health SD annexes, kept apart from the dated health forms above.
    registry.add<TFrmAnexo02SD>();
    registry.add<TFrmAnexo03SD>();
    registry.add<TFrmAnexo04SD>();
    // The education forms are listed neither by number nor by year, so the place of a new one in
    // this group follows no sorting rule visible here.
    registry.add<TFrmEnsino1>();
    registry.add<TFrmEnsino6>();
    registry.add<TFrmEnsino7>();
    registry.add<TFrmEnsino7_2005>();
    registry.add<TFrmEnsino8>();
    registry.add<TFrmEnsino8_2005>();
    registry.add<TFrmEnsino9_2005>();
    registry.add<TFrmEnsino11A>();
    registry.add<TFrmEnsino9a>();
    registry.add<TFrmEnsino9B>();
    registry.add<TFrmEnsino3>();
    registry.add<TFrmEnsino4>();
    registry.add<TFrmEnsino4_2005>();
    registry.add<TFrmEnsino5_2005>();
    registry.add<TFrmEnsino6_2005>();
    registry.add<TFrmEnsino10_2005>();
    registry.add<TFrmEnsino10A_2005>();
    registry.add<TFrmEnsino11_2005>();
    registry.add<TFrmEnsino11B>();
    registry.add<TFrmEnsino11C>();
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
    // The review form, registered last.
    registry.add<Conferencia>();
}

}  // namespace veror

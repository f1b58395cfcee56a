#include "StatementTestSupport.h"

#include "main/FrameBlocks.h"
#include "main/StatementRegistry.h"
#include "main/StatementWindow.h"
#include "report/LayoutFile.h"
#include "report/ReportError.h"
#include "statements/Statements.h"

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

int statementWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<veror::StatementWindow*>(widget))
            ++count;
    return count;
}

}  // namespace

// Whether the template cannot be read (found before the window shows) or cannot be
// bound (found while the statement runs), the "Aguarde !!!" window does not outlive
// the failure; a run that works leaves none behind either.
TEST(StatementWindow, ReleasedOnEveryPath)
{
    testing_support::StatementFixture fixture;
    veror::StatementRegistry registry(fixture.services());
    veror::registerStatements(registry);
    veror::WindowedRunner runner(registry, nullptr);
    const veror::CatalogueEntry& anexo05 = *veror::findByBox(u"CheckBox5"_s);
    const QString templatePath = fixture.dm().folders().RETORNA_DIRETORIO(u"RTM"_s) + u"TCE_MV_05.RTM"_s;

    QFile broken(templatePath);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{ not a layout");
    broken.close();
    EXPECT_THROW(runner.run(anexo05, u"TFrmAnexo05"_s, fixture.context(3)), report::LayoutFileError);
    EXPECT_EQ(statementWindows(), 0);

    report::ReportLayout unbound = veror::loadBuiltInLayout(u":/layouts/anexo05.json"_s);
    unbound.pipeline = u"qrNaoExiste"_s;
    report::LayoutFile::save(unbound, templatePath);
    EXPECT_THROW(runner.run(anexo05, u"TFrmAnexo05"_s, fixture.context(3)), report::LayoutFileError);
    EXPECT_EQ(statementWindows(), 0);
    EXPECT_TRUE(fixture.sink.delivered.empty());

    ASSERT_TRUE(QFile::remove(templatePath));
    runner.run(anexo05, u"TFrmAnexo05"_s, fixture.context(3));
    EXPECT_EQ(statementWindows(), 0);
    EXPECT_EQ(fixture.sink.delivered.size(), 1u);
}

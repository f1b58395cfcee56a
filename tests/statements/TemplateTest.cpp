#include "StatementTestSupport.h"

#include "main/FrameBlocks.h"
#include "main/StatementRegistry.h"
#include "report/LayoutFile.h"
#include "report/ReportError.h"
#include "statements/Statements.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A layout the user saved in the designer is what the next run of the statement prints;
// after "Restaurar Layout Inicial" deletes it, the built-in layout prints again.
TEST(UserTemplate, SavedLayoutIsLoadedByTheNextRun)
{
    testing_support::StatementFixture fixture;
    veror::StatementRegistry registry(fixture.services());
    veror::registerStatements(registry);
    const veror::CatalogueEntry& anexo05 = *veror::findByBox(u"CheckBox5"_s);
    const QString templatePath = fixture.dm().folders().RETORNA_DIRETORIO(u"RTM"_s) + u"TCE_MV_05.RTM"_s;

    report::ReportLayout edited = veror::loadBuiltInLayout(u":/layouts/anexo05.json"_s);
    for (report::Band& band : edited.bands)
        for (report::Element& element : band.elements)
            if (element.name == u"anexo"_s)
                element.text = u"ANEXO TC-05 (MODELO DO MUNICÍPIO)"_s;
    report::LayoutFile::save(edited, templatePath);

    registry.run(anexo05, u"TFrmAnexo05"_s, fixture.context(3));
    EXPECT_TRUE(fixture.printed().contains(u"ANEXO TC-05 (MODELO DO MUNICÍPIO)"_s)) << fixture.printed().toStdString();

    ASSERT_TRUE(QFile::remove(templatePath));
    registry.run(anexo05, u"TFrmAnexo05"_s, fixture.context(3));
    EXPECT_FALSE(fixture.printed().contains(u"MODELO DO MUNICÍPIO"_s));
    EXPECT_TRUE(fixture.printed().contains(u"ANEXO TC-05"_s));
}

// A template that reads but cannot be bound (a field its statement does not have) is
// named in the message, as a template that cannot be read is.
TEST(UserTemplate, BindingErrorNamesTheTemplateFile)
{
    testing_support::StatementFixture fixture;
    veror::StatementRegistry registry(fixture.services());
    veror::registerStatements(registry);
    const veror::CatalogueEntry& anexo05 = *veror::findByBox(u"CheckBox5"_s);
    const QString templatePath = fixture.dm().folders().RETORNA_DIRETORIO(u"RTM"_s) + u"TCE_MV_05.RTM"_s;
    report::ReportLayout edited = veror::loadBuiltInLayout(u":/layouts/anexo05.json"_s);
    for (report::Band& band : edited.bands)
        for (report::Element& element : band.elements)
            if (element.name == u"EmpMes"_s)
                element.field = u"EMPENHADO_NO_MES"_s;
    report::LayoutFile::save(edited, templatePath);

    try {
        registry.run(anexo05, u"TFrmAnexo05"_s, fixture.context(3));
        FAIL() << "expected an error";
    } catch (const report::LayoutFileError& e) {
        EXPECT_EQ(e.message(),
                  templatePath + u": Elemento 'EmpMes': o campo 'EMPENHADO_NO_MES' não existe em 'qrContas'"_s);
    }
    EXPECT_TRUE(fixture.sink.delivered.empty());
}

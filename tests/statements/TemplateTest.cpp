#include "StatementTestSupport.h"

#include "main/FrameBlocks.h"
#include "main/StatementRegistry.h"
#include "report/LayoutFile.h"
#include "report/ReportError.h"
#include "statements/Statements.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The Anexo 05 of an empty database, whose template the user may have edited.
class UserTemplate : public ::testing::Test {
protected:
    UserTemplate() { veror::registerStatements(registry); }

    // Saves the built-in layout, changed by `edit` on the element of that name, as the template.
    template <typename Edit>
    void saveEdited(const QString& name, Edit edit)
    {
        report::ReportLayout edited = veror::loadBuiltInLayout(u":/layouts/anexo05.json"_s);
        for (report::Band& band : edited.bands)
            for (report::Element& element : band.elements)
                if (element.name == name)
                    edit(element);
        report::LayoutFile::save(edited, templatePath);
    }
    void run() { registry.run(*veror::findByBox(u"CheckBox5"_s), u"TFrmAnexo05"_s, fixture.context(3)); }

    testing_support::StatementFixture fixture;
    veror::StatementRegistry registry{fixture.services()};
    const QString templatePath = fixture.dm().folders().RETORNA_DIRETORIO(u"RTM"_s) + u"TCE_MV_05.RTM"_s;
};

}  // namespace

// A layout the user saved in the designer is what the next run of the statement prints;
// after "Restaurar Layout Inicial" deletes it, the built-in layout prints again.
TEST_F(UserTemplate, SavedLayoutIsLoadedByTheNextRun)
{
    saveEdited(u"anexo"_s, [](report::Element& e) { e.text = u"ANEXO TC-05 (MODELO DO MUNICÍPIO)"_s; });
    run();
    EXPECT_TRUE(fixture.printed().contains(u"ANEXO TC-05 (MODELO DO MUNICÍPIO)"_s)) << fixture.printed().toStdString();

    ASSERT_TRUE(QFile::remove(templatePath));
    run();
    EXPECT_FALSE(fixture.printed().contains(u"MODELO DO MUNICÍPIO"_s));
    EXPECT_TRUE(fixture.printed().contains(u"ANEXO TC-05"_s));
}

// A template that reads but cannot be bound (a field its statement does not have) is
// named in the message, as a template that cannot be read is.
TEST_F(UserTemplate, BindingErrorNamesTheTemplateFile)
{
    saveEdited(u"EmpMes"_s, [](report::Element& e) { e.field = u"EMPENHADO_NO_MES"_s; });
    try {
        run();
        FAIL() << "expected an error";
    } catch (const report::LayoutFileError& e) {
        EXPECT_EQ(e.message(),
                  templatePath + u": Elemento 'EmpMes': o campo 'EMPENHADO_NO_MES' não existe em 'qrContas'"_s);
    }
    EXPECT_TRUE(fixture.sink.delivered.empty());
}

// A built-in layout copied as it stands (frame blocks, column tables) into the template
// folder is a template: the statement prints the same pages from it.
TEST_F(UserTemplate, CopyOfTheBuiltInLayoutPrintsTheSamePages)
{
    run();
    const std::vector<report::Page> builtIn = fixture.sink.delivered.back().pages;
    QFile::remove(templatePath);
    ASSERT_TRUE(QFile::copy(u":/layouts/anexo05.json"_s, templatePath));
    QFile::setPermissions(templatePath, QFile::ReadOwner | QFile::WriteOwner);
    run();
    EXPECT_TRUE(fixture.sink.delivered.back().pages == builtIn) << fixture.printed().toStdString();
}

// How the place and date print is the layout's to say: a template of Anexo 05 given a
// line of its own for the date writes the city as stored and today's date on that line,
// instead of the city with the last day of the period.
TEST_F(UserTemplate, DateLineOfTheLayoutDecidesHowPlaceAndDatePrint)
{
    run();
    EXPECT_TRUE(fixture.printed().contains(u"VILA TESTE, 31 de março de 2016"_s)) << fixture.printed().toStdString();

    report::ReportLayout edited = veror::loadBuiltInLayout(u":/layouts/anexo05.json"_s);
    for (report::Band& band : edited.bands)
        if (band.kind == report::BandKind::Summary) {
            report::Element date;
            date.name = u"data"_s;
            date.role = u"date"_s;
            date.x = 0, date.y = 40.5, date.width = 266.7, date.height = 4;
            date.align = report::HAlign::Center;
            band.elements.push_back(date);
        }
    report::LayoutFile::save(edited, templatePath);
    run();
    const QString printed = fixture.printed();
    EXPECT_FALSE(printed.contains(u"31 de março de 2016"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"Vila Teste"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"terça-feira, 5 de abril de 2016"_s)) << printed.toStdString();
}

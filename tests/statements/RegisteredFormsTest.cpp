#include "StatementTestSupport.h"

#include "main/StatementCatalogue.h"
#include "main/StatementRegistry.h"
#include "report/LayoutFile.h"
#include "statements/Statements.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The first financial year in which a box of a shown page runs the form.
std::optional<int> yearOf(const QString& form)
{
    for (int year = 2003; year <= 2020; ++year)
        for (const veror::CatalogueEntry& entry : veror::statementCatalogue())
            if (entry.action == veror::BoxAction::Statement && veror::pageShownInYear(entry.page, year)
                && entry.form.at(year) == form)
                return year;
    return std::nullopt;
}

bool layoutHas(const report::ReportLayout& layout, const QString& name)
{
    return std::any_of(layout.bands.begin(), layout.bands.end(), [&](const report::Band& band) {
        return band.name == name
            || std::any_of(band.elements.begin(), band.elements.end(),
                           [&](const report::Element& element) { return element.name == name; });
    });
}

// The layout without the element (or band) of that name, as a user could leave it.
report::ReportLayout without(report::ReportLayout layout, const QString& name)
{
    std::erase_if(layout.bands, [&](const report::Band& band) { return band.name == name; });
    for (report::Band& band : layout.bands)
        std::erase_if(band.elements, [&](const report::Element& element) { return element.name == name; });
    return layout;
}

bool hasSummaryTotal(const report::ReportLayout& layout)
{
    return std::any_of(layout.bands.begin(), layout.bands.end(), [](const report::Band& band) {
        return band.kind == report::BandKind::Summary
            && std::any_of(band.elements.begin(), band.elements.end(),
                           [](const report::Element& e) { return e.kind == report::ElementKind::Total; });
    });
}

}  // namespace

// Every registered form has its box (the conferência has a button of its own), and the
// layout menus only edit forms that exist.
TEST(RegisteredForms, EachHasItsBoxAndEachLayoutMenuItsForm)
{
    testing_support::StatementFixture fixture;
    veror::StatementRegistry registry(fixture.services());
    veror::registerStatements(registry);
    for (const veror::StatementInfo* info : registry.forms()) {
        SCOPED_TRACE(info->form.toStdString());
        EXPECT_EQ(yearOf(info->form).has_value(), info->form != u"Conferencia"_s);
        EXPECT_NO_THROW(veror::AnnexForm::builtInLayout(*info));
    }
    for (const veror::CatalogueEntry& entry : veror::statementCatalogue())
        for (const int year : {2005, 2012, 2016})
            if (entry.layoutMenu && registry.isAvailable(entry.form.at(year))) {
                EXPECT_TRUE(registry.isAvailable(entry.layoutMenu->form.at(year))) << entry.box.toStdString();
            }
}

// Run on an empty accounting database, every statement prints its frame (the entity in
// the header, the signatures), whatever it has to say of nothing to declare, and zero totals; every name it hooks is in
// its built-in layout; and a template the user left without any one of those names still prints.
TEST(RegisteredForms, EmptyDatabaseTemplatesWithoutHookedNames)
{
    for (const veror::StatementInfo& info : testing_support::registeredForms()) {
        SCOPED_TRACE(info.form.toStdString());
        const int year = yearOf(info.form).value_or(2016);
        testing_support::StatementFixture fixture(year);
        veror::StatementRegistry registry(fixture.services());
        veror::registerStatements(registry);

        std::unique_ptr<veror::AnnexForm> form = registry.create(info.form, fixture.context(3));
        ASSERT_NO_THROW(form->SpeedButton1Click());
        const report::ReportLayout layout = form->relatorio();
        for (const QString& name : form->hookedNames())
            EXPECT_TRUE(layoutHas(layout, name)) << "hooked but not in the layout: " << name.toStdString();
        const QString printed = fixture.printed();
        EXPECT_TRUE(printed.contains(u"PREFEITURA MUNICIPAL DE TESTE"_s)) << printed.toStdString();
        EXPECT_TRUE(printed.contains(u"Maria Contadora"_s) && printed.contains(u"João Prefeito"_s));
        if (hasSummaryTotal(layout)) {
            EXPECT_TRUE(printed.contains(u"0,00"_s)) << printed.toStdString();
        }

        const QString templatePath = fixture.dm().folders().RETORNA_DIRETORIO(u"RTM"_s) + u"SEM_ELEMENTO.RTM"_s;
        for (const QString& name : form->hookedNames()) {
            SCOPED_TRACE(name.toStdString());
            report::LayoutFile::save(without(layout, name), templatePath);
            std::unique_ptr<veror::AnnexForm> edited = registry.create(info.form, fixture.context(3));
            edited->CARREGA_LAYOUT(templatePath);
            const auto before = fixture.sink.delivered.size();
            EXPECT_NO_THROW(edited->SpeedButton1Click());
            EXPECT_EQ(fixture.sink.delivered.size(), before + 1);
        }
        QFile::remove(templatePath);
    }
}

/*
 * Keeps the statement form classes by class name, each with its declared `StatementInfo` and a
 * factory. A run goes through `prepare`: the form is created with the shared services and the
 * context, then the user's template file named by the catalogue for the context's year is loaded.
 * After that the form generates itself. Layout editing goes to the `designer` callback the window
 * installs.
 */
#include "StatementRegistry.h"

#include "core/DataModule.h"
#include "core/Error.h"
#include "report/LayoutFile.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace veror {

const StatementRegistry::Registered& StatementRegistry::registered(const QString& form) const
{
    // An unregistered name throws, so `create`, `prepare` and `editLayout` all report a missing
    // form in the same words.
    const auto found = m_forms.find(form);
    if (found == m_forms.end())
        throw core::Error(u"Demonstrativo não disponível: "_s + form);
    return found->second;
}

std::unique_ptr<AnnexForm> StatementRegistry::create(const QString& form, const RunContext& context)
{
    return registered(form).create(m_services, context);
}

std::vector<const StatementInfo*> StatementRegistry::forms() const
{
    std::vector<const StatementInfo*> infos;
    // The map is ordered by class name, so the list comes out sorted that way, not in catalogue
    // order.
    for (const auto& [name, form] : m_forms)
        infos.push_back(form.info);
    return infos;
}

std::unique_ptr<AnnexForm> StatementRegistry::prepare(const CatalogueEntry& entry, const QString& form,
                                                      const RunContext& context)
{
    std::unique_ptr<AnnexForm> statement = create(form, context);
    // An empty file name keeps the form's built-in layout; a name is looked up in the RTM folder.
    if (const QString file = entry.templateFile.at(context.year); !file.isEmpty())
        statement->CARREGA_LAYOUT(m_services.dm.folders().RETORNA_DIRETORIO(u"RTM"_s) + file);
    return statement;
}

void StatementRegistry::run(const CatalogueEntry& entry, const QString& form, const RunContext& context)
{
    // The form lives only for this statement: it is released as soon as `SpeedButton1Click`
    // returns or throws.
    prepare(entry, form, context)->SpeedButton1Click();
}

void StatementRegistry::editLayout(const QString& form, const QString& templatePath)
{
    if (!designer)
        throw core::Error(u"O editor de layout não está disponível."_s);
    // A saved template is edited in place. Without one, the designer starts from the built-in
    // layout and saves to `templatePath`.
    const report::ReportLayout layout = QFile::exists(templatePath) ? report::LayoutFile::load(templatePath)
                                                                    : AnnexForm::builtInLayout(*registered(form).info);
    designer(layout, templatePath);
}

}  // namespace veror

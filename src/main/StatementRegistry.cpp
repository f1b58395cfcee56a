#include "StatementRegistry.h"

#include "core/DataModule.h"
#include "core/Error.h"

using namespace Qt::StringLiterals;

namespace veror {

std::unique_ptr<AnnexForm> StatementRegistry::create(const QString& form, const RunContext& context)
{
    const auto found = m_factories.find(form);
    if (found == m_factories.end())
        throw core::Error(u"Demonstrativo não disponível: "_s + form);
    return found->second(m_services, context);
}

void StatementRegistry::run(const CatalogueEntry& entry, const QString& form, const RunContext& context)
{
    std::unique_ptr<AnnexForm> statement = create(form, context);
    if (const QString file = entry.templateFile.at(context.year); !file.isEmpty())
        statement->CARREGA_LAYOUT(m_services.dm.folders().RETORNA_DIRETORIO(u"RTM"_s) + file);
    statement->SpeedButton1Click();
}

void StatementRegistry::editLayout(const QString& form, const QString& templatePath)
{
    if (!designer)
        throw core::Error(u"O editor de layout não está disponível."_s);
    RunContext context;
    std::unique_ptr<AnnexForm> statement = create(form, context);
    statement->CARREGA_LAYOUT(templatePath);
    designer(*statement, templatePath);
}

}  // namespace veror

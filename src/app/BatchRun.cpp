#include "BatchRun.h"

#include "ConsolePrompter.h"
#include "LeftoverScratchFiles.h"
#include "PdfSink.h"
#include "ReviewRun.h"
#include "TerminationSignals.h"
#include "TypedValueWindows.h"

#include "core/AppException.h"
#include "core/DataModule.h"
#include "core/Folders.h"
#include "core/fb/Query.h"
#include "main/ClientRecord.h"
#include "main/MainWindowRules.h"
#include "main/OutputSettings.h"
#include "main/ProcedureInstaller.h"
#include "main/StatementDispatcher.h"
#include "main/StatementRegistry.h"
#include "main/TFrmPrincipalMV.h"
#include "statements/Statements.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

const QString GerarOption = u"gerar"_s;
const QString TodosOption = u"todos"_s;
const QString MesOption = u"mes"_s;
const QString VinculoOption = u"vinculo"_s;
const QString SaidaOption = u"saida"_s;
const QString FormatoOption = u"formato"_s;
const QString SimAnualOption = u"sim-anual"_s;
const QString ZeradasOption = u"zeradas"_s;
const QString RemanejamentosOption = u"remanejamentos"_s;
const QString ConferirOption = u"conferir"_s;

std::optional<bool> simNao(const QString& text)
{
    if (text.compare(u"sim"_s, Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"nao"_s, Qt::CaseInsensitive) == 0 || text.compare(u"não"_s, Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// The window's part in a run, played by the options.
class BatchHost : public veror::DispatchHost {
public:
    BatchHost(const BatchOptions& options, core::DataModule& dm, core::Prompter& prompter,
              veror::StatementRegistry& registry, PdfSink& sink, veror::TypedValuesWindows& typedValues)
        : m_options(options), m_dm(dm), m_registry(registry), m_sink(sink), m_typedValues(typedValues),
          m_year(veror::ClientRecord::readWithYear(dm, prompter).year())
    {}

    // The names of the vínculo as the window shows them; false, with the window's
    // message, when no group or code begins with the typed text.
    bool nameVinculo(core::Prompter& prompter)
    {
        fb::Connection& connection = m_dm.Conexao();
        if (!m_options.vinculoGrupo.isEmpty()) {
            const auto name = veror::vinculoGroupName(connection, m_options.vinculoGrupo);
            if (!name) {
                prompter.inform(u"Atenção"_s, veror::noVinculoGroupMessage(m_options.vinculoGrupo),
                                core::MessageIcon::None);
                return false;
            }
            m_groupName = *name;
        }
        if (!m_options.vinculoCodigo.isEmpty()) {
            const auto name = veror::vinculoCodeName(connection, m_options.vinculoGrupo, m_options.vinculoCodigo);
            if (!name) {
                prompter.inform(u"Atenção"_s,
                                veror::noVinculoCodeMessage(m_options.vinculoGrupo, m_options.vinculoCodigo),
                                core::MessageIcon::None);
                return false;
            }
            m_codeName = *name;
        }
        return true;
    }

    std::optional<int> month() const override { return m_options.month; }
    int year() const override { return m_year; }
    void openMonthList() override {}
    bool PEDE_OBSERVACAO(const veror::ObservationCodes& codes) override
    {
        m_observation = m_dm.readObservation(codes.ins, codes.anexo, m_year, m_options.month).value_or(QString());
        return true;
    }
    // The typed values are prepared for the period as the window would, never edited.
    void typedValues(const QString& annex, bool) override { m_typedValues.editXml(annex, runContext(), false); }
    std::optional<QString> chooseTypedValuesAnnex() override { return std::nullopt; }
    std::optional<bool> presetAnswer(veror::DispatchQuestion question) const override
    {
        switch (question) {
        case veror::DispatchQuestion::Annual: return m_options.annualAnyway;
        case veror::DispatchQuestion::EditTypedValues: return false;
        case veror::DispatchQuestion::ZeroBalances: return m_options.zeroBalances;
        case veror::DispatchQuestion::Reallocations: return m_options.reallocations;
        }
        return std::nullopt;
    }
    void typedValuesIn14(const QString&) override {}
    veror::RunContext runContext() override
    {
        veror::RunContext context;
        context.month = m_options.month;
        context.year = m_year;
        context.vinculo = {m_options.vinculoGrupo, m_options.vinculoCodigo};
        context.groupName = m_groupName;
        context.codeName = m_codeName;
        context.observation = m_observation;
        veror::ConfigReport(context, m_dm.folders().programFolder(), m_dm.Conexao());
        context.preview = false;
        return context;
    }
    bool isAvailable(const QString& form) const override { return m_registry.isAvailable(form); }
    void runStatement(const veror::CatalogueEntry& entry, const QString& form,
                      const veror::RunContext& context) override
    {
        m_sink.setFileName(QString(entry.batchKey).replace(u'/', u'-') + u'-'
                           + QString::number(context.month).rightJustified(2, u'0') + u".pdf"_s);
        m_registry.run(entry, form, context);
    }

private:
    const BatchOptions& m_options;
    core::DataModule& m_dm;
    veror::StatementRegistry& m_registry;
    PdfSink& m_sink;
    veror::TypedValuesWindows& m_typedValues;
    int m_year;
    QString m_observation;
    QString m_groupName;
    QString m_codeName;
};

// An annual statement is due in December; out of it only when asked for by name or
// with --sim-anual.
bool dueInMonth(const veror::CatalogueEntry& entry, const BatchOptions& options)
{
    return entry.annual == veror::AnnualQuestion::None || options.month == 12 || options.annualAnyway;
}

// The annual statements --todos leaves out, listed once so the user knows where they went.
void reportNotDue(const std::vector<const veror::CatalogueEntry*>& notDue, int month)
{
    if (notDue.empty())
        return;
    QTextStream err(stderr);
    err << u"Anuais, devidos só em dezembro (para gerá-los em "_s << veror::NomeMes(month).toLower()
        << u" use --sim-anual):\n"_s;
    for (const veror::CatalogueEntry* entry : notDue)
        err << u"  "_s << entry->caption << u'\n';
}

std::vector<const veror::CatalogueEntry*> chosenStatements(const BatchOptions& options, int year,
                                                           const veror::StatementRegistry& registry, QString& error)
{
    std::vector<const veror::CatalogueEntry*> chosen;
    if (options.all) {
        std::vector<const veror::CatalogueEntry*> notDue;
        for (const veror::CatalogueEntry& entry : veror::statementCatalogue())
            if (entry.action == veror::BoxAction::Statement && !entry.modal && veror::pageShownInYear(entry.page, year)
                && registry.isAvailable(entry.form.at(year)))
                (dueInMonth(entry, options) ? chosen : notDue).push_back(&entry);
        reportNotDue(notDue, options.month);
        return chosen;
    }
    for (const QString& key : options.keys) {
        const veror::CatalogueEntry* entry = veror::findByBatchKey(key, year);
        if (!entry || entry->action != veror::BoxAction::Statement) {
            error = u"Demonstrativo desconhecido para o exercício de "_s + QString::number(year) + u": "_s + key;
            return {};
        }
        chosen.push_back(entry);
    }
    return chosen;
}

}  // namespace

void BatchOptions::addTo(QCommandLineParser& parser)
{
    parser.addOption({GerarOption, u"Gera os demonstrativos indicados (ex.: 13/1,13/5)."_s, u"INS/ANEXO"_s});
    parser.addOption({TodosOption, u"Gera todos os demonstrativos do exercício."_s});
    parser.addOption({MesOption, u"Mês de referência (1 a 12)."_s, u"M"_s});
    parser.addOption({VinculoOption, u"Vínculo: grupo e, opcionalmente, código."_s, u"GRUPO[/CODIGO]"_s});
    parser.addOption({SaidaOption, u"Pasta dos arquivos gerados (padrão: a pasta atual)."_s, u"DIR"_s});
    parser.addOption({FormatoOption,
                      u"Arquivos de cada demonstrativo: pdf, xlsx (planilha) ou pdf,xlsx (padrão: pdf)."_s,
                      u"pdf|xlsx|pdf,xlsx"_s});
    parser.addOption({SimAnualOption, u"Gera os demonstrativos anuais fora de dezembro."_s});
    parser.addOption({ZeradasOption, u"Anexo 02: contas com saldo zerado (sim|nao)."_s, u"sim|nao"_s});
    parser.addOption({RemanejamentosOption, u"Anexo 18: remanejamentos (sim|nao)."_s, u"sim|nao"_s});
    parser.addOption({ConferirOption,
                      u"Confere os demonstrativos do mês entre si (CONFERENCIA-MM.pdf); "
                      u"código de saída 4 quando algum diverge."_s});
}

QStringList BatchOptions::given(const QCommandLineParser& parser)
{
    QStringList names;
    for (const QString& option : {GerarOption, TodosOption, MesOption, VinculoOption, SaidaOption, FormatoOption,
                                  SimAnualOption, ZeradasOption, RemanejamentosOption, ConferirOption})
        if (parser.isSet(option))
            names.append(option);
    return names;
}

QString BatchOptions::readFrom(const QCommandLineParser& parser)
{
    all = parser.isSet(TodosOption);
    review = parser.isSet(ConferirOption);
    if (all && parser.isSet(GerarOption))
        return u"Use --gerar ou --todos, não as duas opções juntas."_s;
    if (!all && !parser.isSet(GerarOption) && !review)
        return u"Informe os demonstrativos com --gerar INS/ANEXO[,INS/ANEXO...] ou --todos."_s;
    keys = parser.value(GerarOption).split(u',', Qt::SkipEmptyParts);
    for (QString& key : keys)
        key = key.trimmed();
    keys.removeAll(QString());
    if (!all && keys.isEmpty() && parser.isSet(GerarOption))
        return u"Informe ao menos um demonstrativo em --gerar (ex.: --gerar 13/1)."_s;
    bool ok = false;
    month = parser.value(MesOption).toInt(&ok);
    if (!ok || month < 1 || month > 12)
        return u"Informe o mês de referência com --mes (1 a 12)."_s;
    const QString vinculo = parser.value(VinculoOption).trimmed();
    vinculoGrupo = vinculo.section(u'/', 0, 0).trimmed();
    vinculoCodigo = vinculo.section(u'/', 1).trimmed();
    if (const QString error = vinculoWidthError(); !error.isEmpty())
        return error;
    outputFolder = parser.isSet(SaidaOption) ? parser.value(SaidaOption) : QDir::currentPath();
    if (parser.isSet(FormatoOption)) {
        const std::optional<OutputFormats> chosen = OutputFormats::parse(parser.value(FormatoOption));
        if (!chosen)
            return u"Valor inválido para --formato: use pdf, xlsx ou pdf,xlsx."_s;
        formats = *chosen;
    }
    annualAnyway = parser.isSet(SimAnualOption);
    for (const auto& [option, target] :
         {std::pair{ZeradasOption, &zeroBalances}, std::pair{RemanejamentosOption, &reallocations}}) {
        if (!parser.isSet(option))
            continue;
        const auto answer = simNao(parser.value(option));
        if (!answer)
            return u"Valor inválido para --"_s + option + u": use sim ou nao."_s;
        *target = *answer;
    }
    return {};
}

QString BatchOptions::vinculoWidthError() const
{
    const QString message = u"O %1 do vínculo tem no máximo %2 caracteres: \"%3\"."_s;
    if (vinculoGrupo.size() > veror::VinculoWidth)
        return message.arg(u"grupo"_s).arg(veror::VinculoWidth).arg(vinculoGrupo);
    if (vinculoCodigo.size() > veror::VinculoWidth)
        return message.arg(u"código"_s).arg(veror::VinculoWidth).arg(vinculoCodigo);
    return {};
}

int runBatch(const BatchOptions& options, const core::Folders& folders)
{
    ConsolePrompter prompter;
    core::DataModule dm(folders, prompter, core::DatabaseCredentials::fromEnvironment());
    core::AppException handler(prompter, [&dm] { dm.reconnect(); });
    const InterruptionOnSignal interruption(dm);
    try {
        dm.open();
        if (TerminationSignals::received())
            return TerminationSignals::reportEnd();
        if (dm.terminationRequested())
            return 1;
        veror::ProcedureInstaller(dm, prompter).run();
        PdfSink sink(options.outputFolder, options.formats);
        veror::StatementRegistry registry({dm, prompter, sink});
        veror::registerStatements(registry);
        TypedValueWindows typedValues(dm, prompter, handler);
        BatchHost host(options, dm, prompter, registry, sink, typedValues);
        if (!host.nameVinculo(prompter))
            return 2;
        QString error;
        const auto chosen = chosenStatements(options, host.year(), registry, error);
        if (!error.isEmpty()) {
            QTextStream(stderr) << error << u'\n';
            return 2;
        }
        if (const auto orders = dm.QryNotificaRateio(); !orders.empty())
            prompter.inform(u">>> Atenção <<<"_s, veror::unapportionedOrdersWarning(orders.size()),
                            core::MessageIcon::Warning);
        removeLeftoverScratchFiles(options.outputFolder);
        veror::StatementDispatcher dispatcher(host, prompter);
        TerminationSignals::setStage(TerminationSignals::Stage::Statements);
        int failed = 0;
        for (const veror::CatalogueEntry* entry : chosen) {
            if (TerminationSignals::received())
                break;
            const int before = sink.written();
            try {
                dispatcher.click(*entry);
            } catch (const std::exception& e) {
                if (TerminationSignals::received())
                    break;  // cancelled by the signal: its own message follows
                handler.handle(e);
            }
            if (sink.written() == before) {
                ++failed;
                QTextStream(stderr) << u"Não gerado: "_s << entry->caption << u'\n';
            }
        }
        std::optional<bool> agrees = true;
        if (options.review && !TerminationSignals::received())
            agrees = runReview(registry.services(), sink, handler, host.runContext(), options.annualAnyway);
        if (TerminationSignals::received())
            return TerminationSignals::reportEnd();
        if (failed > 0 || (chosen.empty() && !options.review) || !agrees)
            return 1;
        return *agrees ? 0 : ReviewDivergesExitCode;
    } catch (const std::exception& e) {
        if (TerminationSignals::received())
            return TerminationSignals::reportEnd();
        handler.handle(e);
        return 1;
    }
}

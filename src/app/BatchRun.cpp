#include "BatchRun.h"

#include "BatchWorker.h"
#include "ConsolePrompter.h"
#include "LeftoverScratchFiles.h"
#include "ReviewRun.h"
#include "StatementQueue.h"
#include "StatementWorkers.h"
#include "TerminationSignals.h"

#include "core/AppException.h"
#include "core/DataModule.h"
#include "core/Folders.h"
#include "main/MainWindowRules.h"
#include "main/ProcedureInstaller.h"
#include "main/StatementCatalogue.h"
#include "main/StatementRegistry.h"
#include "main/TFrmPrincipalMV.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>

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
const QString TrabalhadoresOption = u"trabalhadores"_s;

// The comparison ignores case: "SIM" gives true, "Não" gives false, and any other text, such as
// "talvez", gives no value.
std::optional<bool> simNao(const QString& text)
{
    if (text.compare(u"sim"_s, Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"nao"_s, Qt::CaseInsensitive) == 0 || text.compare(u"não"_s, Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// An annual statement is due in December; out of it only when asked for by name or
// with --sim-anual.
bool dueInMonth(const veror::CatalogueEntry& entry, const BatchOptions& options)
{
    // For example, an annual entry in June without --sim-anual is not due, while the same entry in
    // December is.
    return entry.annual == veror::AnnualQuestion::None || options.month == 12 || options.annualAnyway;
}

// The annual statements --todos leaves out, listed once so the user knows where they went.
void reportNotDue(const std::vector<const veror::CatalogueEntry*>& notDue, int month)
{
    // Nothing is printed when every annual statement is due.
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
    // Keys are resolved in the order given, and duplicates are kept; the first unknown key, or one
    // that is not a statement, sets the error and returns an empty list.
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
    parser.addOption({TrabalhadoresOption,
                      u"Demonstrativos gerados ao mesmo tempo, cada um com sua conexão (padrão: o número de "
                      u"processadores, %1 nesta máquina)."_s.arg(defaultWorkers()),
                      u"N"_s});
}

QStringList BatchOptions::given(const QCommandLineParser& parser)
{
    // Names, in this fixed order, the batch options actually present on the command line.
    QStringList names;
    for (const QString& option :
         {GerarOption, TodosOption, MesOption, VinculoOption, SaidaOption, FormatoOption, SimAnualOption, ZeradasOption,
          RemanejamentosOption, ConferirOption, TrabalhadoresOption})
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
    // Empty parts are skipped and the rest trimmed, and anything left empty is dropped: " 13/1 ,
    // ,13/5" gives 13/1 and 13/5.
    keys = parser.value(GerarOption).split(u',', Qt::SkipEmptyParts);
    for (QString& key : keys)
        key = key.trimmed();
    keys.removeAll(QString());
    // Catches --gerar given only commas or spaces, such as "--gerar ,".
    if (!all && keys.isEmpty() && parser.isSet(GerarOption))
        return u"Informe ao menos um demonstrativo em --gerar (ex.: --gerar 13/1)."_s;
    bool ok = false;
    // A missing --mes gives an empty text, so toInt fails and the month is refused.
    month = parser.value(MesOption).toInt(&ok);
    if (!ok || month < 1 || month > 12)
        return u"Informe o mês de referência com --mes (1 a 12)."_s;
    const QString vinculo = parser.value(VinculoOption).trimmed();
    // "01/002" gives group "01" and code "002"; with no slash the code stays empty.
    vinculoGrupo = vinculo.section(u'/', 0, 0).trimmed();
    vinculoCodigo = vinculo.section(u'/', 1).trimmed();
    if (const QString error = vinculoWidthError(); !error.isEmpty())
        return error;
    outputFolder = parser.isSet(SaidaOption) ? parser.value(SaidaOption) : QDir::currentPath();
    // Without --formato the formats keep their current value.
    if (parser.isSet(FormatoOption)) {
        const std::optional<OutputFormats> chosen = OutputFormats::parse(parser.value(FormatoOption));
        if (!chosen)
            return u"Valor inválido para --formato: use pdf, xlsx ou pdf,xlsx."_s;
        formats = *chosen;
    }
    annualAnyway = parser.isSet(SimAnualOption);
    // Each yes/no option changes its target only when given, and any answer other than sim or nao
    // stops the read.
    for (const auto& [option, target] :
         {std::pair{ZeradasOption, &zeroBalances}, std::pair{RemanejamentosOption, &reallocations}}) {
        if (!parser.isSet(option))
            continue;
        const auto answer = simNao(parser.value(option));
        if (!answer)
            return u"Valor inválido para --"_s + option + u": use sim ou nao."_s;
        *target = *answer;
    }
    // The default is the processor count clamped to between 1 and MaxWorkers; an explicit value
    // outside that range is refused.
    workers = defaultWorkers();
    if (parser.isSet(TrabalhadoresOption)) {
        workers = parser.value(TrabalhadoresOption).toInt(&ok);
        if (!ok || workers < 1 || workers > MaxWorkers)
            return u"Informe o número de trabalhadores com --trabalhadores (1 a %1)."_s.arg(MaxWorkers);
    }
    return {};
}

int BatchOptions::defaultWorkers()
{
    return std::clamp(QThread::idealThreadCount(), 1, MaxWorkers);
}

// The group is checked before the code, so only the first one that is too long is reported.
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
    BatchConsole console;
    ConsolePrompter prompter(console);
    core::DataModule dm(folders, prompter, core::DatabaseCredentials::fromEnvironment());
    // The handler reports errors through the console prompter and reconnects the data module when
    // it recovers.
    core::AppException handler(prompter, [&dm] { dm.reconnect(); });
    const InterruptionOnSignal interruption(dm);
    try {
        dm.open();
        // A signal that arrives while the database opens ends the run before any work is done.
        if (TerminationSignals::received())
            return TerminationSignals::reportEnd();
        if (dm.terminationRequested())
            return 1;
        // The procedures are installed before any statement runs.
        veror::ProcedureInstaller(dm, prompter).run();
        BatchWorker worker(options, dm, prompter, console);
        // An unknown vínculo has already been reported by nameVinculo and ends the run with 2.
        if (!worker.host().nameVinculo(prompter))
            return 2;
        QString error;
        const auto chosen = chosenStatements(options, worker.host().year(), worker.registry(), error);
        if (!error.isEmpty()) {
            QTextStream(stderr) << error << u'\n';
            return 2;
        }
        // Unapportioned orders only produce a warning; the run goes on.
        if (const auto orders = dm.QryNotificaRateio(); !orders.empty())
            prompter.inform(u">>> Atenção <<<"_s, veror::unapportionedOrdersWarning(orders.size()),
                            core::MessageIcon::Warning);
        // Leftover scratch files are removed from the output folder before new files are written
        // there.
        removeLeftoverScratchFiles(options.outputFolder);
        TerminationSignals::setStage(TerminationSignals::Stage::Statements);
        StatementQueue queue(chosen);
        // The worker count is capped by the number of statements, and is at least 1: 8 workers for
        // 3 statements run 3, and no statements still run 1.
        StatementWorkers(options, dm, worker, console)
            .run(queue, std::min<int>(options.workers, std::max<int>(chosen.size(), 1)));
        // It starts as true, so without a review the exit depends only on generation.
        std::optional<bool> agrees = true;
        // The review is skipped once a signal has arrived.
        if (options.review && !TerminationSignals::received())
            agrees = runReview(worker.registry().services(), worker.sink(), worker.handler(),
                               worker.host().runContext(), options.annualAnyway);
        if (TerminationSignals::received())
            return TerminationSignals::reportEnd();
        // Also 1 when the review returned no value, since !agrees is true for an empty optional;
        // only a definite false reaches ReviewDivergesExitCode.
        if (queue.notGenerated() > 0 || (chosen.empty() && !options.review) || !agrees)
            return 1;
        return *agrees ? 0 : ReviewDivergesExitCode;
    } catch (const std::exception& e) {
        if (TerminationSignals::received())
            return TerminationSignals::reportEnd();
        handler.handle(e);
        return 1;
    }
}

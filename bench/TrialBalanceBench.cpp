// Times the December trial balance on a large year against the one aggregate over the
// daily entries that any trial balance must read (its lower bound), and reports both and
// their ratio. Goal: the statement within 1.6 times the bound.
//   trial_balance_bench <program folder of an installation whose year is before 2013>
#include "core/DataModule.h"
#include "core/fb/Query.h"
#include "main/AnnexForm.h"
#include "statements/general/TFrmAnexo01.h"
#include "statements/general/TrialBalanceEntries.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// Answers every question Yes without asking anyone and writes each message to stderr, so the
// statement runs to its end unattended.
class SilentPrompter : public core::Prompter {
public:
    void inform(const QString& title, const QString& text, core::MessageIcon) override
    {
        QTextStream(stderr) << title << u": "_s << text << u'\n';
    }
    core::Answer ask(const QString&, const QString&, bool, core::Answer, core::MessageIcon) override
    {
        return core::Answer::Yes;
    }
};

// Keeps only the number of pages delivered; the vector arrives by value and is dropped when
// deliver returns.
class CountingSink : public veror::ReportSink {
public:
    void deliver(const QString&, std::vector<report::Page> pages, const veror::RunContext&) override
    {
        this->pages = static_cast<int>(pages.size());
    }
    int pages = 0;
};

double seconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Without the program folder the run stops with exit code 2 before any database is opened.
    if (argc < 2) {
        QTextStream(stderr) << u"uso: trial_balance_bench <pasta do programa>\n"_s;
        return 2;
    }
    SilentPrompter prompter;
    core::DataModule dm(core::Folders(QString::fromLocal8Bit(argv[1]) + u'/'), prompter,
                        core::DatabaseCredentials::fromEnvironment());
    dm.open();
    // The year is cadcli.mexer read as text and trimmed; text that is not a number gives 0 through
    // QString::toInt.
    const int year = fb::Query(dm.Conexao(), u"select mexer from cadcli"_s).scalar().toString().trimmed().toInt();
    const int entries = static_cast<int>(fb::Query(dm.Conexao(), u"select count(*) from condia"_s).scalar().toInt());

    QElapsedTimer timer;
    timer.start();
    // The bound is one grouped pass over every entry up to December 31. Reading every row to the
    // end makes its time include fetching the whole result; the count is the number of distinct
    // balco values.
    fb::Query bound(dm.Conexao(),
                    u"select balco, sum(debit), sum(credi) from condia where datae <= :L group by balco"_s);
    bound.bind(u"L"_s, QDate(year, 12, 31)).execute();
    int accounts = 0;
    while (bound.next())
        ++accounts;
    const double boundSeconds = seconds(timer);

    // The phases of the statement, to see where its time goes.
    timer.restart();
    // Each phase is timed alone, in this order on one object: the constructor over December, then
    // CALCULO, then REVERSO.
    veror::TrialBalanceEntries working(dm.Conexao(), QDate(year, 12, 1), QDate(year, 12, 31), {});
    const double scanSeconds = seconds(timer);
    timer.restart();
    working.CALCULO();
    const double transferSeconds = seconds(timer);
    timer.restart();
    working.REVERSO();
    const double closingSeconds = seconds(timer);

    CountingSink sink;
    veror::StatementServices services{dm, prompter, sink};
    veror::RunContext context;
    context.month = 12;
    context.year = year;
    timer.restart();
    // The form gets only the services and the context, not the object timed above. Its time
    // therefore covers its own full run, through layout and delivery to the sink, and the ratio
    // compares that run with the bound.
    veror::TFrmAnexo01 form(services, context);
    form.SpeedButton1Click();
    const double statementSeconds = seconds(timer);

    QTextStream(stdout) << u"entries: "_s << entries << u", accounts: "_s << accounts << u'\n'
                        << u"aggregate over CONDIA (bound): "_s << QString::number(boundSeconds, 'f', 3) << u" s\n"_s
                        << u"  phases: ledger pass "_s << QString::number(scanSeconds, 'f', 3)
                        << u" s, result transfer "_s << QString::number(transferSeconds, 'f', 3)
                        << u" s, year-end closing "_s << QString::number(closingSeconds, 'f', 3) << u" s\n"_s
                        << u"December trial balance (computed and laid out, "_s << sink.pages << u" pages): "_s
                        << QString::number(statementSeconds, 'f', 3) << u" s\n"_s << u"ratio: "_s
                        << QString::number(statementSeconds / boundSeconds, 'f', 2) << u" (goal: at most 1.6)\n"_s;
    return 0;
}

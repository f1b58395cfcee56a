/*
 * Keeps the first termination signal, the run's stage and an optional interruption callback in
 * globals shared between the thread that receives signals and the rest of the program. install
 * hands onSignal to the platform layer. On the first signal, onSignal records its number, starts a
 * detached timer thread that ends the process after OrderlyEndTime, and runs the interruption. A
 * second signal ends the process at once. The message and exit code are built from the recorded
 * signal and stage, both for that forced end and for reportEnd.
 */
#include "TerminationSignals.h"

#include "core/DataModule.h"
#include "core/Platform.h"

#include <QTextStream>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace TerminationSignals {
namespace {

// Long enough for the window to close and the connection to be released, short enough
// for whoever asked the program to end.
constexpr auto OrderlyEndTime = std::chrono::seconds(5);

// Zero until the first signal; the compare-exchange in onSignal lets only one number be stored.
std::atomic<int> g_received = 0;
std::atomic<Stage> g_stage = Stage::Starting;
std::mutex g_interruptionGuard;
std::function<void()> g_interruption;

void endNow()
{
    const QByteArray text = message().toLocal8Bit() + '\n';
    std::fwrite(text.constData(), 1, text.size(), stderr);
    // std::_Exit runs no destructors or atexit handlers and need not flush streams, so the text is
    // flushed by hand first.
    std::fflush(stderr);
    std::_Exit(exitCode());
}

void onSignal(int number)
{
    int none = 0;
    // A number already stored means this is a second signal.
    if (!g_received.compare_exchange_strong(none, number))
        endNow();  // asked twice
    std::thread([] {
        std::this_thread::sleep_for(OrderlyEndTime);
        endNow();
    }).detach();
    // Holding the lock while the callback runs makes setInterruption, and so
    // InterruptionOnSignal's destructor, wait for a cancellation under way before the data module
    // can go.
    std::lock_guard lock(g_interruptionGuard);
    if (g_interruption)
        g_interruption();
}

}  // namespace

void install()
{
    core::platform::watchTerminationSignals(onSignal);
}

void setInterruption(std::function<void()> interruption)
{
    std::lock_guard lock(g_interruptionGuard);
    g_interruption = std::move(interruption);
}

void setStage(Stage stage)
{
    g_stage = stage;
}

int received()
{
    return g_received;
}

int exitCode()
{
    // SIGINT (2) gives 130 and SIGTERM (15) gives 143.
    return 128 + g_received;
}

QString message()
{
    const QString name = g_received == SIGINT ? u"Ctrl-C"_s : u"pedido de término (SIGTERM)"_s;
    if (g_stage == Stage::Starting)
        return u"Execução cancelada: "_s + name + u". Nenhum demonstrativo foi gerado."_s;
    return u"Execução interrompida: "_s + name + u". Os demonstrativos seguintes não foram gerados."_s;
}

int reportEnd()
{
    QTextStream(stderr) << message() << u'\n';
    return exitCode();
}

}  // namespace TerminationSignals

InterruptionOnSignal::InterruptionOnSignal(core::DataModule& dm)
{
    // The data module is captured by reference, so it must outlive this object; the destructor
    // clears the callback.
    TerminationSignals::setInterruption([&dm] { dm.Conexao().cancelOperation(); });
}

InterruptionOnSignal::~InterruptionOnSignal()
{
    TerminationSignals::setInterruption({});
}

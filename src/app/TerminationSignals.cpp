#include "TerminationSignals.h"

#include <csignal>

using namespace Qt::StringLiterals;

namespace TerminationSignals {
namespace {

volatile std::sig_atomic_t g_received = 0;

void onSignal(int number)
{
    g_received = number;
}

}  // namespace

void install()
{
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
}

int received()
{
    return g_received;
}

int exitCode()
{
    return 128 + g_received;
}

QString message()
{
    const QString name = g_received == SIGINT ? u"Ctrl-C"_s : u"pedido de término (SIGTERM)"_s;
    return u"Execução interrompida: "_s + name + u". Os demonstrativos seguintes não foram gerados."_s;
}

}  // namespace TerminationSignals

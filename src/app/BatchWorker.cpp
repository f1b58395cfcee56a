/*
 * Runs one catalogue entry through a chain built on a single connection: handler, sink, registry,
 * typed values, host and dispatcher. The outcome rests only on whether the sink's written count
 * rose during the click.
 */
#include "BatchWorker.h"

#include "TerminationSignals.h"

#include "core/DataModule.h"
#include "statements/Statements.h"

using namespace Qt::StringLiterals;

// Members are built in declaration order, and each later one takes references to earlier ones, so
// the header's order must not change; dm must outlive the worker, since the reconnect callback
// holds it.
BatchWorker::BatchWorker(const BatchOptions& options, core::DataModule& dm, core::Prompter& prompter,
                         BatchConsole& console)
    : m_console(console), m_handler(prompter, [&dm] { dm.reconnect(); }),
      m_sink(options.outputFolder, console, options.formats), m_registry({dm, prompter, m_sink}),
      m_typedValues(dm, prompter, m_handler), m_host(options, dm, prompter, m_registry, m_sink, m_typedValues),
      m_dispatcher(m_host, prompter)
{
    veror::registerStatements(m_registry);
}

BatchWorker::Outcome BatchWorker::run(const veror::CatalogueEntry& entry)
{
    const int before = m_sink.written();
    try {
        m_dispatcher.click(entry);
    } catch (const std::exception& e) {
        if (TerminationSignals::received())
            return Outcome::Interrupted;  // cancelled by the signal: its own message follows
        m_handler.handle(e);
    }
    if (m_sink.written() > before)
        return Outcome::Generated;
    m_console.err(u"Não gerado: "_s + entry.caption + u'\n');
    return Outcome::NotGenerated;
}

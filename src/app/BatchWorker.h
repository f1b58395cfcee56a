#pragma once

#include "BatchConsole.h"
#include "BatchHost.h"
#include "PdfSink.h"
#include "TypedValueWindows.h"

#include "core/AppException.h"
#include "main/StatementDispatcher.h"
#include "main/StatementRegistry.h"

namespace core {
class DataModule;
class Prompter;
}  // namespace core

// Everything a batch run needs to run statements on one connection: the registry of the
// forms, the sink of their PDFs, the host that answers the questions, the handler of
// their errors. Its lines go to its console.
class BatchWorker {
public:
    enum class Outcome { Generated, NotGenerated, Interrupted };

    BatchWorker(const BatchOptions& options, core::DataModule& dm, core::Prompter& prompter, BatchConsole& console);

    // Runs the statement as a click on its box would: Generated when its PDF was
    // written; NotGenerated, after its error and a "Não gerado" line, when not;
    // Interrupted when a termination signal stopped it.
    Outcome run(const veror::CatalogueEntry& entry);

    BatchHost& host() { return m_host; }
    PdfSink& sink() { return m_sink; }
    veror::StatementRegistry& registry() { return m_registry; }
    core::AppException& handler() { return m_handler; }

private:
    BatchConsole& m_console;
    core::AppException m_handler;
    PdfSink m_sink;
    veror::StatementRegistry m_registry;
    TypedValueWindows m_typedValues;
    BatchHost m_host;
    veror::StatementDispatcher m_dispatcher;
};

#include "Statements.h"

#include "main/StatementRegistry.h"

namespace veror {

void registerStatements(StatementRegistry& /*registry*/)
{
    // Statement forms register here as they are built.
}

}  // namespace veror

#pragma once

namespace veror {

class StatementRegistry;

// Registers every statement form the program has, by the class names the catalogue uses.
void registerStatements(StatementRegistry& registry);

}  // namespace veror

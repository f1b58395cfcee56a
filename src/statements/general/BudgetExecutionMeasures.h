#pragma once

#include "main/VinculoFilter.h"

#include "core/Value.h"

#include <QString>

#include <map>
#include <vector>

namespace fb {
class Connection;
}

namespace veror {

// The per-allocation figures of the budget execution statement (Anexo 05), each read
// by its own summary query grouped by allocation number (FICHA), for the reference
// month ("...Mes") or the year up to it ("...Acu", "...Ano"), restricted to the vínculo.
//
// How the commitments divide: positive commitment values are committed expense, negative
// ones annulments; a commitment of type "RD" (a reserve of appropriation made by
// commitment), and any commitment whose parent is one, counts as reserved instead, so
// both the committed and the annulled sums leave them out. A commitment without type or
// without parent is not a reserve: it is committed or annulled like any other.
class BudgetExecutionMeasures {
public:
    // One summary query: its dataset name, the field of the allocation list it fills,
    // and its SQL with parameters (the month is :MES).
    struct Measure {
        QString dataset;
        QString field;
        SqlCondition sql;
    };

    // The measures in the order they are opened.
    static std::vector<Measure> measures(const Vinculo& vinculo);

    // Opens every measure query for month 1 to 12.
    BudgetExecutionMeasures(fb::Connection& connection, int month, const Vinculo& vinculo);

    // The measure's amount for the allocation (a four-decimal Decimal), or null when its
    // query has no row for the allocation. A field no measure fills is a programming fault.
    core::Value value(const QString& field, int ficha) const;

private:
    std::map<QString, std::map<int, core::Value>> m_byField;
};

}  // namespace veror

#pragma once

#include "core/SqlCondition.h"

#include <QString>

#include <utility>
#include <vector>

namespace veror {

using core::SqlCondition;

// The vínculo of a statement: the typed group and code select, by prefix, the rows whose
// VINGRUPO and VINCODIGO begin with them (a typed group "1" takes in 10, 11...). The
// typed texts travel as parameters of a LIKE with an escape character, so a quote, "%"
// or "_" typed by the user is an ordinary character of the prefix.
struct Vinculo {
    QString grupo;  // as typed; blanks around it do not count
    QString codigo;

    bool isEmpty() const { return grupo.trimmed().isEmpty() && codigo.trimmed().isEmpty(); }

    // An empty alias leaves the columns unqualified.
    // Where form: " WHERE T.VINGRUPO LIKE ... [ AND T.VINCODIGO LIKE ...]" or "".
    SqlCondition RETORNA_FILTRO(const QString& alias) const;
    // And form: " AND ..." before every term, or "".
    SqlCondition DEVOLVE_FILTRO(const QString& alias) const;

    // The LIKE pattern for a typed prefix: special characters escaped with "\", then "%".
    static QString prefixPattern(const QString& typed);
    // The parameter `name` as the right side of such a LIKE.
    static QString likeParameter(const QString& name);

private:
    SqlCondition condition(const QString& alias, const QString& firstJoin) const;
};

}  // namespace veror

/*
 * Turns the typed group and code into SQL LIKE terms with bound parameters. condition builds each
 * term from likeParameter and prefixPattern. The two public forms differ only in the word that
 * opens the first term.
 */
#include "VinculoFilter.h"

using namespace Qt::StringLiterals;

namespace veror {

QString Vinculo::prefixPattern(const QString& typed)
{
    QString pattern;
    for (const QChar c : typed) {
        // The backslash itself is escaped too, so a typed backslash stays literal; typed "1_2"
        // gives the pattern "1\_2%".
        if (c == u'\\' || c == u'%' || c == u'_')
            pattern += u'\\';
        pattern += c;
    }
    return pattern + u'%';
}

QString Vinculo::likeParameter(const QString& name)
{
    // Without the cast the server types the parameter as the column (three characters)
    // and a three-character code with its "%" no longer fits.
    return u"CAST(:"_s + name + u" AS VARCHAR(40))"_s;
}

SqlCondition Vinculo::condition(const QString& alias, const QString& firstJoin) const
{
    SqlCondition result;
    const std::pair<QString, QString> terms[] = {{u"VINGRUPO"_s, grupo.trimmed()}, {u"VINCODIGO"_s, codigo.trimmed()}};
    for (const auto& [column, typed] : terms) {
        // A blank term adds neither text nor parameter, so an empty vínculo yields an empty
        // condition.
        if (typed.isEmpty())
            continue;
        const QString parameter = u"FILTRO_"_s + column;
        const QString qualified = alias.isEmpty() ? column : alias + u'.' + column;
        // Only the first term actually added takes firstJoin; with a blank group, the code's term
        // opens with it.
        result.text += (result.params.empty() ? firstJoin : u" AND "_s) + qualified + u" LIKE "_s
            + likeParameter(parameter) + u" ESCAPE '\\'"_s;
        result.params.emplace_back(parameter, prefixPattern(typed));
    }
    return result;
}

SqlCondition Vinculo::RETORNA_FILTRO(const QString& alias) const
{
    return condition(alias, u" WHERE "_s);
}

SqlCondition Vinculo::DEVOLVE_FILTRO(const QString& alias) const
{
    return condition(alias, u" AND "_s);
}

}  // namespace veror

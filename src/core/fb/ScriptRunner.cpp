/*
 * Cuts a script into statements by scanning it one character at a time, jumping over literals and
 * comments. Each statement then runs through the attachment inside the caller's transaction.
 * splitScript keeps the current terminator as state, so a SET TERM line changes how every later
 * statement is cut.
 */
#include "ScriptRunner.h"

#include "Connection.h"
#include "Transaction.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace fb {
namespace {

// Length of the literal or comment starting at `i`, or 0 when none starts there.
qsizetype skippable(const QString& script, qsizetype i)
{
    const QChar c = script[i];
    qsizetype end = -1;
    if (c == u'\'' || c == u'"')
        end = script.indexOf(c, i + 1) + 1;
    else if (script.mid(i, 2) == u"--"_s)
        end = script.indexOf(u'\n', i);
    else if (script.mid(i, 2) == u"/*"_s)
        end = script.indexOf(u"*/"_s, i + 2) + 2;
    else
        return 0;
    // A literal or comment that never closes takes in the rest of the script. A line comment ends
    // just before its newline.
    return (end <= 0 ? script.size() : end) - i;
}

}  // namespace

QStringList splitScript(const QString& script)
{
    static const QRegularExpression setTerm(u"^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList statements;
    QString terminator = u";"_s;
    qsizetype start = 0;
    for (qsizetype i = 0; i < script.size();) {
        if (const qsizetype skip = skippable(script, i)) {
            i += skip;
            continue;
        }
        if (!script.mid(i).startsWith(terminator)) {
            ++i;
            continue;
        }
        const QString statement = script.mid(start, i - start).trimmed();
        i += terminator.size();
        start = i;
        // The SET TERM line reaches this point without its own terminator. For example, "SET TERM
        // ^ ;" is cut at ";" into "SET TERM ^", and "^" becomes the terminator from here on.
        const QRegularExpressionMatch match = setTerm.match(statement);
        if (match.hasMatch())
            terminator = match.captured(1);
        else if (!statement.isEmpty())
            statements.append(statement);
    }
    // A last statement without its terminator still runs.
    if (const QString rest = script.mid(start).trimmed(); !rest.isEmpty() && !setTerm.match(rest).hasMatch())
        statements.append(rest);
    return statements;
}

void runScript(Transaction& transaction, const QString& script)
{
    Connection& connection = transaction.connection();
    for (const QString& statement : splitScript(script)) {
        const QByteArray text = connection.texts().encode(statement);
        connection.client().call(
            [&](Firebird::ThrowStatusWrapper* status) {
                // A length of 0 makes the server read the text up to its null byte. The 3 is the
                // SQL dialect, and no parameters or output message are passed.
                connection.attachment()->execute(status, transaction.handle(), 0, text.constData(), 3, nullptr, nullptr,
                                                 nullptr, nullptr);
            },
            ErrorSource::Script);
    }
}

}  // namespace fb

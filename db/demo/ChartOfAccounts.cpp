/*
 * Keeps the municipality's chart in a hash keyed by six-character code and hands out analytic
 * accounts family by family. add fills in every missing synthetic line above an account before
 * inserting it, addNext numbers a family's accounts from a per-family counter, and accounts()
 * returns the whole chart sorted by code.
 */
#include "ChartOfAccounts.h"

#include "core/Error.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kaldademo {

void ChartOfAccounts::addLine(const QString& balco, const QString& titco, const QString& nature)
{
    // Inserting a code that is already present replaces its entry, and titles are cut to 50
    // characters.
    m_accounts.insert(balco, {balco, titco.left(50), nature});
}

void ChartOfAccounts::add(const QString& balco, const QString& titco, const QString& nature)
{
    addMissingLines(balco, nature);
    m_accounts.insert(balco, {balco, titco.left(50), nature});
}

QString ChartOfAccounts::addNext(const QString& family, const QString& titco, const QString& nature)
{
    // A family of three characters spreads over group digits 1 to 9, one of four
    // characters is one group; each group holds accounts 01 to 99.
    const int next = ++m_lastOfFamily[family];
    const int groups = family.size() == 3 ? 9 : 1;
    if (next > 99 * groups)
        throw core::Error(u"Contas demais na família "_s + family);
    // Worked example: the 100th account of family "151" gets group (99 / 99 + 1) = 2 and number 99
    // % 99 + 1 = 1, so "151201". Family "3236" has no group digit and runs from "323601" to
    // "323699".
    const QString group = family.size() == 3 ? QString::number((next - 1) / 99 + 1) : QString();
    const QString balco = family + group + QString::number((next - 1) % 99 + 1).rightJustified(2, u'0');
    add(balco, titco, nature);
    return balco;
}

void ChartOfAccounts::addMissingLines(const QString& balco, const QString& nature)
{
    // From the class down, so that each new line can take its parent's title.
    QString parentTitle;
    for (int length = 1; length <= 4; ++length) {
        // For "151203" this visits "100000", "150000", "151000" and "151200". A missing line takes
        // the title of the last existing line above it, or an empty title if there is none.
        const QString line = balco.left(length) + QString(6 - length, u'0');
        const auto found = m_accounts.constFind(line);
        if (found != m_accounts.cend()) {
            parentTitle = found->titco;
            continue;
        }
        m_accounts.insert(line, {line, parentTitle, nature});
    }
}

std::vector<Account> ChartOfAccounts::accounts() const
{
    std::vector<Account> all(m_accounts.cbegin(), m_accounts.cend());
    // QHash order is arbitrary, so the codes are sorted as strings.
    std::sort(all.begin(), all.end(), [](const Account& a, const Account& b) { return a.balco < b.balco; });
    return all;
}

QString ChartOfAccounts::title(const QString& balco) const
{
    const auto found = m_accounts.constFind(balco);
    return found == m_accounts.cend() ? QString() : found->titco;
}

}  // namespace kaldademo

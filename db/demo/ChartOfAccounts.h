#pragma once

#include <QHash>
#include <QString>

#include <map>
#include <vector>

namespace kaldademo {

struct Account {
    QString balco;
    QString titco;
    QString nature;  // "D" or "C"
};

// The municipality's chart: six-character codes whose first character is the system
// (class). An account whose characters 5-6 are "00" is a synthetic line; every analytic
// account has its synthetic lines at each level above it ("3", "31", "311", "3111").
class ChartOfAccounts {
public:
    // A synthetic line with its own title (its code ends in "00").
    void addLine(const QString& balco, const QString& titco, const QString& nature);
    // An analytic account; its missing synthetic lines take the title of the nearest
    // line above them.
    void add(const QString& balco, const QString& titco, const QString& nature);
    // The next free analytic account of a family, added with its title: "151" gives
    // "151101", ... "151199", "151201", ...; "3236" gives "323601", ... "323699".
    QString addNext(const QString& family, const QString& titco, const QString& nature);

    // Every account in code order.
    std::vector<Account> accounts() const;
    QString title(const QString& balco) const;
    bool contains(const QString& balco) const { return m_accounts.contains(balco); }

private:
    void addMissingLines(const QString& balco, const QString& nature);

    QHash<QString, Account> m_accounts;
    std::map<QString, int> m_lastOfFamily;
};

}  // namespace kaldademo

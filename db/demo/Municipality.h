#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace fb {
class Transaction;
}

namespace kaldademo {

// The fictional municipality of São José do Vale: its fixed registers (client record,
// units, bindings, banks, chart of accounts, budget classification, revenue codes,
// creditors, products, statement line definitions) as tables in code.

// A resource binding; the group is also the managing unit (TABEMPRESA.EMPRESA).
struct Binding {
    QString group;
    QString code;
    int empresa() const { return group.toInt(); }
    bool operator==(const Binding&) const = default;
};

struct BankAccount {
    QString conta;
    QString balco;  // "3111.." free, "3121.." tied
    QString recur;
    QString banco;
    QString agencia;
    QString tipo;   // DESCON.TIPO, empty for none
    Binding binding;
    std::int64_t openingCents;
};

// A budget action (project/activity) of a unit and the elements it spends on; every
// element becomes one allocation (ficha).
struct Action {
    QString poder, orgao, unidade, funcao, subfuncao, programa, projativ;
    QString tipo;  // DESDIS.TIPO area mark
    Binding binding;
    QString inci;
    QStringList elements;
};

// A revenue budget line: its code, binding and type; `share` is its weight in the
// revenue of its binding.
struct RevenueLine {
    QString codre;
    Binding binding;
    QString tipo;
    int share;
};

struct Account {
    QString balco;
    QString titco;
    QString nature;  // "D" or "C"
};

const std::vector<Binding>& bindings();
const std::vector<BankAccount>& bankAccounts();
const std::vector<Action>& actions();
const std::vector<RevenueLine>& revenueLines();
const std::vector<Account>& chartOfAccounts();
QString accountTitle(const QString& balco);
// The account's code in the court's chart ("3.1.1.1.01.00.00" for "311101").
QString courtCode(const QString& balco);
int creditorCount();

// Restos a pagar allocations ("3211...") and extra-budgetary ones ("3236..."): the
// binding and the action whose classification they carry.
struct ExtraAllocation {
    QString balco;
    int action;  // index in actions()
    Binding binding;
};
const std::vector<ExtraAllocation>& extraAllocations();

// Writes the fixed registers of the year (everything above plus the client record,
// units, classification names, products and line definitions).
void writeRegisters(fb::Transaction& transaction, int year);

}  // namespace kaldademo

#pragma once

#include "Catalogue.h"
#include "ChartOfAccounts.h"
#include "Porte.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kaldademo {

// The fictional municipality of São José do Vale, as large as its size says: its
// managing units, bindings, bank accounts, organs and budget units, actions and their
// elements, revenue lines, chart of accounts and creditors. The same size and year
// always give the same municipality.

// A resource binding; the group is also the managing unit (TABEMPRESA.EMPRESA).
struct Binding {
    QString group;
    QString code;
    int empresa() const { return group.toInt(); }
    bool operator==(const Binding&) const = default;
};

struct BindingInfo {
    Binding binding;
    QString nome;
    QString tipo;  // VINCODIGO.TIPO: "R" own resources, "V" tied, "RP"
};

struct ManagingUnit {
    int empresa;
    QString nome, ordenador, cargo, cpf;
};

struct BankAccount {
    QString conta;
    QString balco;  // "311..." free, "312..." tied
    QString recur;
    QString banco;
    QString agencia;
    QString tipo;  // DESCON.TIPO, empty for none
    Binding binding;
    std::int64_t openingCents;
};

struct Organ {
    QString poder, orgao, nome;
};

struct BudgetUnit {
    QString poder, orgao, unidade, nome;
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
// revenue of its binding. A deduction (code "9...") names the line it reduces.
struct RevenueLine {
    QString codre;
    Binding binding;
    QString tipo;
    int share = 0;
    int deducts = -1;
};

// Restos a pagar allocations ("3211...") and extra-budgetary ones ("3236..."): the
// binding and the action whose classification they carry.
struct ExtraAllocation {
    QString balco;
    int action;
    Binding binding;
};

struct Agreement {
    Binding binding;
    QString numero, nome, especif;
    std::int64_t valueCents;
    QString tipo;
};

class Municipality {
public:
    Municipality(Porte porte, int year);

    Porte porte() const { return m_porte; }
    int year() const { return m_year; }

    const std::vector<ManagingUnit>& managingUnits() const { return m_managingUnits; }
    const std::vector<BindingInfo>& bindings() const { return m_bindings; }
    // The prefecture's own resources.
    const Binding& own() const { return m_bindings.front().binding; }
    const std::vector<Agreement>& agreements() const { return m_agreements; }

    const std::vector<BankAccount>& bankAccounts() const { return m_bankAccounts; }
    // The account a binding collects and pays through (its first one).
    int mainAccount(const Binding& binding) const;
    // The accounts the local taxes are collected through.
    const std::vector<int>& collectionAccounts() const { return m_collectionAccounts; }

    const std::vector<Organ>& organs() const { return m_organs; }
    const std::vector<BudgetUnit>& budgetUnits() const { return m_budgetUnits; }
    const std::vector<NamedCode>& programmes() const { return m_programmes; }
    const std::vector<NamedCode>& projectsAndActivities() const { return m_projects; }
    const std::vector<Action>& actions() const { return m_actions; }
    // The action holding the contingency reserve, which absorbs what the revenue
    // forecast exceeds the appropriations by.
    int contingencyAction() const { return m_contingencyAction; }
    const std::vector<ExtraAllocation>& extraAllocations() const { return m_extras; }

    const std::vector<RevenueLine>& revenueLines() const { return m_revenueLines; }
    // Every revenue code with its name, at every level (RECTAB).
    std::vector<NamedCode> revenueCodes() const;

    const ChartOfAccounts& chart() const { return m_chart; }
    QString accountTitle(const QString& balco) const { return m_chart.title(balco); }
    // The forecast (budget system) and variation (patrimonial variations) accounts of a
    // revenue line; a deduction posts to those of the line it reduces.
    QString forecastAccount(int line) const { return m_forecastAccounts[line]; }
    QString revenueVariationAccount(int line) const { return m_revenueVariationAccounts[line]; }
    // The authorised credit (budget system) and variation accounts of an element.
    QString creditAccount(const QString& catec) const { return m_creditAccounts.value(catec); }
    QString expenseVariationAccount(const QString& catec) const { return m_expenseVariationAccounts.value(catec); }
    const QStringList& movableAssetAccounts() const { return m_movableAssets; }
    const QStringList& immovableAssetAccounts() const { return m_immovableAssets; }
    const QStringList& activeDebtAccounts() const { return m_activeDebt; }

    int creditorCount() const { return breadth(m_porte).creditors; }

private:
    void buildBindings();
    void addBinding(const Binding& binding, const QString& nome, const QString& tipo);
    void buildBankAccounts();
    void buildOrgansAndActions();
    void addOrgan(const OrganKind& kind, const QString& poder, const QString& orgao, int organIndex);
    void addAction(const OrganKind& kind, const BudgetUnit& unit, int unitIndex, int actionIndex);
    Binding actionBinding(const OrganKind& kind, int unitIndex, int actionIndex, bool project) const;
    void buildExtras();
    void buildRevenueLines();
    void addRevenueLine(const QString& codre, const QString& nome, const Binding& binding, const QString& tipo,
                        int share);
    void buildChart();
    std::vector<Binding> bindingsOfGroup(const QString& group, const QString& firstCode) const;

    Porte m_porte;
    int m_year;
    const Breadth& m_breadth;
    std::uint64_t m_seed;
    std::vector<ManagingUnit> m_managingUnits;
    std::vector<BindingInfo> m_bindings;
    std::vector<Agreement> m_agreements;
    std::vector<BankAccount> m_bankAccounts;
    std::vector<int> m_collectionAccounts;
    std::vector<Organ> m_organs;
    std::vector<BudgetUnit> m_budgetUnits;
    std::vector<NamedCode> m_programmes;
    std::vector<NamedCode> m_projects;
    std::vector<Action> m_actions;
    int m_contingencyAction = 0;
    std::vector<ExtraAllocation> m_extras;
    std::vector<RevenueLine> m_revenueLines;
    QHash<QString, QString> m_revenueNames;
    ChartOfAccounts m_chart;
    std::vector<QString> m_forecastAccounts;
    std::vector<QString> m_revenueVariationAccounts;
    QHash<QString, QString> m_creditAccounts;
    QHash<QString, QString> m_expenseVariationAccounts;
    QStringList m_movableAssets, m_immovableAssets, m_activeDebt;
};

}  // namespace kaldademo

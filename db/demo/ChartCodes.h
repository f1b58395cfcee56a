#pragma once

#include <QString>

// The accounts of the chart that the generator posts to by their fixed codes; the
// families of analytic accounts (revenue forecast per heading, revenue variation per
// line, credit per element, expense variation per sub-element, bank account, asset
// kind, active debt) are numbered by the municipality. The year-end closing of the
// trial balance closes the budget accounts "1511..", "1521..", "1611.." and "1621..",
// so each of those families holds at most 99 accounts.
//
// Each system (the first character) is a double-entry system of its own: every entry
// debits and credits accounts of one system.
//   1 budget: the approved budget (forecast per revenue line, authorised credit per
//     element) against a transit account; what is collected and committed against
//     the execution accounts; closed at year end into the budget result.
//   2 compensation: contracts signed and carried out, guarantees received.
//   3 financial and patrimonial: banks, payables, assets, net assets; the result of the
//     year gathers in 391101 and is carried to the net assets at year end.
//   4 patrimonial variations: gains and losses, closed every month into the economic
//     result 491101 (so its balance is the result of the year so far).
namespace kaldademo::chart {

inline const QString BudgetTransit = QStringLiteral("111101");
inline const QString RevenueExecuted = QStringLiteral("121101");
inline const QString ExpenseExecuted = QStringLiteral("122101");
inline const QString BudgetSurplus = QStringLiteral("132101");
inline const QString BudgetDeficit = QStringLiteral("142101");
inline const QString SurplusSource = QStringLiteral("152101");
inline const QString ExcessSource = QStringLiteral("152102");
inline const QString CreditOperationSource = QStringLiteral("152103");
inline const QString AgreementSource = QStringLiteral("152104");
inline const QString CancellationSource = QStringLiteral("152105");
inline const QString RevenueRealized = QStringLiteral("153101");
inline const QString ExpenseCommitted = QStringLiteral("163101");

inline const QString ContractsInForce = QStringLiteral("211101");
inline const QString GuaranteesReceived = QStringLiteral("212101");
inline const QString GuaranteeDepositors = QStringLiteral("222101");
inline const QString CompensationAccumulated = QStringLiteral("241101");
inline const QString CompensationOfYear = QStringLiteral("242101");

inline const QString RestosProcessed = QStringLiteral("321101");
inline const QString RestosUnprocessed = QStringLiteral("321102");
inline const QString RestosPersonnel = QStringLiteral("321104");
inline const QString RestosEmployer = QStringLiteral("321105");
inline const QString EmployerContribution = QStringLiteral("323601");
inline const QString Payables = QStringLiteral("325101");
inline const QString Securities = QStringLiteral("333101");
inline const QString FundedDebt = QStringLiteral("341101");
inline const QString UncoveredLiabilities = QStringLiteral("351101");
inline const QString NetAssets = QStringLiteral("361101");
inline const QString PatrimonialResult = QStringLiteral("391101");

inline const QString Incorporations = QStringLiteral("455101");
inline const QString ActiveDebtInscription = QStringLiteral("455102");
inline const QString RestosCancelled = QStringLiteral("455103");
inline const QString Disposals = QStringLiteral("465101");
inline const QString ActiveDebtCollected = QStringLiteral("465102");
inline const QString VariationCounterpart = QStringLiteral("471101");
inline const QString EconomicResult = QStringLiteral("491101");

}  // namespace kaldademo::chart

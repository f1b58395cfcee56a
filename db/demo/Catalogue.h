#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace kaldademo {

// The names a Brazilian municipality's budget is written in: organs with their
// functions, expense elements, revenue headings, bank and asset names. The municipality
// of each size takes as many of them as its breadth asks for.

// What an organ does, which decides its units, bindings and elements.
enum class Area { Legislative, Administration, Health, Education, Works, Assistance, Charges, Other };

struct OrganKind {
    QString nome;
    QString funcao;
    QStringList subfuncoes;
    Area area;
};

// The executive's organs, most common first; the town council apart.
const std::vector<OrganKind>& executiveOrgans();
const OrganKind& townCouncil();
// Names of the budget units of an organ of the area after its first one.
const QStringList& unitNames(Area area);
// Names of the actions of a unit (a project's first).
const QStringList& activityNames();

struct NamedCode {
    QString code;
    QString nome;
};

const std::vector<NamedCode>& functionNames();
const std::vector<NamedCode>& subfunctionNames();
// Expense elements ("3.3.90.30.00") with their names.
const std::vector<NamedCode>& elementNames();
QString elementName(const QString& catec);
// The elements an action of the area may spend on (besides the payroll of a unit's
// first action).
QStringList elementPool(Area area);
// The elements of the fund's two shares: teaching staff's pay and the rest.
const QStringList& fundTeachingElements();
const QStringList& fundOtherElements();
inline const QString ContingencyElement = QStringLiteral("9.9.99.99.00");

// A revenue heading of the budget. `detailed` headings are split into sub-headings in
// larger municipalities; `deducted` ones lose a fifth to the education fund.
struct RevenueHeading {
    QString codre;
    QString nome;
    int share;
    bool detailed;
    bool deducted;
};
// The prefecture's own revenue.
const std::vector<RevenueHeading>& ownRevenue();
// Every revenue code with its name, at every level of the classification, that the
// lines of the municipality may use (sub-headings and transfer blocks are named apart).
const std::vector<NamedCode>& revenueCodeNames();
// Sub-heading suffixes ("EXERCÍCIO CORRENTE", ...).
const QStringList& revenueDetailNames();
// Names of the transfer blocks of health (SUS), education and social assistance.
const QStringList& healthBlockNames();
const QStringList& educationProgramNames();
const QStringList& assistanceBlockNames();

// Kinds of movable and immovable assets, of taxes inscribed in the active debt and of
// withholdings (consignações) the chart has an account for.
const QStringList& movableAssetNames();
const QStringList& immovableAssetNames();
const QStringList& activeDebtNames();
const QStringList& withholdingNames();

}  // namespace kaldademo

#include "YearPlan.h"

#include "DemoRandom.h"

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace kaldademo {
namespace {

// Ledger rows each planned thing produces in the writer (two per posting).
constexpr int RowsPerCommitment = 4;   // budget and financial postings
constexpr int RowsPerAnnulment = 4;
constexpr int RowsPerPayment = 2;
constexpr int RowsPerRevenue = 4;
constexpr int RowsPerDeduction = 2;

// Amounts an element is committed for, in cents.
struct ElementRange {
    QString prefix;
    std::int64_t low, high;
};
const std::vector<ElementRange> ElementRanges = {
    {u"3.1.90.11"_s, 5'000'00, 60'000'00}, {u"3.1.90.13"_s, 1'000'00, 15'000'00},
    {u"3.3.90.14"_s, 100'00, 1'500'00},    {u"3.3.90.30"_s, 200'00, 12'000'00},
    {u"3.3.90.39"_s, 500'00, 25'000'00},   {u"4.4.90.51"_s, 20'000'00, 150'000'00},
    {u"4.4.90.52"_s, 1'000'00, 30'000'00},
};

std::int64_t commitmentAmount(DemoRandom& random, const QString& catec)
{
    for (const ElementRange& range : ElementRanges)
        if (catec.startsWith(range.prefix))
            return random.between(range.low, range.high);
    return random.between(500'00, 8'000'00);  // extra-budgetary contributions
}

std::int64_t percentOf(std::int64_t cents, std::int64_t percent)
{
    return cents * percent / 100;
}

class Planner {
public:
    Planner(int year, std::int64_t ledgerRows)
        : m_random(static_cast<std::uint64_t>(year) * 7919u + 17u), m_targetRows(ledgerRows)
    {
        m_plan.year = year;
    }

    YearPlan run()
    {
        planAllocations();
        planRestosAPagar();
        planReserves();
        planAdvances();
        while (m_rows < m_targetRows)
            planCycle();
        planOrders();
        planAlterations();
        planTransfers();
        settleAppropriations();
        return std::move(m_plan);
    }

private:
    QDate day(int dayOfYear) const { return QDate(m_plan.year, 1, 1).addDays(dayOfYear); }
    QDate lastDay() const { return QDate(m_plan.year, 12, 31); }
    QDate clampToYear(const QDate& date) const { return std::min(date, lastDay()); }

    void planAllocations()
    {
        int ficha = 0;
        for (int a = 0; a < static_cast<int>(actions().size()); ++a)
            for (const QString& element : actions()[a].elements)
                m_plan.allocations.push_back({++ficha, a, element, u"N"_s, u"325101"_s, actions()[a].binding, 0, 0, 0});
        m_budgetary = static_cast<int>(m_plan.allocations.size());
        ficha = 900;
        for (const ExtraAllocation& extra : extraAllocations())
            m_plan.allocations.push_back({++ficha, extra.action, QString(), u"S"_s, extra.balco, extra.binding, 0, 0, 0});
    }

    int allocationOf(const QString& balco, const Binding& binding) const
    {
        for (int i = m_budgetary; i < static_cast<int>(m_plan.allocations.size()); ++i)
            if (m_plan.allocations[i].balco == balco && m_plan.allocations[i].binding == binding)
                return i;
        return -1;
    }

    Commitment& commit(int allocation, const QDate& date, std::int64_t cents, const QString& tpem)
    {
        Commitment commitment;
        commitment.pkemp = ++m_lastPkemp;
        commitment.nempg = ++m_lastNempg;
        commitment.allocation = allocation;
        commitment.codif = 13 + m_random.below(creditorCount() - 12);
        commitment.date = date;
        commitment.cents = cents;
        commitment.tpem = tpem;
        m_plan.allocations[allocation].committedCents += cents;
        m_rows += RowsPerCommitment;
        m_plan.commitments.push_back(commitment);
        return m_plan.commitments.back();
    }

    // Splits what is left of a commitment into parts, each liquidated and paid later
    // (or not, for what is still owed at the end of the year).
    void planParts(Commitment& commitment, int partCount, int unliquidatedPercent, int unpaidPercent)
    {
        const std::int64_t net = commitment.cents - commitment.annulledCents;
        QDate previous = commitment.date;
        std::int64_t left = net;
        for (int j = 1; j <= partCount; ++j) {
            CommitmentPart part;
            part.numsub = partCount == 1 ? 0 : j;
            part.cents = j == partCount ? left : net / partCount;
            left -= part.cents;
            const QDate liquidation = previous.addDays(m_random.between(3, 25));
            if (liquidation <= lastDay() && !m_random.chance(unliquidatedPercent)) {
                part.liquidated = liquidation;
                previous = liquidation;
                const QDate payment = liquidation.addDays(m_random.between(0, 12));
                if (payment <= lastDay() && !m_random.chance(unpaidPercent)) {
                    part.paid = payment;
                    m_rows += RowsPerPayment;
                }
            }
            commitment.parts.push_back(part);
        }
    }

    // Restos a pagar: commitments of earlier years, taken up on 1 January and paid in
    // the first half of the year; one stays unpaid.
    void planRestosAPagar()
    {
        for (const ExtraAllocation& extra : extraAllocations()) {
            if (!extra.balco.startsWith(u"3211"_s))
                continue;
            const int allocation = allocationOf(extra.balco, extra.binding);
            for (int i = 0; i < 3; ++i) {
                Commitment& restos = commit(allocation, day(0), m_random.between(800'00, 20'000'00), u"OR"_s);
                restos.nempg = 2000 + restos.pkemp;  // numbered in the year of origin
                restos.restosAPagar = true;
                CommitmentPart part{0, restos.cents, day(0), QDate(), 0};
                if (restos.pkemp != 1) {
                    part.paid = day(m_random.between(5, 180));
                    m_rows += RowsPerPayment;
                }
                restos.parts.push_back(part);
            }
        }
        m_lastNempg = 0;  // the year's own numbering starts after them
    }

    // Appropriation reserves ("RD" commitments): never liquidated nor paid, each reduced
    // once by a child entry. Also reserves in RESERVA that later commitments draw on.
    void planReserves()
    {
        for (int i = 0; i < 4; ++i) {
            Commitment& reserve = commit(i * 5 % m_budgetary, day(30 + 60 * i), m_random.between(2'000'00, 9'000'00), u"RD"_s);
            reserve.annulledCents = percentOf(reserve.cents, 25);
            reserve.annulled = reserve.date.addDays(20);
            m_rows += RowsPerAnnulment;
        }
        for (int i = 0; i < 6; ++i)
            m_plan.reserves.push_back({i + 1, (i * 7 + 3) % m_budgetary, day(20 + 50 * i), m_random.between(20'000'00, 60'000'00)});
    }

    // Advances (diárias, supplies): commitments of type "AD" paid to servants; their
    // accounting lives in DESPESAD / DESPESADDOC.
    void planAdvances()
    {
        for (int a = 0; a < m_budgetary && m_advances < 6; ++a) {
            if (!m_plan.allocations[a].catec.startsWith(u"3.3.90.14"_s) && !m_plan.allocations[a].catec.startsWith(u"3.3.90.30"_s))
                continue;
            Commitment& advance = commit(a, day(40 + 45 * m_advances), m_random.between(300'00, 2'500'00), u"AD"_s);
            advance.codif = 8 + m_advances % 2;
            planParts(advance, 1, 0, 0);
            ++m_advances;
        }
    }

    // One ordinary commitment with the revenue that funds it (with a margin: the union
    // and state shares lose a fifth to the education fund).
    void planCycle()
    {
        const bool extraBudget = m_random.chance(4);
        const int allocation = extraBudget ? allocationOf(u"323601"_s, m_random.chance(50) ? bindings()[0] : bindings()[2])
                                           : m_random.below(m_budgetary);
        const QDate date = day(static_cast<int>(m_random.between(1, 340)));
        const Allocation& target = m_plan.allocations[allocation];
        const std::int64_t cents = commitmentAmount(m_random, target.catec);
        planRevenue(target.binding, std::max(day(1), date.addDays(-m_random.between(0, 10))),
                    percentOf(cents, m_random.between(115, 135)));

        const int kind = m_random.below(100);
        const QString tpem = kind < 65 ? u"OR"_s : kind < 85 ? u"GL"_s : u"ES"_s;
        Commitment& commitment = commit(allocation, date, cents, tpem);
        if (m_random.chance(6)) {
            commitment.annulledCents = percentOf(cents, m_random.between(10, 40));
            commitment.annulled = clampToYear(date.addDays(m_random.between(3, 25)));
            m_rows += RowsPerAnnulment;
        }
        if (cents >= 8'000'00)
            commitment.tender = m_random.below(static_cast<int>(tenderModalities().size()));
        else if (m_random.chance(30))
            commitment.tender = tenderModalities().indexOf(u"DISPENSA"_s);
        if (!extraBudget && m_random.chance(4))
            attachToReserve(commitment);
        planParts(commitment, tpem == u"OR"_s ? 1 : static_cast<int>(m_random.between(2, 4)), 7, 6);
    }

    void attachToReserve(Commitment& commitment)
    {
        for (const Reserve& reserve : m_plan.reserves)
            if (reserve.allocation == commitment.allocation && reserve.date < commitment.date) {
                commitment.reserve = reserve.numres;
                return;
            }
    }

    // Revenue of a binding: spread over its lines by their shares. Union and state
    // shares of the prefecture's own revenue lose 20% to the education fund, posted as
    // a deduction the same day.
    void planRevenue(const Binding& binding, const QDate& date, std::int64_t cents)
    {
        int totalShare = 0;
        for (const RevenueLine& line : revenueLines())
            if (line.binding == binding)
                totalShare += line.share;
        int pick = m_random.below(std::max(totalShare, 1));
        for (int i = 0; i < static_cast<int>(revenueLines().size()); ++i) {
            const RevenueLine& line = revenueLines()[i];
            if (!(line.binding == binding) || line.share == 0)
                continue;
            if (pick >= line.share) {
                pick -= line.share;
                continue;
            }
            m_plan.revenue.push_back({i, date, cents});
            m_rows += RowsPerRevenue;
            const int deduction = deductionLine(line);
            if (deduction >= 0) {
                m_plan.revenue.push_back({deduction, date, -percentOf(cents, 20)});
                m_rows += RowsPerDeduction;
            }
            return;
        }
    }

    static int deductionLine(const RevenueLine& line)
    {
        if (!(line.binding == bindings()[0]))
            return -1;
        const QString deducted = u"97"_s + line.codre.mid(2);
        for (int i = 0; i < static_cast<int>(revenueLines().size()); ++i)
            if (revenueLines()[i].codre == deducted)
                return i;
        return -1;
    }

    // Payments of the same day and binding go into one order, up to three each. Orders
    // of the last two days of the year are issued but not yet paid; the first order of
    // March is apportioned one real short of its cheques.
    void planOrders()
    {
        struct Pending {
            QDate date;
            Binding binding;
            int commitment, part;
        };
        std::vector<Pending> pending;
        for (int c = 0; c < static_cast<int>(m_plan.commitments.size()); ++c) {
            const Commitment& commitment = m_plan.commitments[c];
            for (int p = 0; p < static_cast<int>(commitment.parts.size()); ++p)
                if (commitment.parts[p].paid.isValid())
                    pending.push_back({commitment.parts[p].paid, m_plan.allocations[commitment.allocation].binding, c, p});
        }
        std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
            return std::tie(a.date, a.binding.group, a.binding.code) < std::tie(b.date, b.binding.group, b.binding.code);
        });
        bool outOfStepPlaced = false;
        int itemsInOrder = 0;
        for (const Pending& payment : pending) {
            const bool sameOrder = !m_plan.orders.empty() && m_plan.orders.back().date == payment.date
                                   && m_plan.orders.back().binding == payment.binding && itemsInOrder < 3;
            if (!sameOrder) {
                PaymentOrder order;
                order.ordpg = static_cast<int>(m_plan.orders.size()) + 1;
                order.date = payment.date;
                order.binding = payment.binding;
                order.paid = payment.date < lastDay().addDays(-1);
                order.splitAcrossAccounts = payment.binding == bindings()[0] && m_random.chance(10);
                order.outOfStep = !outOfStepPlaced && order.paid && payment.date.month() >= 3;
                outOfStepPlaced = outOfStepPlaced || order.outOfStep;
                m_plan.orders.push_back(order);
                itemsInOrder = 0;
            }
            ++itemsInOrder;
            CommitmentPart& part = m_plan.commitments[payment.commitment].parts[payment.part];
            part.order = m_plan.orders.back().ordpg;
            if (!m_plan.orders.back().paid)
                part.paid = QDate();
        }
    }

    // The year's decrees: supplements from the financial surplus, a reallocation between
    // allocations, excess collection, tied resources of the agreement, a credit operation
    // and a cancellation. Supplements are 15% of what the allocation commits.
    void planAlterations()
    {
        const QString remanejamento = u"Remanejamento de dotações entre elementos da mesma ação"_s;
        m_plan.decrees = {
            {101, QDate(m_plan.year, 3, 10), u"Abre crédito adicional suplementar por superávit financeiro"_s},
            {102, QDate(m_plan.year, 5, 12), remanejamento},
            {103, QDate(m_plan.year, 7, 8), u"Abre crédito suplementar por excesso de arrecadação"_s},
            {104, QDate(m_plan.year, 8, 14), u"Abre crédito suplementar com recursos do convênio"_s},
            {105, QDate(m_plan.year, 9, 20), u"Abre crédito suplementar por operação de crédito"_s},
            {106, QDate(m_plan.year, 10, 16), u"Abre crédito suplementar por anulação de dotações"_s},
        };
        const int works = findAllocation(u"4.4.90.51"_s);
        const std::vector<std::pair<int, int>> supplements = {  // decree index, allocation
            {0, 0}, {0, 3}, {0, 12}, {1, 1}, {2, 6}, {3, works}, {4, works}, {5, 9}};
        for (const auto& [decree, allocation] : supplements) {
            const int kind = std::vector<int>{3, 1, 2, 2, 4, 9}[decree];
            addAlteration(decree, allocation, kind, percentOf(m_plan.allocations[allocation].committedCents, 15) / 100 * 100);
        }
        // Reallocation and cancellation take from allocations that keep enough.
        addAlteration(1, 2, 1, -alterationOf(1, 1));
        addAlteration(5, 4, 9, -alterationOf(5, 9));
    }

    std::int64_t alterationOf(int decree, int allocation) const
    {
        for (const Alteration& alteration : m_plan.alterations)
            if (alteration.decree == m_plan.decrees[decree].number && alteration.allocation == allocation)
                return alteration.cents;
        return 0;
    }

    int findAllocation(const QString& element) const
    {
        for (int i = 0; i < m_budgetary; ++i)
            if (m_plan.allocations[i].catec.startsWith(element))
                return i;
        return 0;
    }

    void addAlteration(int decree, int allocation, int kind, std::int64_t cents)
    {
        if (cents == 0)
            return;
        m_plan.alterations.push_back({m_plan.decrees[decree].number, allocation, m_plan.decrees[decree].date, cents, kind});
        m_plan.allocations[allocation].alteredCents += cents;
    }

    // Monthly transfers of nine tenths of the local taxes collected through the
    // collection account to the general account, and one transfer of education money
    // into the fund (crossing the fund's boundary).
    void planTransfers()
    {
        std::int64_t localTaxes[13] = {};
        for (const RevenuePosting& posting : m_plan.revenue)
            if (revenueLines()[posting.line].codre.startsWith(u"111"_s))
                localTaxes[posting.date.month()] += posting.cents;
        for (int month = 1; month <= 12; ++month)
            m_plan.transfers.push_back({month, QDate(m_plan.year, month, 28), 3, 0,
                                        std::max<std::int64_t>(percentOf(localTaxes[month], 90), 1'000'00)});
        m_plan.transfers.push_back({13, QDate(m_plan.year, 5, 18), 2, 4, 5'000'00});
    }

    // The initial appropriation: what the allocation commits in the year plus a margin,
    // less what the decrees add, in whole thousands.
    void settleAppropriations()
    {
        for (Allocation& allocation : m_plan.allocations) {
            const std::int64_t needed = allocation.committedCents + percentOf(allocation.committedCents, 5) + 1'000'00
                                        - allocation.alteredCents;
            allocation.dotacCents = (needed + 99'999) / 100'000 * 100'000;
        }
    }

    DemoRandom m_random;
    std::int64_t m_targetRows;
    std::int64_t m_rows = 0;
    YearPlan m_plan;
    int m_budgetary = 0;
    int m_lastPkemp = 0;
    int m_lastNempg = 0;
    int m_advances = 0;
};

}  // namespace

const QStringList& tenderModalities()
{
    static const QStringList modalities = {u"PREGÃO PRESENCIAL"_s,   u"CONVITE"_s,         u"TOMADA DE PREÇOS"_s,
                                           u"CONCORRÊNCIA PÚBLICA"_s, u"DISPENSA"_s,        u"DISPENSA ART. 24"_s,
                                           u"INEXIGIBILIDADE"_s};
    return modalities;
}

YearPlan planYear(int year, std::int64_t ledgerRows)
{
    return Planner(year, ledgerRows).run();
}

}  // namespace kaldademo

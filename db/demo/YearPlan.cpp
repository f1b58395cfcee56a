#include "YearPlan.h"

#include "ChartCodes.h"
#include "DemoRandom.h"

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace kaldademo {
namespace {

// Ledger rows each planned thing produces in the writer (two per posting; a
// commitment, an annulment and a revenue posting post in the budget, the financial
// and the variations systems).
constexpr int RowsPerCommitment = 6;
constexpr int RowsPerAnnulment = 6;
constexpr int RowsPerPayment = 2;
constexpr int RowsPerRevenue = 6;
constexpr int RowsPerDeduction = 6;
// Revenue is collected for about half of the commitments, in larger amounts.
constexpr int RevenueChance = 55;

// Amounts an element is committed for, in cents.
struct ElementRange {
    QString prefix;
    std::int64_t low, high;
};
const std::vector<ElementRange> ElementRanges = {
    {u"3.1.90.11"_s, 5'000'00, 60'000'00},   {u"3.1.90.13"_s, 1'000'00, 15'000'00},
    {u"3.1.90.01"_s, 5'000'00, 40'000'00},   {u"3.1.90.03"_s, 3'000'00, 20'000'00},
    {u"3.1.90.04"_s, 2'000'00, 30'000'00},   {u"3.2.90.21"_s, 10'000'00, 80'000'00},
    {u"3.3.90.14"_s, 100'00, 1'500'00},      {u"3.3.90.30"_s, 200'00, 12'000'00},
    {u"3.3.90.39"_s, 500'00, 25'000'00},     {u"3.3.50.43"_s, 5'000'00, 50'000'00},
    {u"4.4.90.51"_s, 20'000'00, 150'000'00}, {u"4.4.90.52"_s, 1'000'00, 30'000'00},
    {u"4.4.90.61"_s, 50'000'00, 300'000'00}, {u"4.6.90.71"_s, 20'000'00, 100'000'00},
};

std::int64_t commitmentAmount(DemoRandom& random, const QString& catec)
{
    for (const ElementRange& range : ElementRanges)
        if (catec.startsWith(range.prefix))
            return random.between(range.low, range.high);
    return random.between(500'00, 8'000'00);  // other elements, extra-budgetary contributions
}

std::int64_t percentOf(std::int64_t cents, std::int64_t percent)
{
    return cents * percent / 100;
}

std::int64_t upToThousands(std::int64_t cents)
{
    return (cents + 99'999) / 100'000 * 100'000;
}

class Planner {
public:
    Planner(const Municipality& municipality, std::int64_t ledgerRows)
        : m_m(municipality), m_random(static_cast<std::uint64_t>(municipality.year()) * 7919u + 17u
                                      + static_cast<std::uint64_t>(municipality.porte()) * 1'000'003u),
          m_targetRows(ledgerRows)
    {
        m_plan.year = municipality.year();
        m_plan.netPosition = std::vector<NetPosition>{NetPosition::Even, NetPosition::Uncovered,
                                                      NetPosition::NetAssets}[municipality.year() % 3];
        indexRevenueLines();
    }

    YearPlan run()
    {
        planAllocations();
        planRestosAPagar();
        planReserves();
        planReserveCommitments();
        planAdvances();
        while (m_rows < m_targetRows)
            planCycle();
        planOrders();
        planAlterations();
        planTransfers();
        settleAppropriations();
        planForecast();
        return std::move(m_plan);
    }

private:
    QDate day(int dayOfYear) const { return QDate(m_plan.year, 1, 1).addDays(dayOfYear); }
    QDate lastDay() const { return QDate(m_plan.year, 12, 31); }
    QDate clampToYear(const QDate& date) const { return std::min(date, lastDay()); }
    int pick(const std::vector<int>& items) { return items[m_random.below(static_cast<int>(items.size()))]; }

    // The lines each binding collects through, and the deduction of each line.
    void indexRevenueLines()
    {
        const std::vector<RevenueLine>& lines = m_m.revenueLines();
        m_deductionOf.assign(lines.size(), -1);
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            if (lines[i].deducts >= 0)
                m_deductionOf[lines[i].deducts] = i;
            else if (lines[i].share > 0)
                m_linesOf[key(lines[i].binding)].push_back(i);
        }
    }
    static QString key(const Binding& binding) { return binding.group + binding.code; }

    void planAllocations()
    {
        const std::vector<Action>& actions = m_m.actions();
        int ficha = 0;
        for (int a = 0; a < static_cast<int>(actions.size()); ++a)
            for (const QString& element : actions[a].elements) {
                if (a == m_m.contingencyAction())
                    m_contingency = static_cast<int>(m_plan.allocations.size());
                else
                    m_spendable.push_back(static_cast<int>(m_plan.allocations.size()));
                m_plan.allocations.push_back(
                    {++ficha, a, element, u"N"_s, chart::Payables, actions[a].binding, 0, 0, 0});
            }
        m_budgetary = static_cast<int>(m_plan.allocations.size());
        ficha = (ficha / 1000 + 1) * 1000;
        for (const ExtraAllocation& extra : m_m.extraAllocations()) {
            if (extra.balco.startsWith(u"3236"_s))
                m_withholdings.push_back(static_cast<int>(m_plan.allocations.size()));
            m_plan.allocations.push_back(
                {++ficha, extra.action, QString(), u"S"_s, extra.balco, extra.binding, 0, 0, 0});
        }
    }

    Commitment& commit(int allocation, const QDate& date, std::int64_t cents, const QString& tpem)
    {
        Commitment commitment;
        commitment.pkemp = ++m_lastPkemp;
        commitment.nempg = ++m_lastNempg;
        commitment.allocation = allocation;
        commitment.binding = m_plan.allocations[allocation].binding;
        commitment.codif = 13 + m_random.below(m_m.creditorCount() - 12);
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
        const std::int64_t net = commitment.cents - commitment.annulledCents();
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

    // Restos a pagar: commitments of earlier years taken up on 1 January. The processed
    // ones were liquidated then and are paid in the year (one stays unpaid); the
    // unprocessed ones are liquidated first, a few are cancelled.
    void planRestosAPagar()
    {
        const int perAllocation = breadth(m_m.porte()).restosPerAllocation;
        for (int a = m_budgetary; a < static_cast<int>(m_plan.allocations.size()); ++a) {
            const QString& balco = m_plan.allocations[a].balco;
            if (!balco.startsWith(u"3211"_s))
                continue;
            const bool processed = balco == chart::RestosProcessed;
            for (int i = 0; i < perAllocation; ++i) {
                Commitment& restos = commit(a, day(0), m_random.between(800'00, 20'000'00), u"OR"_s);
                restos.nempg =
                    (m_plan.year - 1 - i % 3) % 100 * 100'000 + restos.pkemp;  // numbered in the year of origin
                restos.restosAPagar = true;
                if (!processed && m_random.chance(10)) {
                    restos.annulments.push_back({day(static_cast<int>(m_random.between(60, 300))), restos.cents});
                    continue;
                }
                CommitmentPart part{0, restos.cents, day(0), QDate(), 0};
                if (!processed)
                    part.liquidated = day(static_cast<int>(m_random.between(10, 200)));
                if (restos.pkemp != 1 && !m_random.chance(10)) {
                    part.paid = part.liquidated.addDays(m_random.between(5, 60));
                    m_rows += RowsPerPayment;
                }
                restos.parts.push_back(part);
            }
        }
        m_lastNempg = 0;  // the year's own numbering starts after them
    }

    // Appropriation reserves (RESERVA) that later commitments draw on.
    void planReserves()
    {
        const int count = std::max(6, static_cast<int>(m_spendable.size()) / 30);
        for (int i = 0; i < count; ++i) {
            const int allocation = m_spendable[(i * 11 + 5) % m_spendable.size()];
            const Reserve reserve{i + 1, allocation, day((20 + 50 * i) % 330), m_random.between(20'000'00, 60'000'00)};
            m_plan.reserves.push_back(reserve);
            m_reserveOf[allocation] = i;
            m_reserveLeft.push_back(reserve.cents);
        }
    }

    // Reserve commitments ("RD"): never liquidated nor paid; a quarter is released some
    // days later, the rest on 31 December, when unused reserves lapse. The first one is
    // made and reduced in March.
    void planReserveCommitments()
    {
        const int count = std::max(4, static_cast<int>(m_spendable.size()) / 40);
        for (int i = 0; i < count; ++i) {
            const QDate date = i == 0 ? QDate(m_plan.year, 3, 10) : day((37 * i) % 330 + 1);
            Commitment& reserve = commit(m_spendable[(i * 7 + 3) % m_spendable.size()], date,
                                         m_random.between(2'000'00, 9'000'00), u"RD"_s);
            const std::int64_t quarter = percentOf(reserve.cents, 25);
            reserve.annulments.push_back({std::min(date.addDays(15), lastDay().addDays(-1)), quarter});
            reserve.annulments.push_back({lastDay(), reserve.cents - quarter});
            m_rows -= RowsPerCommitment;  // reserves post nothing
        }
    }

    // Advances (diárias, supplies): commitments of type "AD" paid to servants; their
    // accounting lives in DESPESAD / DESPESADDOC.
    void planAdvances()
    {
        int advances = 0;
        for (const int a : m_spendable) {
            if (advances == 6)
                break;
            const QString& catec = m_plan.allocations[a].catec;
            if (!catec.startsWith(u"3.3.90.14"_s) && !catec.startsWith(u"3.3.90.30"_s))
                continue;
            Commitment& advance = commit(a, day(40 + 45 * advances), m_random.between(300'00, 2'500'00), u"AD"_s);
            advance.codif = 8 + advances % 2;
            planParts(advance, 1, 0, 0);
            ++advances;
        }
    }

    // One ordinary commitment, most often with the revenue that funds it (with a margin:
    // the union and state shares lose a fifth to the education fund). Part of the
    // estimated and global commitments are made in January for the whole year, so the
    // first months close with a deficit that the year's revenue makes up.
    void planCycle()
    {
        const bool extraBudget = m_random.chance(4) && !m_withholdings.empty();
        const int allocation = extraBudget ? pick(m_withholdings) : pick(m_spendable);
        const QDate date = day(static_cast<int>(m_random.between(1, 340)));
        const Allocation& target = m_plan.allocations[allocation];
        const std::int64_t cents = commitmentAmount(m_random, target.catec);
        if (m_random.chance(RevenueChance))
            planRevenue(target.binding, std::max(day(1), date.addDays(-m_random.between(0, 10))),
                        percentOf(cents, m_random.between(115, 135)) * 100 / RevenueChance);

        const int kind = m_random.below(100);
        const QString tpem = kind < 65 ? u"OR"_s : kind < 85 ? u"GL"_s : u"ES"_s;
        const QDate committed =
            tpem != u"OR"_s && m_random.chance(40) ? day(static_cast<int>(m_random.between(1, 25))) : date;
        Commitment& commitment = commit(allocation, committed, cents, tpem);
        if (m_random.chance(6)) {
            commitment.annulments.push_back(
                {clampToYear(committed.addDays(m_random.between(3, 25))), percentOf(cents, m_random.between(10, 40))});
            m_rows += RowsPerAnnulment;
        }
        if (cents >= 8'000'00)
            commitment.tender = m_random.below(static_cast<int>(tenderModalities().size()));
        else if (m_random.chance(30))
            commitment.tender = static_cast<int>(tenderModalities().indexOf(u"DISPENSA"_s));
        if (!extraBudget) {
            attachToReserve(commitment);
            if (m_random.chance(5))
                commitment.binding = otherResourceOfUnit(commitment.binding);
        }
        planParts(commitment, tpem == u"OR"_s ? 1 : static_cast<int>(m_random.between(2, 4)), 7, 6);
    }

    // Another binding of the same managing unit that has money in the bank: a
    // commitment may spend a resource other than its allocation's.
    Binding otherResourceOfUnit(const Binding& binding)
    {
        std::vector<Binding> others;
        for (const BindingInfo& info : m_m.bindings())
            if (info.binding.group == binding.group && !(info.binding == binding) && info.tipo != u"RP"_s)
                others.push_back(info.binding);
        return others.empty() ? binding : others[m_random.below(static_cast<int>(others.size()))];
    }

    void attachToReserve(Commitment& commitment)
    {
        const auto found = m_reserveOf.find(commitment.allocation);
        if (found == m_reserveOf.end())
            return;
        const Reserve& reserve = m_plan.reserves[found->second];
        if (reserve.date < commitment.date && m_reserveLeft[found->second] >= commitment.cents && m_random.chance(40)) {
            commitment.reserve = reserve.numres;
            m_reserveLeft[found->second] -= commitment.cents;
        }
    }

    // Revenue of a binding: one of its lines, by their shares. The union and state
    // shares of the prefecture's own revenue lose 20% to the education fund, posted as
    // a deduction the same day. Local taxes come in through the collection accounts.
    void planRevenue(const Binding& binding, const QDate& date, std::int64_t cents)
    {
        const auto found = m_linesOf.find(key(binding));
        if (found == m_linesOf.end())
            return;
        const std::vector<RevenueLine>& lines = m_m.revenueLines();
        int total = 0;
        for (const int i : found->second)
            total += lines[i].share;
        int draw = m_random.below(total);
        for (const int i : found->second) {
            if (draw >= lines[i].share) {
                draw -= lines[i].share;
                continue;
            }
            const bool localTax = lines[i].codre.startsWith(u"111"_s) && !m_m.collectionAccounts().empty();
            const int account = localTax ? pick(m_m.collectionAccounts()) : m_m.mainAccount(binding);
            m_plan.revenue.push_back({i, date, cents, account});
            m_rows += RowsPerRevenue;
            if (m_deductionOf[i] >= 0) {
                m_plan.revenue.push_back({m_deductionOf[i], date, -percentOf(cents, 20), account});
                m_rows += RowsPerDeduction;
            }
            return;
        }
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
                    pending.push_back({commitment.parts[p].paid, commitment.binding, c, p});
        }
        std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
            return std::tie(a.date, a.binding.group, a.binding.code)
                < std::tie(b.date, b.binding.group, b.binding.code);
        });
        bool outOfStepPlaced = false;
        int itemsInOrder = 0;
        const bool canSplit = !m_m.collectionAccounts().empty();
        for (const Pending& payment : pending) {
            const bool sameOrder = !m_plan.orders.empty() && m_plan.orders.back().date == payment.date
                && m_plan.orders.back().binding == payment.binding && itemsInOrder < 3;
            if (!sameOrder) {
                PaymentOrder order;
                order.ordpg = static_cast<int>(m_plan.orders.size()) + 1;
                order.date = payment.date;
                order.binding = payment.binding;
                order.paid = payment.date < lastDay().addDays(-1);
                order.splitAcrossAccounts = canSplit && payment.binding == m_m.own() && m_random.chance(10);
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

    // The year's decrees, one or two a month: supplements from the financial surplus,
    // excess collection, credit operations, and reallocations and cancellations, which
    // take from another allocation of the same binding what they give. A supplement is
    // 15% of what the allocation commits.
    void planAlterations()
    {
        const int decrees = m_m.porte() == Porte::Pequeno ? 6 : m_m.porte() == Porte::Medio ? 18 : 48;
        const int perDecree = m_m.porte() == Porte::Pequeno ? 2 : m_m.porte() == Porte::Medio ? 4 : 8;
        const std::vector<int> kinds = {3, 1, 2, 4, 9, 5, 2};
        for (int d = 0; d < decrees; ++d) {
            const int kind = kinds[d % kinds.size()];
            const bool reallocation = kind == 1 && d % 14 == 1;
            const QString history = reallocation ? u"Remanejamento de dotações entre elementos da mesma ação"_s
                : kind == 1 || kind == 9         ? u"Abre crédito suplementar por anulação de dotações"_s
                : kind == 2                      ? u"Abre crédito suplementar por excesso de arrecadação"_s
                : kind == 4                      ? u"Abre crédito suplementar por operação de crédito"_s
                                                 : u"Abre crédito adicional suplementar por superávit financeiro"_s;
            const Decree decree{101 + d, QDate(m_plan.year, 2 + d % 10, 5 + (d * 7) % 20), history};
            m_plan.decrees.push_back(decree);
            for (int i = 0; i < perDecree; ++i) {
                const int target = m_spendable[(d * 13 + i * 7) % m_spendable.size()];
                const std::int64_t cents = percentOf(m_plan.allocations[target].committedCents, 15) / 100 * 100;
                if (cents == 0)
                    continue;
                addAlteration(decree, target, kind, cents);
                if (kind == 1 || kind == 9)
                    addAlteration(decree, donorFor(target), kind, -cents);
            }
        }
    }

    // Another spending allocation of the same binding (the target itself when alone).
    int donorFor(int target) const
    {
        const Binding& binding = m_plan.allocations[target].binding;
        for (int step = 1; step < static_cast<int>(m_spendable.size()); ++step) {
            const int candidate =
                m_spendable[(std::find(m_spendable.begin(), m_spendable.end(), target) - m_spendable.begin() + step)
                            % m_spendable.size()];
            if (m_plan.allocations[candidate].binding == binding)
                return candidate;
        }
        return target;
    }

    void addAlteration(const Decree& decree, int allocation, int kind, std::int64_t cents)
    {
        m_plan.alterations.push_back({decree.number, allocation, decree.date, cents, kind});
        m_plan.allocations[allocation].alteredCents += cents;
    }

    // Monthly transfers of nine tenths of the local taxes collected through each
    // collection account to the general account; quarterly investments of each
    // binding's spare money; one transfer of education money into the fund (crossing
    // the fund's boundary).
    void planTransfers()
    {
        const std::vector<BankAccount>& accounts = m_m.bankAccounts();
        std::map<std::pair<int, int>, std::int64_t> collected;  // account, month
        for (const RevenuePosting& posting : m_plan.revenue)
            if (m_m.revenueLines()[posting.line].codre.startsWith(u"111"_s))
                collected[{posting.account, posting.date.month()}] += posting.cents;
        const int general = m_m.mainAccount(m_m.own());
        int ntransf = 0;
        for (int month = 1; month <= 12; ++month)
            for (const int account : m_m.collectionAccounts())
                m_plan.transfers.push_back(
                    {++ntransf, QDate(m_plan.year, month, 28), account, general,
                     std::max<std::int64_t>(percentOf(collected[{account, month}], 90), 1'000'00)});
        for (int a = 0; a + 1 < static_cast<int>(accounts.size()); ++a) {
            if (a != m_m.mainAccount(accounts[a].binding) || !(accounts[a + 1].binding == accounts[a].binding))
                continue;
            for (int month = 3; month <= 12; month += 3)
                m_plan.transfers.push_back(
                    {++ntransf, QDate(m_plan.year, month, 10), a, a + 1, percentOf(accounts[a].openingCents, 10)});
        }
        m_plan.transfers.push_back({++ntransf, QDate(m_plan.year, 5, 18), m_m.mainAccount({u"003"_s, u"001"_s}),
                                    m_m.mainAccount({u"003"_s, u"060"_s}), 5'000'00});
    }

    // The initial appropriation: what the allocation commits and reserves in the year
    // plus a margin, less what the decrees add, in whole thousands.
    void settleAppropriations()
    {
        std::vector<std::int64_t> reserved(m_plan.allocations.size(), 0);
        for (const Reserve& reserve : m_plan.reserves)
            reserved[reserve.allocation] += reserve.cents;
        for (int a = 0; a < m_budgetary; ++a) {
            Allocation& allocation = m_plan.allocations[a];
            const std::int64_t needed = allocation.committedCents + reserved[a]
                + percentOf(allocation.committedCents, 5) + 1'000'00 - allocation.alteredCents;
            allocation.dotacCents = a == m_contingency ? 0 : upToThousands(needed);
        }
    }

    // The revenue forecast: a little above what each line collects, in whole thousands;
    // a deduction a fifth of its line's. The budget is balanced: the contingency reserve
    // takes what the forecast exceeds the appropriations by, and the first own revenue
    // line what it falls short of them.
    void planForecast()
    {
        const std::vector<RevenueLine>& lines = m_m.revenueLines();
        std::vector<std::int64_t> collected(lines.size(), 0);
        for (const RevenuePosting& posting : m_plan.revenue)
            collected[posting.line] += posting.cents;
        std::vector<std::int64_t>& forecast = m_plan.forecastCents;
        forecast.assign(lines.size(), 0);
        for (int i = 0; i < static_cast<int>(lines.size()); ++i)
            if (lines[i].deducts < 0)
                forecast[i] = std::max<std::int64_t>(upToThousands(percentOf(collected[i], 101 + i % 7)), 1'000'00);
        std::int64_t appropriated = 0;
        for (int a = 0; a < m_budgetary; ++a)
            appropriated += m_plan.allocations[a].dotacCents;
        std::int64_t forecastTotal = 0;
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            if (lines[i].deducts >= 0)
                forecast[i] = -percentOf(forecast[lines[i].deducts], 20);
            forecastTotal += forecast[i];
        }
        if (forecastTotal >= appropriated)
            m_plan.allocations[m_contingency].dotacCents = forecastTotal - appropriated;
        else
            forecast[0] += appropriated - forecastTotal;
    }

    const Municipality& m_m;
    DemoRandom m_random;
    std::int64_t m_targetRows;
    std::int64_t m_rows = 0;
    YearPlan m_plan;
    int m_budgetary = 0;
    int m_contingency = 0;
    std::vector<int> m_spendable;
    std::vector<int> m_withholdings;
    std::map<QString, std::vector<int>> m_linesOf;
    std::vector<int> m_deductionOf;
    std::map<int, int> m_reserveOf;
    std::vector<std::int64_t> m_reserveLeft;
    int m_lastPkemp = 0;
    int m_lastNempg = 0;
};

}  // namespace

const QStringList& tenderModalities()
{
    // The texts as the accounting staff type them: "Dispensa" in any case, a dispensation
    // with its article, both kinds of auction.
    static const QStringList modalities = {u"PREGÃO PRESENCIAL"_s,    u"CONVITE"_s,  u"TOMADA DE PREÇOS"_s,
                                           u"CONCORRÊNCIA PÚBLICA"_s, u"DISPENSA"_s, u"DISPENSA ART. 24"_s,
                                           u"INEXIGIBILIDADE"_s,      u"Dispensa"_s, u"PREGÃO ELETRÔNICO"_s};
    return modalities;
}

YearPlan planYear(const Municipality& municipality, std::int64_t ledgerRows)
{
    return Planner(municipality, ledgerRows).run();
}

}  // namespace kaldademo

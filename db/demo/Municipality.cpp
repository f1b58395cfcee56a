/*
 * Builds a demo municipality for one porte and year: its bindings, bank accounts, organs, budget
 * units, actions, extra entries, revenue lines and chart of accounts. The constructor runs the
 * build steps in a fixed order because each step reads what earlier steps filled. Bank accounts
 * iterate the bindings, actions look bindings up by group, extras search the actions, and the
 * chart numbers accounts for the revenue lines, action elements and bank accounts. Each step seeds
 * its own DemoRandom from m_seed plus a fixed offset, and m_seed depends only on the porte. Sizes
 * come from m_breadth counts and from branches on m_porte.
 */
#include "Municipality.h"

#include "ChartCodes.h"
#include "DemoRandom.h"

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace kaldademo {
namespace {

// Managing units, in the order of their binding groups.
const std::vector<ManagingUnit> UnitRegister = {
    {1, u"PREFEITURA MUNICIPAL DE SÃO JOSÉ DO VALE"_s, u"ANTÔNIO CARLOS FERREIRA"_s, u"PREFEITO MUNICIPAL"_s,
     u"123.456.789-01"_s},
    {2, u"FUNDO MUNICIPAL DE SAÚDE"_s, u"MARIA APARECIDA DOS SANTOS"_s, u"SECRETÁRIA MUNICIPAL DE SAÚDE"_s,
     u"234.567.890-12"_s},
    {3, u"FUNDO MUNICIPAL DE EDUCAÇÃO"_s, u"JOSÉ ROBERTO LIMA"_s, u"SECRETÁRIO MUNICIPAL DE EDUCAÇÃO"_s,
     u"345.678.901-23"_s},
    {4, u"FUNDO MUNICIPAL DE ASSISTÊNCIA SOCIAL"_s, u"CLÁUDIA REGINA MOURA"_s, u"SECRETÁRIA DE ASSISTÊNCIA SOCIAL"_s,
     u"456.789.012-34"_s},
};

// Agreement objects, named in turn through nthName, so a ninth agreement reuses the first object
// with a " 2" suffix.
const QStringList AgreementObjects = {
    u"PAVIMENTAÇÃO URBANA"_s, u"DRENAGEM PLUVIAL"_s,  u"CONSTRUÇÃO DE CRECHE"_s, u"REFORMA DE UNIDADES DE SAÚDE"_s,
    u"ILUMINAÇÃO PÚBLICA"_s,  u"SANEAMENTO BÁSICO"_s, u"HABITAÇÃO POPULAR"_s,    u"QUADRA POLIESPORTIVA"_s,
};

// Bank and agency are chosen by account index modulo 3. buildChart later picks the bank's title
// prefix from this list's first entry and the code "104".
const QStringList Banks = {u"001"_s, u"104"_s, u"237"_s};
const QStringList Agencies = {u"1234-5"_s, u"0871"_s, u"2210-7"_s};
// Indexed by account kind, so m_breadth.accountsPerBinding must not exceed the three entries.
const QStringList AccountKinds = {u"MOVIMENTO"_s, u"APLICAÇÃO"_s, u"POUPANÇA"_s};

QString twoDigits(int number)
{
    // Pads on the left without truncating: 7 gives "07", while 123 stays "123".
    return QString::number(number).rightJustified(2, u'0');
}

QString threeDigits(int number)
{
    // 10 gives "010"; buildBindings uses this to turn a loop index into a binding code.
    return QString::number(number).rightJustified(3, u'0');
}

// A name from a list, numbered once the list runs out ("DRENAGEM PLUVIAL 2").
QString nthName(const QStringList& names, int index)
{
    // The list must not be empty, since the index is taken modulo its size. With the eight
    // agreement objects, index 1 gives "DRENAGEM PLUVIAL" and index 9 gives "DRENAGEM PLUVIAL 2",
    // because 9 / 8 + 1 = 2.
    const QString name = names[index % names.size()];
    return index < names.size() ? name : name + u' ' + QString::number(index / names.size() + 1);
}

}  // namespace

// The seed mixes in only the porte, so two municipalities of one porte but different years share
// their random draws.
Municipality::Municipality(Porte porte, int year)
    : m_porte(porte), m_year(year), m_breadth(breadth(porte)), m_seed(7u + static_cast<std::uint64_t>(porte) * 104729u)
{
    // Order matters: buildBankAccounts iterates m_bindings, buildExtras scans m_actions, and
    // buildChart needs the revenue lines, actions and bank accounts already built.
    buildBindings();
    buildBankAccounts();
    buildOrgansAndActions();
    buildExtras();
    buildRevenueLines();
    buildChart();
}

void Municipality::addBinding(const Binding& binding, const QString& nome, const QString& tipo)
{
    // Names are cut to 40 characters. Bindings keep insertion order, which fixes the order of bank
    // accounts and agreement revenue lines built from them.
    m_bindings.push_back({binding, nome.left(40), tipo});
}

void Municipality::buildBindings()
{
    // The year changes only the fund's name in binding and revenue titles; the codes stay the
    // same.
    const bool fundeb = m_year >= 2007;
    const QString fund = fundeb ? u"FUNDEB"_s : u"FUNDEF"_s;
    // A fourth managing unit, and the group 004 bindings, exist only when there are assistance
    // blocks. The first three or four register entries are copied.
    const int units = m_breadth.assistanceBlocks > 0 ? 4 : 3;
    m_managingUnits.assign(UnitRegister.begin(), UnitRegister.begin() + units);

    addBinding({u"001"_s, u"001"_s}, u"RECURSOS PRÓPRIOS"_s, u"R"_s);
    for (int k = 0; k < m_breadth.agreements; ++k) {
        // Agreement k gets binding 001 with code 010 + k, for example 001/012 for k = 2.
        const Binding binding{u"001"_s, threeDigits(10 + k)};
        const QString object = nthName(AgreementObjects, k);
        addBinding(binding, u"CONVÊNIO "_s + object, u"V"_s);
        // Agreement k is numbered 458 + 17k padded to four digits, with the year m_year - 1 - k %
        // 3. Its value in cents is 300,000.00 plus 150,000.00 times k % 5. For k = 1 this gives
        // "0475/" followed by m_year - 2, and 450,000.00. The last field is 4 + k % 4.
        m_agreements.push_back({binding, u"%1/%2"_s.arg(458 + 17 * k, 4, 10, QChar(u'0')).arg(m_year - 1 - k % 3),
                                u"CONVÊNIO "_s + object,
                                u"Execução do objeto do convênio: "_s + object.toLower() + u" no município"_s,
                                (300'000'00 + 150'000'00 * (k % 5)), QString::number(4 + k % 4)});
    }
    addBinding({u"002"_s, u"001"_s}, u"SAÚDE - RECURSOS PRÓPRIOS 15%"_s, u"R"_s);
    // SUS blocks take codes 002, 003 and so on. healthBlockNames() must hold at least healthBlocks
    // names.
    for (int k = 0; k < m_breadth.healthBlocks; ++k)
        addBinding({u"002"_s, threeDigits(2 + k)}, u"SUS - "_s + healthBlockNames()[k], u"V"_s);
    // The family health agreement is tied to binding 002/002, the code given to the first SUS
    // block.
    m_agreements.push_back({{u"002"_s, u"002"_s},
                            u"0102/%1"_s.arg(m_year),
                            u"PROGRAMA SAÚDE DA FAMÍLIA"_s,
                            u"Custeio das equipes de saúde da família"_s,
                            240'000'00,
                            u"5"_s});
    // Bindings of tipo "RP" get no bank account and are left out of bindingsOfGroup, so actions
    // never draw them.
    addBinding({u"002"_s, u"099"_s}, u"SAÚDE - RESTOS A PAGAR CANCELADOS"_s, u"RP"_s);
    addBinding({u"003"_s, u"001"_s}, u"EDUCAÇÃO - RECURSOS PRÓPRIOS 25%"_s, u"R"_s);
    // The codes 060 and 040 are matched literally by actionBinding, addAction, buildBankAccounts
    // and the fund revenue lines.
    addBinding({u"003"_s, u"060"_s}, fund + u" 60% - MAGISTÉRIO"_s, u"R"_s);
    addBinding({u"003"_s, u"040"_s}, fund + u" 40% - OUTRAS DESPESAS"_s, u"R"_s);
    // Education programs take codes 050 + k.
    for (int k = 0; k < m_breadth.educationPrograms; ++k)
        addBinding({u"003"_s, threeDigits(50 + k)}, educationProgramNames()[k], u"V"_s);
    if (units == 4) {
        addBinding({u"004"_s, u"001"_s}, u"ASSISTÊNCIA SOCIAL - RECURSOS PRÓPRIOS"_s, u"R"_s);
        for (int k = 0; k < m_breadth.assistanceBlocks; ++k)
            addBinding({u"004"_s, threeDigits(2 + k)}, u"FNAS - "_s + assistanceBlockNames()[k], u"V"_s);
    }
}

void Municipality::buildBankAccounts()
{
    // Offset 1 keeps these draws apart from the organ (100 + index) and action (1000 + count)
    // seeds.
    DemoRandom random(m_seed + 1);
    const auto addAccount = [&](const BindingInfo& info, const QString& recur, int kind, const QString& tipo) {
        const int i = static_cast<int>(m_bankAccounts.size());
        // Any binding with code 001 counts as own resources and hangs under 311; all others hang
        // under 312. buildChart replaces this parent code with a numbered child account.
        const bool free = info.binding.code == u"001"_s;
        BankAccount account;
        // The account number comes from the index, for example i = 3 gives "10111-3".
        account.conta = QString::number(10'000 + 37 * i) + u'-' + QString::number(i % 9);
        account.balco = free ? u"311"_s : u"312"_s;  // numbered with the chart
        account.recur = recur.left(30);
        account.banco = Banks[i % Banks.size()];
        account.agencia = Agencies[i % Agencies.size()];
        account.tipo = tipo;
        account.binding = info.binding;
        // The first kind draws a larger opening balance than the other kinds. The draw is in whole
        // units and is multiplied by 100 into cents.
        account.openingCents = kind == 0 ? random.between(40'000, 200'000) * 100 : random.between(5'000, 50'000) * 100;
        m_bankAccounts.push_back(account);
    };
    for (const BindingInfo& info : m_bindings) {
        if (info.tipo == u"RP"_s)
            continue;
        const Binding& b = info.binding;
        QString tipo;
        // The tipo depends on the group. Health gives SA. Education gives FU, FA or EA depending
        // on the fund code. Agreements give CE. Own and assistance bindings keep an empty tipo.
        if (b.group == u"002"_s)
            tipo = u"SA"_s;
        else if (b.group == u"003"_s)
            tipo = b.code == u"060"_s ? u"FU"_s : b.code == u"040"_s ? u"FA"_s : u"EA"_s;
        else if (b.group == u"001"_s && b.code != u"001"_s)
            tipo = u"CE"_s;
        // One account per kind, in AccountKinds order. The first account of each binding is
        // therefore the kind-0 account, which mainAccount returns.
        for (int kind = 0; kind < m_breadth.accountsPerBinding; ++kind)
            addAccount(info, info.nome.left(18) + u' ' + AccountKinds[kind], kind, tipo);
        // Collection accounts belong only to the own binding. Each records its index before being
        // pushed, so the index points at the account added next. All of them use kind 1's smaller
        // balance range.
        if (b == own())
            for (int k = 0; k < m_breadth.collectionAccounts; ++k) {
                m_collectionAccounts.push_back(static_cast<int>(m_bankAccounts.size()));
                addAccount(info, u"ARRECADAÇÃO "_s + QString::number(k + 1), 1, QString());
            }
    }
}

int Municipality::mainAccount(const Binding& binding) const
{
    // Returns the first account whose binding matches. It falls back to index 0 when nothing
    // matches, for example an "RP" binding.
    for (int i = 0; i < static_cast<int>(m_bankAccounts.size()); ++i)
        if (m_bankAccounts[i].binding == binding)
            return i;
    return 0;
}

std::vector<Binding> Municipality::bindingsOfGroup(const QString& group, const QString& firstCode) const
{
    std::vector<Binding> result;
    for (const BindingInfo& info : m_bindings)
        if (info.binding.group == group && info.binding.code >= firstCode && info.tipo != u"RP"_s)
            result.push_back(info.binding);
    return result;
}

void Municipality::buildOrgansAndActions()
{
    const std::vector<OrganKind>& kinds = executiveOrgans();
    // The count is capped by the number of executive organ kinds. Executive organs get poder "01"
    // with orgao 001, 002, and so on; the town council then gets poder "02" with orgao 001.
    const int organs = std::min<int>(m_breadth.organs, static_cast<int>(kinds.size()));
    for (int i = 0; i < organs; ++i)
        addOrgan(kinds[i], u"01"_s, threeDigits(i + 1), i);
    addOrgan(townCouncil(), u"02"_s, u"001"_s, organs);

    // The contingency reserve: one more activity of the first unit.
    const BudgetUnit& first = m_budgetUnits.front();
    m_projects.push_back({u"9999"_s, u"RESERVA DE CONTINGÊNCIA"_s});
    m_programmes.push_back({u"9999"_s, u"RESERVA DE CONTINGÊNCIA"_s});
    // The index is taken before the push, so it is the reserve action's own position. The reserve
    // is tied to the own binding and carries only ContingencyElement.
    m_contingencyAction = static_cast<int>(m_actions.size());
    m_actions.push_back({first.poder,
                         first.orgao,
                         first.unidade,
                         u"99"_s,
                         u"999"_s,
                         u"9999"_s,
                         u"9999"_s,
                         QString(),
                         own(),
                         QString(),
                         {ContingencyElement}});
}

void Municipality::addOrgan(const OrganKind& kind, const QString& poder, const QString& orgao, int organIndex)
{
    // Seeding by organ index keeps each organ's unit and action counts independent of the organs
    // before it.
    DemoRandom random(m_seed + 100 + static_cast<std::uint64_t>(organIndex));
    m_organs.push_back({poder, orgao, kind.nome});
    const int most = m_breadth.unitsPerOrgan;
    // The draw lies between half of the maximum, rounded up, and the maximum. For example, a
    // maximum of 5 gives 3 to 5.
    int units = static_cast<int>(random.between((most + 1) / 2, most));
    // actionBinding and addAction treat education unit index 2 as the fund unit, so it must exist.
    if (kind.area == Area::Education)
        units = std::max(units, 3);  // fundamental, infant, the fund
    for (int u = 0; u < units; ++u) {
        // The first unit's name depends on the area. Later units take names from unitNames
        // starting at index 0.
        const QString nome = u == 0 ? (kind.area == Area::Health          ? u"FUNDO MUNICIPAL DE SAÚDE"_s
                                           : kind.area == Area::Education ? u"ENSINO FUNDAMENTAL"_s
                                                                          : kind.nome)
                                    : nthName(unitNames(kind.area), u - 1);
        // Unit codes run "01", "02" and so on within each organ.
        const BudgetUnit unit{poder, orgao, twoDigits(u + 1), nome};
        m_budgetUnits.push_back(unit);
        const int mostActions = m_breadth.actionsPerUnit;
        int actions = static_cast<int>(random.between((mostActions + 1) / 2, mostActions));
        // The fund unit's even actions go to 060 and its odd actions to 040, so two actions cover
        // both shares.
        if (kind.area == Area::Education && u == 2)
            actions = std::max(actions, 2);  // both shares of the fund
        for (int a = 0; a < actions; ++a)
            addAction(kind, unit, u, a);
    }
}

Binding Municipality::actionBinding(const OrganKind& kind, int unitIndex, int actionIndex, bool project) const
{
    const auto pick = [&](const std::vector<Binding>& candidates, const Binding& fallback) {
        // Rotates through the candidates by unitIndex + actionIndex. For example, with three
        // candidates, unit 1 and action 1 take candidate 2. The fallback is used when the group
        // has no eligible binding.
        return candidates.empty() ? fallback : candidates[(unitIndex + actionIndex) % candidates.size()];
    };
    switch (kind.area) {
    case Area::Health:
        // The first action of the health organ's first unit is always tied to the health
        // own-resources binding.
        return unitIndex == 0 && actionIndex == 0
            ? Binding{u"002"_s, u"001"_s}
            : pick(bindingsOfGroup(u"002"_s, u"001"_s), Binding{u"002"_s, u"001"_s});
    case Area::Education:
        if (unitIndex == 2)
            return actionIndex % 2 == 0 ? Binding{u"003"_s, u"060"_s} : Binding{u"003"_s, u"040"_s};
        if (unitIndex >= 3)
            return pick(bindingsOfGroup(u"003"_s, u"050"_s), Binding{u"003"_s, u"001"_s});
        return {u"003"_s, u"001"_s};
    case Area::Assistance: return pick(bindingsOfGroup(u"004"_s, u"001"_s), own());
    // Only works projects draw agreement bindings (group 001 from code 010 on); works activities
    // stay on own resources.
    case Area::Works: return project ? pick(bindingsOfGroup(u"001"_s, u"010"_s), own()) : own();
    default: return own();
    }
}

void Municipality::addAction(const OrganKind& kind, const BudgetUnit& unit, int unitIndex, int actionIndex)
{
    // The seed is offset by the number of actions so far, so each action's draws depend on its
    // position in the run.
    DemoRandom random(m_seed + 1'000 + m_actions.size());
    // An action is a project if it is the first action of works, or the third action of any area
    // except legislative.
    const bool project =
        (kind.area == Area::Works && actionIndex == 0) || (actionIndex == 2 && kind.area != Area::Legislative);
    Action action;
    action.poder = unit.poder;
    action.orgao = unit.orgao;
    action.unidade = unit.unidade;
    action.funcao = kind.funcao;
    action.subfuncao = kind.subfuncoes[(unitIndex + actionIndex) % kind.subfuncoes.size()];
    action.binding = actionBinding(kind, unitIndex, actionIndex, project);
    // Council units use "00" in front of the unit; other units use the organ's last two digits.
    // For example, orgao 003 and unit 02 give "0302". Each unit adds its programme once, at its
    // first action.
    action.programa = (unit.poder == u"02"_s ? u"00"_s : unit.orgao.right(2)) + unit.unidade;
    if (actionIndex == 0)
        m_programmes.push_back({action.programa, (u"GESTÃO - "_s + unit.nome).left(60)});
    // m_projects grows by one per action, so numbers are unique across the run. Project codes
    // start with 1 and activity codes with 2, for example "2007".
    const int number = static_cast<int>(m_projects.size()) + 1;
    action.projativ = (project ? u"1"_s : u"2"_s) + QString::number(number).rightJustified(3, u'0');
    const QString what = project
        ? (kind.area == Area::Works ? u"OBRAS E INSTALAÇÕES"_s : u"AQUISIÇÃO DE EQUIPAMENTOS"_s)
        : nthName(activityNames(), actionIndex);
    m_projects.push_back({action.projativ, (what + u" - "_s + unit.nome).left(60)});

    QStringList pool = elementPool(kind.area);
    // Fund actions take their tipo from the share. The first two elements of the share's pool are
    // fixed, and only the rest of the pool is left for random picks.
    if (kind.area == Area::Education && unitIndex == 2) {
        const bool teaching = action.binding.code == u"060"_s;
        action.tipo = teaching ? u"FM"_s : u"FO"_s;
        action.inci = teaching ? u"I"_s : QString();
        pool = teaching ? fundTeachingElements() : fundOtherElements();
        action.elements = pool.mid(0, 2);  // the elements the fund's statements look for
        pool = pool.mid(2);
    } else {
        if (kind.area == Area::Health)
            action.tipo = u"SD"_s;
        else if (kind.area == Area::Education)
            action.tipo = unitIndex == 1 ? u"EI"_s : u"EF"_s;
        // Each non-fund unit's first action starts with these two 3.1 elements. buildExtras looks
        // for actions whose first element has that prefix.
        if (actionIndex == 0)
            action.elements = {u"3.1.90.11.00"_s, u"3.1.90.13.00"_s};
        if (project)
            action.elements << (kind.area == Area::Works ? u"4.4.90.51.00"_s : u"4.4.90.52.00"_s);
    }
    const int most = m_breadth.elementsPerAction;
    // Fixed elements count toward the wanted total, so no draws happen once they reach it. takeAt
    // removes each drawn element, and the loop also stops when the pool runs out.
    const int wanted = static_cast<int>(random.between((most + 1) / 2, most));
    while (action.elements.size() < wanted && !pool.isEmpty()) {
        const QString element = pool.takeAt(random.below(static_cast<int>(pool.size())));
        if (!action.elements.contains(element))
            action.elements << element;
    }
    m_actions.push_back(action);
}

void Municipality::buildExtras()
{
    // Restos a pagar of each unit's own resources, processed and not; the employer's
    // social security contributions of the own resources; further withholdings in
    // larger municipalities.
    const auto firstActionOf = [this](const Binding& binding) {
        // Matches on group only, not code, and takes the first action whose first element starts
        // with "3.1". It falls back to action 0 when nothing matches.
        for (int a = 0; a < static_cast<int>(m_actions.size()); ++a)
            if (m_actions[a].binding.group == binding.group && !m_actions[a].elements.isEmpty()
                && m_actions[a].elements.front().startsWith(u"3.1"_s))
                return a;
        return 0;
    };
    for (const ManagingUnit& unit : m_managingUnits) {
        // A managing unit's own binding is its empresa as three digits with code 001. For example,
        // empresa 2 gives 002/001.
        const Binding binding{threeDigits(unit.empresa), u"001"_s};
        for (const QString& balco : {chart::RestosProcessed, chart::RestosUnprocessed})
            m_extras.push_back({balco, firstActionOf(binding), binding});
    }
    // Only larger portes also carry processed restos for the 60% fund and the first SUS block.
    if (m_porte != Porte::Pequeno)
        for (const Binding& binding : {Binding{u"003"_s, u"060"_s}, Binding{u"002"_s, u"002"_s}})
            m_extras.push_back({chart::RestosProcessed, firstActionOf(binding), binding});
    // Employer contributions cover own resources of groups 001 to 003 only, even when a fourth
    // unit exists.
    for (const QString& group : {u"001"_s, u"002"_s, u"003"_s}) {
        const Binding binding{group, u"001"_s};
        m_extras.push_back({chart::EmployerContribution, firstActionOf(binding), binding});
    }
}

void Municipality::addRevenueLine(const QString& codre, const QString& nome, const Binding& binding,
                                  const QString& tipo, int share)
{
    // Inserting replaces any earlier name for the code. Deduction lines pass an empty name, and
    // revenueCodes later skips empty names.
    m_revenueNames.insert(codre, nome.left(60));
    // A deducts value of -1 marks an ordinary line; buildRevenueLines sets it to the deducted
    // line's index.
    m_revenueLines.push_back({codre, binding, tipo, share, -1});
}

void Municipality::buildRevenueLines()
{
    const QString fund = m_year >= 2007 ? u"FUNDEB"_s : u"FUNDEF"_s;
    // Fund headings are inserted after the generic names, so their fund-specific titles win for
    // these codes.
    for (const NamedCode& code : revenueCodeNames())
        m_revenueNames.insert(code.code, code.nome);
    m_revenueNames.insert(u"1724.01.00.00"_s, u"TRANSFERÊNCIAS DE RECURSOS DO "_s + fund);
    m_revenueNames.insert(u"1724.02.00.00"_s, u"COMPLEMENTAÇÃO DA UNIÃO AO "_s + fund);
    m_revenueNames.insert(u"1325.01.02.00"_s, u"REMUNERAÇÃO DE DEPÓSITOS DO "_s + fund);

    // The prefecture's own revenue, detailed at the sixth and seventh levels.
    const Binding& ownBinding = own();
    // A detail of 1 or less keeps every heading as a single line.
    const int detail = std::max(1, m_breadth.revenueDetail);
    const QStringList& suffixes = revenueDetailNames();
    for (const RevenueHeading& heading : ownRevenue()) {
        // The level is read from fixed positions in codes shaped like "1724.01.00.00". Characters
        // 8–9 non-zero mean level six, and characters 11–12 non-zero mean level seven.
        const bool levelSix = heading.codre.mid(8, 2) != u"00"_s;
        const bool levelSeven = heading.codre.mid(11, 2) != u"00"_s;
        // A heading left undivided becomes one line with ten times its share. A deducted heading
        // also gets a line whose code swaps the first two digits for 97, for example 1721.01.02.00
        // gives 9721.01.02.00. That line's deducts points back at the line just added.
        if (!heading.detailed || detail == 1 || levelSeven) {
            addRevenueLine(heading.codre, heading.nome, ownBinding, QString(), heading.share * 10);
            if (heading.deducted) {
                const int deducted = static_cast<int>(m_revenueLines.size()) - 1;
                addRevenueLine(u"97"_s + heading.codre.mid(2), QString(), ownBinding, QString(), 0);
                m_revenueLines.back().deducts = deducted;
            }
            continue;
        }
        // A level-five heading splits into detail sixth-level codes. It also splits at level seven
        // when the porte is Grande; a level-six heading always splits at level seven. The share is
        // divided over all parts. For example, share 3 with detail 4 gives 30 / 16 = 1 on Grande,
        // and 30 / 4 = 7 otherwise.
        const int sixth = levelSix ? 1 : detail;
        const int seventh = levelSix || m_porte == Porte::Grande ? detail : 1;
        const int share = std::max(1, heading.share * 10 / (sixth * seventh));
        for (int s = 1; s <= sixth; ++s) {
            // The sixth-level code keeps the first eight characters and then adds the part number
            // and ".00".
            const QString six = levelSix ? heading.codre : heading.codre.left(8) + twoDigits(s) + u".00"_s;
            const QString sixName =
                levelSix ? heading.nome : heading.nome.left(36) + u" - "_s + nthName(suffixes, s - 1);
            if (seventh == 1) {
                addRevenueLine(six, sixName, ownBinding, QString(), share);
                continue;
            }
            // When split further, the sixth-level code gets only a name; the lines themselves
            // carry seventh-level codes.
            m_revenueNames.insert(six, sixName.left(60));
            for (int v = 1; v <= seventh; ++v)
                addRevenueLine(six.left(11) + twoDigits(v), sixName.left(44) + u" - PARCELA "_s + QString::number(v),
                               ownBinding, QString(), share);
        }
    }

    const Binding healthOwn{u"002"_s, u"001"_s}, educationOwn{u"003"_s, u"001"_s};
    // The same two revenue codes appear once for each own binding, split 55/45. Several lines may
    // therefore share a codre and differ only by binding.
    for (const Binding& share : {healthOwn, educationOwn}) {
        addRevenueLine(u"1721.01.02.00"_s, m_revenueNames.value(u"1721.01.02.00"_s), share, QString(), 55);
        addRevenueLine(u"1722.01.01.00"_s, m_revenueNames.value(u"1722.01.01.00"_s), share, QString(), 45);
    }
    const Binding fund60{u"003"_s, u"060"_s}, fund40{u"003"_s, u"040"_s};
    // Each fund share's lines add up to 100: 92 and 8 for the 60% share, 85 and 15 for the 40%
    // share.
    addRevenueLine(u"1724.01.00.00"_s, m_revenueNames.value(u"1724.01.00.00"_s), fund60, u"FU"_s, 92);
    addRevenueLine(u"1325.01.02.00"_s, m_revenueNames.value(u"1325.01.02.00"_s), fund60, u"FU"_s, 8);
    addRevenueLine(u"1724.01.00.00"_s, m_revenueNames.value(u"1724.01.00.00"_s), fund40, u"FU"_s, 85);
    addRevenueLine(u"1724.02.00.00"_s, m_revenueNames.value(u"1724.02.00.00"_s), fund40, u"FU"_s, 15);
    for (const BindingInfo& info : m_bindings) {
        const Binding& b = info.binding;
        if (info.tipo != u"V"_s)
            continue;
        // The binding code is turned into a revenue subcode. SUS or FNAS code 003 gives 02,
        // program code 050 gives 01, and agreement code 010 gives 01. Agreements are split 40/60
        // between two revenue codes.
        const int k = b.code.toInt();
        if (b.group == u"002"_s)
            addRevenueLine(u"1721.33.%1.00"_s.arg(twoDigits(k - 1)), info.nome, b, QString(), 100);
        else if (b.group == u"003"_s)
            addRevenueLine(u"1721.35.%1.00"_s.arg(twoDigits(k - 49)), info.nome, b, QString(), 100);
        else if (b.group == u"004"_s)
            addRevenueLine(u"1721.34.%1.00"_s.arg(twoDigits(k - 1)), info.nome, b, QString(), 100);
        else {
            addRevenueLine(u"1761.01.%1.00"_s.arg(twoDigits(k - 9)), info.nome, b, QString(), 40);
            addRevenueLine(u"2471.01.%1.00"_s.arg(twoDigits(k - 9)), info.nome, b, QString(), 60);
        }
    }
    // Only a fourth managing unit adds this line for the assistance own binding.
    if (m_managingUnits.size() > 3)
        addRevenueLine(u"1721.01.02.00"_s, m_revenueNames.value(u"1721.01.02.00"_s), Binding{u"004"_s, u"001"_s},
                       QString(), 100);
}

std::vector<NamedCode> Municipality::revenueCodes() const
{
    // Copying into std::map sorts the result by code and drops entries with empty names, such as
    // the deduction codes.
    std::map<QString, QString> codes;
    for (auto it = m_revenueNames.cbegin(); it != m_revenueNames.cend(); ++it)
        if (!it.value().isEmpty())
            codes.emplace(it.key(), it.value());
    std::vector<NamedCode> result;
    for (const auto& [code, nome] : codes)
        result.push_back({code, nome});
    return result;
}

void Municipality::buildChart()
{
    using namespace chart;
    ChartOfAccounts& c = m_chart;
    // The fixed hierarchy comes first, because the addNext calls below attach numbered children to
    // these parent codes.
    const std::vector<Account> lines = {
        {u"100000"_s, u"SISTEMA ORÇAMENTÁRIO"_s, u"D"_s},
        {u"110000"_s, u"ORÇAMENTO DO EXERCÍCIO"_s, u"D"_s},
        {u"120000"_s, u"EXECUÇÃO ORÇAMENTÁRIA"_s, u"C"_s},
        {u"121000"_s, u"RECEITA EXECUTADA"_s, u"C"_s},
        {u"122000"_s, u"DESPESA EXECUTADA"_s, u"D"_s},
        {u"130000"_s, u"RESULTADO ORÇAMENTÁRIO POSITIVO"_s, u"D"_s},
        {u"140000"_s, u"RESULTADO ORÇAMENTÁRIO NEGATIVO"_s, u"C"_s},
        {u"150000"_s, u"RECEITA ORÇAMENTÁRIA"_s, u"D"_s},
        {u"151000"_s, u"RECEITA PREVISTA"_s, u"D"_s},
        {u"152000"_s, u"RECURSOS PARA CRÉDITOS ADICIONAIS"_s, u"D"_s},
        {u"153000"_s, u"RECEITA REALIZADA"_s, u"D"_s},
        {u"160000"_s, u"DESPESA ORÇAMENTÁRIA"_s, u"C"_s},
        {u"161000"_s, u"CRÉDITO AUTORIZADO"_s, u"C"_s},
        {u"163000"_s, u"DESPESA EMPENHADA"_s, u"C"_s},
        {u"200000"_s, u"SISTEMA DE COMPENSAÇÃO"_s, u"D"_s},
        {u"210000"_s, u"ATIVO COMPENSADO"_s, u"D"_s},
        {u"220000"_s, u"PASSIVO COMPENSADO"_s, u"C"_s},
        {u"240000"_s, u"RESULTADO DAS COMPENSAÇÕES"_s, u"C"_s},
        {u"300000"_s, u"SISTEMA FINANCEIRO E PATRIMONIAL"_s, u"D"_s},
        {u"310000"_s, u"ATIVO FINANCEIRO"_s, u"D"_s},
        {u"311000"_s, u"DISPONÍVEL - RECURSOS LIVRES"_s, u"D"_s},
        {u"312000"_s, u"DISPONÍVEL - RECURSOS VINCULADOS"_s, u"D"_s},
        {u"313000"_s, u"CRÉDITOS A RECEBER"_s, u"D"_s},
        {u"320000"_s, u"PASSIVO FINANCEIRO"_s, u"C"_s},
        {u"321000"_s, u"RESTOS A PAGAR"_s, u"C"_s},
        {u"323000"_s, u"DEPÓSITOS E CONSIGNAÇÕES"_s, u"C"_s},
        {u"325000"_s, u"EMPENHOS A PAGAR"_s, u"C"_s},
        {u"330000"_s, u"ATIVO PERMANENTE"_s, u"D"_s},
        {u"331000"_s, u"BENS MÓVEIS"_s, u"D"_s},
        {u"332000"_s, u"BENS IMÓVEIS"_s, u"D"_s},
        {u"333000"_s, u"TÍTULOS E VALORES"_s, u"D"_s},
        {u"340000"_s, u"PASSIVO PERMANENTE"_s, u"C"_s},
        {u"350000"_s, u"SALDO PATRIMONIAL - PASSIVO REAL DESCOBERTO"_s, u"D"_s},
        {u"360000"_s, u"SALDO PATRIMONIAL - ATIVO REAL LÍQUIDO"_s, u"C"_s},
        {u"390000"_s, u"RESULTADO PATRIMONIAL"_s, u"C"_s},
        {u"400000"_s, u"SISTEMA DE VARIAÇÕES PATRIMONIAIS"_s, u"D"_s},
        {u"450000"_s, u"VARIAÇÕES ATIVAS"_s, u"C"_s},
        {u"451000"_s, u"RECEITA TRIBUTÁRIA"_s, u"C"_s},
        {u"452000"_s, u"OUTRAS RECEITAS CORRENTES"_s, u"C"_s},
        {u"453000"_s, u"TRANSFERÊNCIAS CORRENTES"_s, u"C"_s},
        {u"454000"_s, u"RECEITAS DE CAPITAL"_s, u"C"_s},
        {u"455000"_s, u"INDEPENDENTES DA EXECUÇÃO ORÇAMENTÁRIA"_s, u"C"_s},
        {u"460000"_s, u"VARIAÇÕES PASSIVAS"_s, u"D"_s},
        {u"461000"_s, u"RESULTANTES DA EXECUÇÃO ORÇAMENTÁRIA"_s, u"D"_s},
        {u"465000"_s, u"INDEPENDENTES DA EXECUÇÃO ORÇAMENTÁRIA"_s, u"D"_s},
        {u"470000"_s, u"CONTRAPARTIDA DAS VARIAÇÕES"_s, u"D"_s},
        {u"490000"_s, u"RESULTADO ECONÔMICO"_s, u"C"_s},
    };
    for (const Account& line : lines)
        c.addLine(line.balco, line.titco, line.nature);
    const std::vector<Account> fixed = {
        {BudgetTransit, u"ORÇAMENTO APROVADO A DISTRIBUIR"_s, u"D"_s},
        {RevenueExecuted, u"RECEITA ORÇAMENTÁRIA EXECUTADA"_s, u"C"_s},
        {ExpenseExecuted, u"DESPESA ORÇAMENTÁRIA EXECUTADA"_s, u"D"_s},
        {BudgetSurplus, u"SUPERÁVIT ORÇAMENTÁRIO"_s, u"D"_s},
        {BudgetDeficit, u"DÉFICIT ORÇAMENTÁRIO"_s, u"C"_s},
        {SurplusSource, u"SUPERÁVIT FINANCEIRO DO EXERCÍCIO ANTERIOR"_s, u"D"_s},
        {ExcessSource, u"EXCESSO DE ARRECADAÇÃO"_s, u"D"_s},
        {CreditOperationSource, u"OPERAÇÕES DE CRÉDITO"_s, u"D"_s},
        {AgreementSource, u"RECURSOS VINCULADOS DE CONVÊNIOS"_s, u"D"_s},
        {CancellationSource, u"ANULAÇÃO DE DOTAÇÕES"_s, u"D"_s},
        {RevenueRealized, u"RECEITA REALIZADA"_s, u"D"_s},
        {ExpenseCommitted, u"DESPESA EMPENHADA"_s, u"C"_s},
        {ContractsInForce, u"CONTRATOS EM EXECUÇÃO"_s, u"D"_s},
        {GuaranteesReceived, u"GARANTIAS E CAUÇÕES RECEBIDAS"_s, u"D"_s},
        {GuaranteeDepositors, u"DEPOSITANTES DE GARANTIAS"_s, u"C"_s},
        {CompensationAccumulated, u"RESULTADO ACUMULADO"_s, u"C"_s},
        {CompensationOfYear, u"RESULTADO DO EXERCÍCIO"_s, u"C"_s},
        {RestosProcessed, u"RESTOS A PAGAR PROCESSADOS"_s, u"C"_s},
        {RestosUnprocessed, u"RESTOS A PAGAR NÃO PROCESSADOS"_s, u"C"_s},
        {RestosPersonnel, u"RESTOS A PAGAR - PESSOAL"_s, u"C"_s},
        {RestosEmployer, u"RESTOS A PAGAR - OBRIGAÇÕES PATRONAIS"_s, u"C"_s},
        {Payables, u"EMPENHOS A PAGAR DO EXERCÍCIO"_s, u"C"_s},
        {Securities, u"TÍTULOS E VALORES"_s, u"D"_s},
        {FundedDebt, u"DÍVIDA FUNDADA INTERNA"_s, u"C"_s},
        {UncoveredLiabilities, u"PASSIVO REAL DESCOBERTO"_s, u"D"_s},
        {NetAssets, u"ATIVO REAL LÍQUIDO"_s, u"C"_s},
        {PatrimonialResult, u"RESULTADO PATRIMONIAL DO EXERCÍCIO"_s, u"C"_s},
        {Incorporations, u"INCORPORAÇÃO DE BENS E DIREITOS"_s, u"C"_s},
        {ActiveDebtInscription, u"INSCRIÇÃO DA DÍVIDA ATIVA"_s, u"C"_s},
        {RestosCancelled, u"CANCELAMENTO DE RESTOS A PAGAR"_s, u"C"_s},
        {Disposals, u"BAIXA DE BENS"_s, u"D"_s},
        {ActiveDebtCollected, u"BAIXA DA DÍVIDA ATIVA RECEBIDA"_s, u"D"_s},
        {VariationCounterpart, u"CONTRAPARTIDA DAS VARIAÇÕES PATRIMONIAIS"_s, u"D"_s},
        {EconomicResult, u"RESULTADO ECONÔMICO DO EXERCÍCIO"_s, u"C"_s},
    };
    for (const Account& account : fixed)
        c.add(account.balco, account.titco, account.nature);

    // Budget system: the forecast per revenue heading (its first four digits) and the
    // credit per element; variations: per revenue line, by category, and per element
    // or sub-element.
    QHash<QString, QString> forecastOfHeading;
    // Forecast and variation accounts are pushed in m_revenueLines order, so entry i belongs to
    // line i. A deduction line reuses the accounts of the line it deducts, which always comes
    // earlier in the list.
    for (const RevenueLine& line : m_revenueLines) {
        if (line.deducts >= 0) {
            m_forecastAccounts.push_back(m_forecastAccounts[line.deducts]);
            m_revenueVariationAccounts.push_back(m_revenueVariationAccounts[line.deducts]);
            continue;
        }
        // Lines sharing their first four digits share a single forecast account under 1511,
        // created on first sight.
        const QString heading = line.codre.left(4) + u".00.00.00"_s;
        if (!forecastOfHeading.contains(heading))
            forecastOfHeading.insert(
                heading,
                c.addNext(u"1511"_s, u"PREVISTA "_s + heading.left(4) + u' ' + m_revenueNames.value(heading), u"D"_s));
        m_forecastAccounts.push_back(forecastOfHeading.value(heading));
        // The variation family is chosen by code prefix. For example, 1724.01.00.00 goes to 453,
        // 2471.01.01.00 to 454, and 1325.01.02.00 to 452.
        const QString family = line.codre.startsWith(u"11"_s) ? u"451"_s
            : line.codre.startsWith(u"17"_s)                  ? u"453"_s
            : line.codre.startsWith(u"2"_s)                   ? u"454"_s
                                                              : u"452"_s;
        m_revenueVariationAccounts.push_back(
            c.addNext(family, line.codre + u' ' + m_revenueNames.value(line.codre), u"C"_s));
    }
    QStringList elements;
    for (const Action& action : m_actions)
        for (const QString& element : action.elements)
            if (!elements.contains(element))
                elements << element;
    // Sorting the distinct elements makes account numbering independent of the order of the
    // actions.
    std::sort(elements.begin(), elements.end());
    for (const QString& element : elements) {
        // The head is the element with its last two digits replaced by 00. An element and its head
        // share one credit account, while each element gets its own variation account.
        const QString head = element.left(9) + u".00"_s;
        if (!m_creditAccounts.contains(head))
            m_creditAccounts.insert(head, c.addNext(u"1611"_s, head + u' ' + elementName(head), u"C"_s));
        m_creditAccounts.insert(element, m_creditAccounts.value(head));
        m_expenseVariationAccounts.insert(element, c.addNext(u"461"_s, element + u' ' + elementName(element), u"D"_s));
    }
    for (BankAccount& account : m_bankAccounts)
        account.balco = c.addNext(account.balco,
                                  Banks.indexOf(account.banco) == 0 ? u"BANCO DO BRASIL - "_s + account.recur
                                      : account.banco == u"104"_s   ? u"CAIXA ECONÔMICA - "_s + account.recur
                                                                    : u"BRADESCO - "_s + account.recur,
                                  u"D"_s);

    // The active debt per tax, year of origin and component; the assets per kind and
    // managing unit.
    const int kinds = m_porte == Porte::Pequeno ? 1 : m_porte == Porte::Medio ? 4 : 8;
    // Pequeno gives one active-debt account, Medio 4 × 3 = 12, and Grande 8 × 15 × 3 = 360. Origin
    // years run from m_year - 1 backwards.
    const int years = m_porte == Porte::Pequeno ? 1 : m_porte == Porte::Medio ? 3 : 15;
    const QStringList components =
        m_porte == Porte::Grande ? QStringList{u"PRINCIPAL"_s, u"MULTA"_s, u"JUROS"_s} : QStringList{u"PRINCIPAL"_s};
    for (int k = 0; k < kinds; ++k)
        for (int y = 1; y <= years; ++y)
            for (const QString& component : components)
                m_activeDebt << c.addNext(
                    u"313"_s, u"DÍVIDA ATIVA %1 %2 - %3"_s.arg(activeDebtNames()[k]).arg(m_year - y).arg(component),
                    u"D"_s);
    const QStringList unitSuffixes = {QString(), u" - FMS"_s, u" - FME"_s, u" - FMAS"_s};
    // Only Grande repeats the asset accounts per managing unit, marked by the unit's suffix. Other
    // portes get a single unsuffixed set.
    const int units = m_porte == Porte::Grande ? static_cast<int>(m_managingUnits.size()) : 1;
    const int movable = m_porte == Porte::Pequeno ? 2 : m_porte == Porte::Medio ? 6 : 12;
    const int immovable = m_porte == Porte::Pequeno ? 2 : m_porte == Porte::Medio ? 4 : 8;
    for (int u = 0; u < units; ++u) {
        for (int k = 0; k < movable; ++k)
            m_movableAssets << c.addNext(u"331"_s, movableAssetNames()[k] + unitSuffixes[u], u"D"_s);
        for (int k = 0; k < immovable; ++k)
            m_immovableAssets << c.addNext(u"332"_s, immovableAssetNames()[k] + unitSuffixes[u], u"D"_s);
    }
    // The withholding accounts are added to the chart only; no member keeps their codes.
    const int withholdings = m_porte == Porte::Pequeno ? 1 : m_porte == Porte::Medio ? 4 : 10;
    for (int k = 0; k < withholdings; ++k)
        c.addNext(u"3236"_s, u"CONSIGNAÇÕES - "_s + withholdingNames()[k], u"C"_s);
}

}  // namespace kaldademo

#include "YearWriter.h"

#include "Ledger.h"
#include "TableWriter.h"

#include <map>

using namespace Qt::StringLiterals;

namespace kaldademo {
namespace {

// Ledger history codes.
enum History { Opening = 1, RevenueHistory = 10, DeductionHistory = 11, CommitmentHistory = 20,
               AnnulmentHistory = 21, PaymentHistory = 30, TransferHistory = 40, AssetHistory = 50, ClosingHistory = 90 };

// Entry types of the ledger: 1, 2, 3 the opening balances (financial, payables,
// assets), 4 the budget opening, 10 ordinary entries, 34 and 36 year-end closing, 35
// the transfer of the result.
enum EntryType { OpeningFinancial = 1, OpeningPayables = 2, OpeningAssets = 3, OpeningBudget = 4, Ordinary = 10,
                 ClosingBudget = 34, ResultTransfer = 35, ClosingPayables = 36 };

QString describeElement(const QString& catec)
{
    static const std::vector<std::pair<QString, QString>> texts = {
        {u"3.1.90.11"_s, u"Folha de pagamento dos servidores"_s},
        {u"3.1.90.13"_s, u"Contribuição patronal ao INSS"_s},
        {u"3.3.90.14"_s, u"Diárias para viagem a serviço"_s},
        {u"3.3.90.30"_s, u"Aquisição de material de consumo"_s},
        {u"3.3.90.39"_s, u"Prestação de serviços de manutenção"_s},
        {u"4.4.90.51"_s, u"Pavimentação asfáltica (Rua das Flores, Bairro Centro) conforme medição"_s},
        {u"4.4.90.52"_s, u"Aquisição de equipamentos e mobiliário"_s},
    };
    for (const auto& [prefix, text] : texts)
        if (catec.startsWith(prefix))
            return text;
    return u"Recolhimento de contribuições retidas"_s;
}

QString cfpro(const Action& action)
{
    return action.funcao + u'.' + action.subfuncao + u'.' + action.programa + u'.' + action.projativ;
}

// Null for an empty text: the accounting system leaves unused codes null.
core::Value textOrNull(const QString& text)
{
    return text.isEmpty() ? core::Value() : core::Value(text);
}

class Writer {
public:
    Writer(fb::Transaction& transaction, const YearPlan& plan)
        : m_transaction(transaction), m_plan(plan), m_ledger(transaction),
          m_bank(transaction, u"ORDCAI"_s,
                 {u"NUMORD"_s, u"CONTA"_s, u"DTLAN"_s, u"DEBIT"_s, u"CREDI"_s, u"NTRANSF"_s, u"HISTORICO"_s})
    {
    }

    WrittenYear run()
    {
        writeRegisters(m_transaction, m_plan.year);
        writeOpenings();
        writeAllocations();
        writeRevenue();
        writeCommitments();
        writePayments();
        writeTransfers();
        writeAlterations();
        writeAdvances();
        writeStock();
        writeAssetMovements();
        writeClosing();
        writeBankAccounts();
        if (m_plan.year >= 2013)
            writeCourtBalances();
        return {m_ledger.rowCount(), static_cast<std::int64_t>(m_plan.commitments.size()),
                static_cast<std::int64_t>(m_plan.orders.size())};
    }

private:
    QDate firstDay() const { return QDate(m_plan.year, 1, 1); }
    QDate lastDay() const { return QDate(m_plan.year, 12, 31); }

    static int accountOf(const Binding& binding)
    {
        for (int i = 0; i < static_cast<int>(bankAccounts().size()); ++i)
            if (bankAccounts()[i].binding == binding)
                return i;
        return 0;
    }

    // A movement of a bank account: credit puts money in, debit takes it out.
    void moveBank(int account, const QDate& date, std::int64_t debit, std::int64_t credit, const core::Value& ntransf,
                  const QString& text)
    {
        m_bank.add({m_bank.count() + 1, bankAccounts()[account].conta, date, money(debit), money(credit), ntransf, text});
        m_bankBalances[account] += credit - debit;
    }

    void post(const QDate& date, int ie, int histo, const QString& debit, const QString& credit, std::int64_t cents,
              const QString& text, const Binding& binding)
    {
        if (cents != 0)
            m_ledger.post({date, ie, histo, debit, credit, cents, text.left(180), binding});
    }

    void writeOpenings()
    {
        for (int i = 0; i < static_cast<int>(bankAccounts().size()); ++i) {
            const BankAccount& account = bankAccounts()[i];
            moveBank(i, firstDay(), 0, account.openingCents, core::Value(), u"Saldo anterior"_s);
            post(firstDay(), OpeningFinancial, Opening, account.balco, u"361101"_s, account.openingCents,
                 u"Saldo de abertura - "_s + account.recur, account.binding);
        }
        for (const Commitment& restos : m_plan.commitments)
            if (restos.restosAPagar)
                post(firstDay(), OpeningPayables, Opening, u"361101"_s, u"321101"_s, restos.cents,
                     u"Restos a pagar inscritos - empenho %1"_s.arg(restos.nempg), allocation(restos).binding);
        post(firstDay(), OpeningPayables, Opening, u"351101"_s, u"361101"_s, 25'000'00,
             u"Passivo real descoberto do exercício anterior"_s, bindings()[0]);
        const std::vector<std::pair<QString, std::int64_t>> assets = {
            {u"331101"_s, 1'250'000'00}, {u"332101"_s, 8'400'000'00}, {u"313101"_s, 620'000'00}, {u"333101"_s, 45'000'00}};
        for (const auto& [balco, cents] : assets)
            post(firstDay(), OpeningAssets, Opening, balco, u"361101"_s, cents, u"Saldo de abertura - "_s + accountTitle(balco),
                 bindings()[0]);
    }

    const Allocation& allocation(const Commitment& commitment) const { return m_plan.allocations[commitment.allocation]; }

    void writeAllocations()
    {
        TableWriter desdis(m_transaction, u"DESDIS"_s,
                           {u"FICHA"_s, u"EXTRA"_s, u"BALCO"_s, u"TIPO"_s, u"CATEC"_s, u"CFPRO"_s, u"FUNCAO"_s,
                            u"SUBFUNCAO"_s, u"PROGRAMA"_s, u"PROJATIV"_s, u"PODER"_s, u"ORGAO"_s, u"UNIDADE"_s,
                            u"CODLO"_s, u"DOTAC"_s, u"ALTDO"_s, u"CREDITO"_s, u"INCI"_s, u"TIPOORC"_s, u"VINGRUPO"_s,
                            u"VINCODIGO"_s});
        std::int64_t appropriated = 0;
        for (const Allocation& line : m_plan.allocations) {
            const Action& action = actions()[line.action];
            const bool budgetary = line.extra == u"N"_s;
            // Every seventh allocation has no credit kind yet: the budget alterations
            // statement fills it in.
            const core::Value credito = line.ficha % 7 == 0 ? core::Value() : core::Value(u"OR"_s);
            desdis.add({line.ficha, line.extra, line.balco, textOrNull(action.tipo), textOrNull(line.catec),
                        cfpro(action), action.funcao, action.subfuncao, action.programa, action.projativ, action.poder,
                        action.orgao, action.unidade, action.poder + action.orgao + action.unidade,
                        money(budgetary ? line.dotacCents : 0), money(line.alteredCents), credito, textOrNull(action.inci),
                        action.tipo == u"SD"_s ? u"S"_s : u"F"_s, line.binding.group, line.binding.code});
            if (budgetary)
                appropriated += line.dotacCents;
        }
        post(firstDay(), OpeningBudget, Opening, u"241101"_s, u"161101"_s, appropriated, u"Despesa fixada no orçamento"_s,
             bindings()[0]);
    }

    void writeRevenue()
    {
        const std::vector<RevenueLine>& lines = revenueLines();
        std::vector<std::int64_t> collected(lines.size(), 0);
        for (const RevenuePosting& posting : m_plan.revenue)
            collected[posting.line] += posting.cents;
        TableWriter recdis(m_transaction, u"RECDIS"_s,
                           {u"FICHA"_s, u"CODRE"_s, u"TIPO"_s, u"TOTOR"_s, u"EXTRA"_s, u"VINGRUPO"_s, u"VINCODIGO"_s});
        std::int64_t forecast = 0;
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            // The forecast misses the collection by a few percent either way.
            const std::int64_t estimate = collected[i] / 100 * (97 + i % 7) / 100'000 * 100'000;
            recdis.add({i + 1, lines[i].codre, lines[i].tipo, money(estimate), u"N"_s, lines[i].binding.group,
                        lines[i].binding.code});
            forecast += estimate;
        }
        post(firstDay(), OpeningBudget, Opening, u"151101"_s, u"241101"_s, forecast, u"Receita prevista no orçamento"_s,
             bindings()[0]);

        TableWriter receit(m_transaction, u"RECEIT"_s, {u"LANCAMENTO"_s, u"FICHA"_s, u"VAREC"_s, u"DTLAN"_s, u"CONTA"_s});
        for (const RevenuePosting& posting : m_plan.revenue) {
            const RevenueLine& line = lines[posting.line];
            // Local taxes are collected through the collection account.
            const int account = line.codre.startsWith(u"111"_s) ? 3 : accountOf(line.binding);
            receit.add({receit.count() + 1, posting.line + 1, money(posting.cents), posting.date, bankAccounts()[account].conta});
            if (posting.cents > 0) {
                moveBank(account, posting.date, 0, posting.cents, core::Value(), u"Receita "_s + line.codre);
                post(posting.date, Ordinary, RevenueHistory, bankAccounts()[account].balco, u"451101"_s, posting.cents,
                     u"Arrecadação da receita "_s + line.codre, line.binding);
                post(posting.date, Ordinary, RevenueHistory, u"153101"_s, u"151101"_s, posting.cents,
                     u"Receita realizada "_s + line.codre, line.binding);
            } else {
                moveBank(account, posting.date, -posting.cents, 0, core::Value(), u"Dedução para o FUNDEB"_s);
                post(posting.date, Ordinary, DeductionHistory, u"451101"_s, bankAccounts()[account].balco, -posting.cents,
                     u"Dedução para formação do FUNDEB "_s + line.codre, line.binding);
            }
        }
    }

    void writeCommitments()
    {
        TableWriter despes(m_transaction, u"DESPES"_s,
                           {u"PKEMP"_s, u"PKEMPA"_s, u"NEMPG"_s, u"SUBEM"_s, u"FICHA"_s, u"CODIF"_s, u"DATAE"_s,
                            u"VADEM"_s, u"ANULA"_s, u"TPEM"_s, u"TIPO"_s, u"CATEC"_s, u"CATEC_ANT"_s, u"CFPRO_ANT"_s,
                            u"PROC"_s, u"LICIT"_s, u"NUMLIC"_s, u"NUMLICMOD"_s, u"CONTRATO"_s, u"PRODU"_s, u"DTPAG"_s,
                            u"VENCI"_s, u"RESERVA"_s, u"INCORPA"_s, u"VINGRUPO"_s, u"VINCODIGO"_s});
        TableWriter liquidations(m_transaction, u"LIQUIDACAO"_s, {u"PKLIQ"_s, u"PKEMP"_s, u"NUMSUB"_s, u"DATAE"_s, u"VALOR"_s});
        TableWriter contracts(m_transaction, u"CONTRATOS"_s, {u"CODIGO"_s, u"DTASSI"_s, u"DTVENCE"_s, u"DESCRICAO"_s});
        int annulmentKey = static_cast<int>(m_plan.commitments.size());
        std::map<int, int> tenderNumbers;
        int contractNumber = 0;
        for (const Commitment& c : m_plan.commitments) {
            const Allocation& line = allocation(c);
            const Action& action = actions()[line.action];
            const QString catec = c.restosAPagar ? action.elements.front() : line.catec;
            const QString produ = describeElement(catec);
            QDate lastPayment, firstLiquidation;
            for (const CommitmentPart& part : c.parts) {
                if (part.liquidated.isValid()) {
                    liquidations.add({liquidations.count() + 1, c.pkemp, part.numsub, part.liquidated, money(part.cents)});
                    firstLiquidation = firstLiquidation.isValid() ? std::min(firstLiquidation, part.liquidated) : part.liquidated;
                }
                if (part.paid.isValid())
                    lastPayment = std::max(lastPayment, part.paid);
            }
            core::Value licit, numlic, numlicmod, contrato;
            if (c.tender >= 0) {
                const QString modality = tenderModalities()[c.tender];
                licit = modality;
                if (!modality.startsWith(u"DISPENSA"_s)) {
                    // Tenders are numbered per modality within the year ("0012/16").
                    const QString number = u"%1/%2"_s.arg(++tenderNumbers[c.tender] % 10000, 4, 10, QChar(u'0'))
                                               .arg(m_plan.year % 100, 2, 10, QChar(u'0'));
                    numlic = number;
                    numlicmod = modality.left(2) + u' ' + number;
                    if (c.cents >= 20'000'00) {
                        contrato = u"%1%2"_s.arg(m_plan.year % 100, 2, 10, QChar(u'0')).arg(++contractNumber, 5, 10, QChar(u'0'));
                        contracts.add({contrato, c.date.addDays(-2), c.date.addDays(365), produ});
                    }
                }
            }
            const QString tipo = line.extra == u"N"_s || c.restosAPagar ? action.tipo : QString();
            const core::Value incorpa = catec.startsWith(u"4.4.90.51"_s) ? core::Value(u"N"_s) : core::Value();
            despes.add({c.pkemp, core::Value(), c.nempg, c.parts.size() > 1 ? static_cast<int>(c.parts.size()) : 0,
                        line.ficha, c.codif, c.date, money(c.cents), money(c.annulledCents), c.tpem, textOrNull(tipo),
                        c.restosAPagar ? core::Value() : textOrNull(catec),
                        c.restosAPagar ? core::Value(catec) : core::Value(), c.restosAPagar ? core::Value(cfpro(action)) : core::Value(),
                        u"%1/%2"_s.arg(c.pkemp % 10000, 4, 10, QChar(u'0')).arg(c.date.year()), licit, numlic, numlicmod, contrato,
                        produ, lastPayment.isValid() ? core::Value(lastPayment) : core::Value(),
                        firstLiquidation.isValid() ? core::Value(firstLiquidation) : core::Value(),
                        c.reserve ? core::Value(c.reserve) : core::Value(), incorpa, line.binding.group, line.binding.code});
            if (c.annulledCents) {
                despes.add({++annulmentKey, c.pkemp, c.nempg, 0, line.ficha, c.codif, c.annulled, money(-c.annulledCents),
                            money(0), c.tpem, textOrNull(tipo), textOrNull(catec), core::Value(), core::Value(),
                            u"%1/%2"_s.arg(c.pkemp % 10000, 4, 10, QChar(u'0')).arg(c.date.year()), core::Value(), core::Value(),
                            core::Value(), core::Value(), u"Anulação parcial do empenho %1"_s.arg(c.nempg), core::Value(),
                            core::Value(), core::Value(), core::Value(), line.binding.group, line.binding.code});
            }
            postCommitment(c, line);
        }
        TableWriter reserves(m_transaction, u"RESERVA"_s, {u"NUMRES"_s, u"FICHA"_s, u"VALOR"_s, u"DATA"_s});
        for (const Reserve& reserve : m_plan.reserves)
            reserves.add({reserve.numres, m_plan.allocations[reserve.allocation].ficha, money(reserve.cents), reserve.date});
    }

    // A commitment binds the appropriation (budget system) and creates a payable
    // (financial system); an annulment undoes part of both. Reserves and the restos a
    // pagar taken up on 1 January post nothing here.
    void postCommitment(const Commitment& c, const Allocation& line)
    {
        if (c.restosAPagar || c.tpem == u"RD"_s)
            return;
        const QString text = u"Empenho %1 - ficha %2"_s.arg(c.nempg).arg(line.ficha);
        post(c.date, Ordinary, CommitmentHistory, u"161101"_s, u"163101"_s, c.cents, text, line.binding);
        post(c.date, Ordinary, CommitmentHistory, u"461101"_s, u"325101"_s, c.cents, text, line.binding);
        if (c.annulledCents) {
            const QString annulment = u"Anulação do empenho %1"_s.arg(c.nempg);
            post(c.annulled, Ordinary, AnnulmentHistory, u"163101"_s, u"161101"_s, c.annulledCents, annulment, line.binding);
            post(c.annulled, Ordinary, AnnulmentHistory, u"325101"_s, u"461101"_s, c.annulledCents, annulment, line.binding);
        }
    }

    void writePayments()
    {
        struct Item {
            const Commitment* commitment;
            const CommitmentPart* part;
        };
        std::vector<std::vector<Item>> items(m_plan.orders.size());
        for (const Commitment& c : m_plan.commitments)
            for (const CommitmentPart& part : c.parts)
                if (part.order)
                    items[part.order - 1].push_back({&c, &part});

        TableWriter orders(m_transaction, u"ORDPAG"_s, {u"ORDPG"_s, u"DTPAG"_s, u"COMP"_s, u"HISTORICO"_s});
        TableWriter paid(m_transaction, u"ORDPAGEMP"_s, {u"ORDPG"_s, u"PKEMP"_s, u"NUMSUB"_s, u"VALOR"_s});
        TableWriter cheques(m_transaction, u"CHEQORD"_s, {u"ORDPG"_s, u"CONTA"_s, u"CHEQN"_s, u"VALOR"_s});
        TableWriter apportionment(m_transaction, u"RATEIO_PAGAMENTO"_s,
                                  {u"ORDPG"_s, u"PKEMP"_s, u"NUMSUB"_s, u"CONTA"_s, u"NEMPG"_s, u"DTLAN"_s, u"VALOR"_s});
        std::map<int, int> lastCheque;
        for (const PaymentOrder& order : m_plan.orders) {
            orders.add({order.ordpg, order.date, order.paid ? u"S"_s : u"N"_s,
                        u"Ordem de pagamento nº %1"_s.arg(order.ordpg)});
            std::map<int, std::int64_t> perAccount;
            bool firstApportionment = true;
            for (const Item& item : items[order.ordpg - 1]) {
                paid.add({order.ordpg, item.commitment->pkemp, item.part->numsub, money(item.part->cents)});
                if (!order.paid)
                    continue;
                const int main = accountOf(order.binding);
                std::vector<std::pair<int, std::int64_t>> shares = {{main, item.part->cents}};
                if (order.splitAcrossAccounts)
                    shares = {{main, item.part->cents * 6 / 10}, {3, item.part->cents - item.part->cents * 6 / 10}};
                for (const auto& [account, cents] : shares) {
                    const std::int64_t apportioned = order.outOfStep && firstApportionment ? cents - 1'00 : cents;
                    firstApportionment = false;
                    apportionment.add({order.ordpg, item.commitment->pkemp, item.part->numsub, bankAccounts()[account].conta,
                                       item.commitment->nempg, order.date, money(apportioned)});
                    perAccount[account] += cents;
                    post(order.date, Ordinary, PaymentHistory, item.commitment->restosAPagar ? u"321101"_s : u"325101"_s,
                         bankAccounts()[account].balco, cents,
                         u"Pagamento do empenho %1 - OP %2"_s.arg(item.commitment->nempg).arg(order.ordpg), order.binding);
                }
            }
            for (const auto& [account, cents] : perAccount) {
                const QString cheque = QString::number(++lastCheque[account]).rightJustified(6, u'0');
                cheques.add({order.ordpg, bankAccounts()[account].conta, cheque, money(cents)});
                moveBank(account, order.date, cents, 0, core::Value(), u"Cheque "_s + cheque);
            }
        }
    }

    void writeTransfers()
    {
        TableWriter transfers(m_transaction, u"TRANSFERENCIA"_s, {u"NTRANSF"_s, u"CONTAORIGEM"_s, u"CONTADESTINO"_s, u"DATA"_s});
        for (const Transfer& t : m_plan.transfers) {
            const BankAccount& from = bankAccounts()[t.from];
            const BankAccount& to = bankAccounts()[t.to];
            transfers.add({t.ntransf, from.conta, to.conta, t.date});
            moveBank(t.from, t.date, t.cents, 0, t.ntransf, u"Transferência para "_s + to.conta);
            moveBank(t.to, t.date, 0, t.cents, t.ntransf, u"Transferência de "_s + from.conta);
            post(t.date, Ordinary, TransferHistory, to.balco, from.balco, t.cents,
                 u"Transferência bancária nº %1"_s.arg(t.ntransf), from.binding);
        }
    }

    void writeAlterations()
    {
        TableWriter decrees(m_transaction, u"CADDECRETO"_s, {u"DECRETO"_s, u"DTLAN"_s, u"LEI"_s, u"DTLEI"_s, u"HISTORICO"_s});
        for (const Decree& decree : m_plan.decrees)
            decrees.add({decree.number, decree.date, 1100 + decree.number % 100, decree.date.addDays(-5), decree.history});
        TableWriter alterations(m_transaction, u"DESALD"_s,
                                {u"LANCAMENTO"_s, u"FICHA"_s, u"VALOR"_s, u"DTLAN"_s, u"DECRETO"_s, u"IE"_s});
        for (const Alteration& a : m_plan.alterations)
            alterations.add({alterations.count() + 1, m_plan.allocations[a.allocation].ficha, money(a.cents), a.date,
                             a.decree, a.kind});
    }

    // Advances: the first four accounted for in full; the fifth open with its documents
    // not yet totalled (TOTALPRESTACAO out of step); the sixth open, its servant notified.
    void writeAdvances()
    {
        TableWriter advances(m_transaction, u"DESPESAD"_s,
                             {u"PKEMP"_s, u"TOTALPRESTACAO"_s, u"DTPRESTACAO"_s, u"DTNATUREZA"_s, u"NATUREZA"_s});
        TableWriter documents(m_transaction, u"DESPESADDOC"_s, {u"PKEMP"_s, u"DOCUMENTO"_s, u"TOTAL"_s, u"DATA"_s});
        int index = 0;
        for (const Commitment& c : m_plan.commitments) {
            if (c.tpem != u"AD"_s)
                continue;
            const QDate paidOn = c.parts.front().paid.isValid() ? c.parts.front().paid : c.date;
            const std::int64_t first = c.cents * 6 / 10;
            if (index < 4) {
                documents.add({c.pkemp, 1, money(first), paidOn.addDays(5)});
                documents.add({c.pkemp, 2, money(c.cents - first), paidOn.addDays(9)});
                advances.add({c.pkemp, money(c.cents), paidOn.addDays(20), core::Value(), core::Value()});
            } else if (index == 4) {
                documents.add({c.pkemp, 1, money(350'00), paidOn.addDays(6)});
                advances.add({c.pkemp, money(0), core::Value(), core::Value(), core::Value()});
            } else {
                advances.add({c.pkemp, money(0), core::Value(), paidOn.addDays(45), u"NOTIFICAÇÃO DO RESPONSÁVEL"_s});
            }
            ++index;
        }
    }

    // Two requisitions a month: January and July bring stock in, every month issues
    // part of it to the prefecture, health or education.
    void writeStock()
    {
        static const QStringList products = {u"001.0001"_s, u"001.0002"_s, u"002.0001"_s, u"002.0002"_s,
                                             u"003.0001"_s, u"003.0002"_s, u"004.0001"_s, u"004.0002"_s};
        TableWriter requisitions(m_transaction, u"REQUI"_s, {u"REQUI"_s, u"DATAE"_s, u"DTPAG"_s});
        TableWriter items(m_transaction, u"ICADREQ"_s,
                          {u"ITEM"_s, u"REQUI"_s, u"CADPRO"_s, u"QUAN1"_s, u"QUAN2"_s, u"VATO1"_s, u"VATO2"_s, u"DESTINO"_s});
        for (int month = 1; month <= 12; ++month) {
            const int requi = month * 2;
            requisitions.add({requi - 1, QDate(m_plan.year, month, 5), QDate(m_plan.year, month, 8)});
            requisitions.add({requi, QDate(m_plan.year, month, 20), QDate(m_plan.year, month, 22)});
            for (int p = 0; p < products.size(); ++p) {
                const QString destino = QString::number(p / 3 + 1).rightJustified(9, u'0');
                const std::int64_t unitCents = 250 + 130 * p;
                if (month == 1 || month == 7)
                    items.add({items.count() + 1, requi - 1, products[p], core::Decimal(600, 0), core::Decimal(0, 0),
                               money(unitCents * 600), money(0), destino});
                const int issued = 40 + 10 * ((month + p) % 5);
                items.add({items.count() + 1, requi, products[p], core::Decimal(0, 0), core::Decimal(issued, 0), money(0),
                           money(unitCents * issued), destino});
            }
        }
    }

    // Movements of the permanent assets, marked "(IEO)" when independent of the budget
    // execution and "(REO)" when resulting from it; the active debt is inscribed in
    // December and partly collected every month.
    void writeAssetMovements()
    {
        const Binding& own = bindings()[0];
        for (int month = 2; month <= 11; month += 3) {
            const QDate date(m_plan.year, month, 15);
            post(date, Ordinary, AssetHistory, u"331101"_s, u"451101"_s, 4'500'00 * month,
                 u"(IEO) Incorporação de bens móveis recebidos em doação"_s, own);
            post(date, Ordinary, AssetHistory, u"331101"_s, u"451101"_s, 12'300'00 + 1'000'00 * month,
                 u"(REO) Aquisição de equipamentos por execução orçamentária"_s, own);
            post(date.addDays(5), Ordinary, AssetHistory, u"461101"_s, u"331101"_s, 1'800'00,
                 u"(IEO) Baixa de bens inservíveis"_s, own);
        }
        post(QDate(m_plan.year, 6, 30), Ordinary, AssetHistory, u"332101"_s, u"451101"_s, 180'000'00,
             u"(REO) Incorporação de imóvel construído - escola municipal"_s, own);
        post(QDate(m_plan.year, 4, 20), Ordinary, AssetHistory, u"333101"_s, u"451101"_s, 8'000'00,
             u"Aquisição de títulos da dívida pública"_s, own);
        for (int month = 1; month <= 12; ++month)
            post(QDate(m_plan.year, month, 25), Ordinary, AssetHistory, u"451101"_s, u"313101"_s, 3'100'00 + 150'00 * month,
                 u"Baixa de dívida ativa por recebimento"_s, own);
        post(lastDay(), Ordinary, AssetHistory, u"313101"_s, u"451101"_s, 95'400'00,
             u"Inscrição em dívida ativa dos tributos não pagos"_s, own);
    }

    // 31 December: the unpaid commitments become restos a pagar (type 36), the
    // variation accounts close into the economic result (type 34), and the result goes
    // to the net assets (type 35).
    void writeClosing()
    {
        const Binding& own = bindings()[0];
        post(lastDay(), ClosingPayables, ClosingHistory, u"325101"_s, u"321102"_s, -m_ledger.balance(u"325101"_s),
             u"Inscrição de restos a pagar do exercício"_s, own);
        post(lastDay(), ClosingBudget, ClosingHistory, u"451101"_s, u"491101"_s, -m_ledger.balance(u"451101"_s),
             u"Encerramento das variações ativas"_s, own);
        post(lastDay(), ClosingBudget, ClosingHistory, u"491101"_s, u"461101"_s, m_ledger.balance(u"461101"_s),
             u"Encerramento das variações passivas"_s, own);
        const std::int64_t result = -m_ledger.balance(u"491101"_s);
        if (result >= 0)
            post(lastDay(), ResultTransfer, ClosingHistory, u"491101"_s, u"361101"_s, result,
                 u"Transferência do resultado patrimonial"_s, own);
        else
            post(lastDay(), ResultTransfer, ClosingHistory, u"361101"_s, u"491101"_s, -result,
                 u"Transferência do resultado patrimonial"_s, own);
    }

    void writeBankAccounts()
    {
        TableWriter descon(m_transaction, u"DESCON"_s,
                           {u"CONTA"_s, u"BALCO"_s, u"RECUR"_s, u"BANCO"_s, u"AGENCIA"_s, u"SALDO"_s, u"SALDOINICIAL"_s,
                            u"TIPO"_s, u"VINGRUPO"_s, u"VINCODIGO"_s});
        for (int i = 0; i < static_cast<int>(bankAccounts().size()); ++i) {
            const BankAccount& a = bankAccounts()[i];
            descon.add({a.conta, a.balco, a.recur, a.banco, a.agencia, money(m_bankBalances[i]), money(a.openingCents),
                        a.tipo.isEmpty() ? core::Value() : core::Value(a.tipo), a.binding.group, a.binding.code});
        }
    }

    // The court's monthly balances per unit (UG) and binding, from the ledger; UG 0
    // holds the consolidation the statements leave out.
    void writeCourtBalances()
    {
        using Key = std::tuple<int, QString, QString, QString>;
        std::map<Key, std::array<Ledger::Movement, 13>> months;
        for (auto it = m_ledger.movements().cbegin(); it != m_ledger.movements().cend(); ++it) {
            const Ledger::Key& k = it.key();
            for (const int ug : {k.empresa, 0}) {
                Ledger::Movement& m = months[Key{ug, k.balco, k.group, k.code}][k.month];
                m.debit += it.value().debit;
                m.credit += it.value().credit;
            }
        }
        TableWriter balances(m_transaction, u"CONPLA_TCE_MES"_s,
                             {u"UG"_s, u"MES"_s, u"BALCO"_s, u"VINGRUPO"_s, u"VINCODIGO"_s, u"SALDO_INICIAL"_s, u"DEBIT"_s,
                              u"CREDI"_s, u"SALDO_FINAL"_s});
        for (const auto& [key, movement] : months) {
            std::int64_t balance = 0;
            for (int month = 1; month <= 12; ++month) {
                const std::int64_t closing = balance + movement[month].debit - movement[month].credit;
                balances.add({std::get<0>(key), QString::number(month).rightJustified(2, u'0'), courtCode(std::get<1>(key)),
                              std::get<2>(key), std::get<3>(key), money(balance), money(movement[month].debit),
                              money(movement[month].credit), money(closing)});
                balance = closing;
            }
        }
    }

    fb::Transaction& m_transaction;
    const YearPlan& m_plan;
    Ledger m_ledger;
    TableWriter m_bank;
    std::map<int, std::int64_t> m_bankBalances;
};

}  // namespace

WrittenYear writeYear(fb::Transaction& transaction, const YearPlan& plan)
{
    return Writer(transaction, plan).run();
}

}  // namespace kaldademo

/*
 * Fills the fixed register tables of the demo database from a Municipality, all inside the
 * caller's transaction. Each helper gathers rows from the municipality's lists or from the
 * constant tables here, then writes them through a TableWriter, which checks every row against its
 * column list. writeRegisters runs the helpers in a fixed order and then writes the statement line
 * definitions. An exception from any write leaves the later tables unwritten, and the transaction
 * stays with the caller. The year decides two things: the court's chart is written only from 2013,
 * and the fund's name changes before 2007.
 */
#include "RegisterWriter.h"

#include "Municipality.h"
#include "TableWriter.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace kaldademo {
namespace {

using Row = std::vector<core::Value>;

// One prepared insert serves every row of the table; a row whose length differs from the column
// list throws before any of its values are written.
void writeAll(fb::Transaction& transaction, const QString& table, const QStringList& columns,
              const std::vector<Row>& rows)
{
    TableWriter writer(transaction, table, columns);
    for (const Row& row : rows)
        writer.add(row);
}

// Creditors: a few firms and people, then numbered suppliers.
const QStringList CreditorNames = {
    u"COMERCIAL VALE VERDE LTDA"_s,
    u"CONSTRUTORA SERRA AZUL LTDA"_s,
    u"DISTRIBUIDORA DE MEDICAMENTOS SÃO LUCAS"_s,
    u"PAPELARIA E LIVRARIA CENTRAL"_s,
    u"AUTO POSTO BOA VIAGEM LTDA"_s,
    u"INSTITUTO NACIONAL DO SEGURO SOCIAL"_s,
    u"MINISTÉRIO DAS CIDADES"_s,
    u"JOÃO BATISTA DE OLIVEIRA"_s,
    u"ANA CLÁUDIA PEREIRA"_s,
    u"TRANSPORTES ESCOLARES RIO CLARO"_s,
    u"LABORATÓRIO DE ANÁLISES CLÍNICAS VIDA"_s,
    u"FOLHA DE PAGAMENTO - SERVIDORES"_s,
};

// Rows are in CADEST's column order: product code, description and unit.
const std::vector<Row> Products = {
    {u"001.0001"_s, u"PAPEL SULFITE A4"_s, u"RESMA"_s},    {u"001.0002"_s, u"CANETA ESFEROGRÁFICA AZUL"_s, u"CX"_s},
    {u"002.0001"_s, u"GASOLINA COMUM"_s, u"LT"_s},         {u"002.0002"_s, u"ÓLEO DIESEL"_s, u"LT"_s},
    {u"003.0001"_s, u"MERENDA - ARROZ TIPO 1"_s, u"KG"_s}, {u"003.0002"_s, u"MERENDA - FEIJÃO CARIOCA"_s, u"KG"_s},
    {u"004.0001"_s, u"DIPIRONA SÓDICA 500MG"_s, u"CX"_s},  {u"004.0002"_s, u"LUVA DE PROCEDIMENTO"_s, u"CX"_s},
};

// Health (MVS1) and education (MVE1) line definitions: headings have no condition.
struct LineDefinition {
    // Annex "1" holds the revenue lines, while the education fund's cost centres sit in annexes
    // "8" and "9".
    QString anexo;
    int grupo;
    // `filtro` is an SQL condition on RECDIS or DESDIS columns that picks the line's revenue or
    // expense; it is empty on a heading.
    QString nome, filtro;
};

// The tax and transfer revenue both minimum applications are measured against, as the
// accounting staff define it: the municipality's taxes with their fines and active debt,
// the union's and the state's shares.
const std::vector<LineDefinition> RevenueBaseLines = {
    {u"1"_s, 1, u"RECEITA DE IMPOSTOS"_s, QString()},
    {u"1"_s, 1, u"IPTU"_s, u"RECDIS.CODRE LIKE '1112.02%'"_s},
    {u"1"_s, 1, u"ISS"_s, u"RECDIS.CODRE LIKE '1113.05%'"_s},
    {u"1"_s, 1, u"ITBI, IRRF, MULTAS E DÍVIDA ATIVA DOS IMPOSTOS"_s,
     u"RECDIS.CODRE LIKE '1112.08%' OR RECDIS.CODRE LIKE '1112.04%' OR RECDIS.CODRE LIKE '1911%' "
     u"OR RECDIS.CODRE LIKE '1931%'"_s},
    {u"1"_s, 2, u"TRANSFERÊNCIAS DA UNIÃO"_s, QString()},
    {u"1"_s, 2, u"COTA-PARTE FPM E ITR"_s, u"RECDIS.CODRE LIKE '1721.01.02%' OR RECDIS.CODRE LIKE '1721.01.05%'"_s},
    {u"1"_s, 3, u"TRANSFERÊNCIAS DO ESTADO"_s, QString()},
    {u"1"_s, 3, u"COTA-PARTE ICMS"_s, u"RECDIS.CODRE LIKE '1722.01.01%'"_s},
    {u"1"_s, 3, u"COTA-PARTE IPVA"_s, u"RECDIS.CODRE LIKE '1722.01.02%'"_s},
};

// Education besides the base: the fund's revenue, and the cost centres of its two
// shares (annexes 8 and 9), grouped as the typing of the fund's statements shows them.
const std::vector<LineDefinition> EducationLines = {
    {u"1"_s, 4, u"RECEITAS DO FUNDEB"_s,
     u"RECDIS.CODRE LIKE '1724%' OR (RECDIS.CODRE LIKE '1325%' AND RECDIS.TIPO = 'FU')"_s},
    {u"8"_s, 1, u"VENCIMENTOS DO MAGISTÉRIO"_s, u"DESDIS.TIPO = 'FM' AND DESDIS.CATEC = '3.1.90.11.10'"_s},
    {u"8"_s, 1, u"VANTAGENS, FÉRIAS, 13º SALÁRIO E HORAS EXTRAS"_s,
     u"DESDIS.TIPO = 'FM' AND (DESDIS.CATEC LIKE '3.1.90.16%' "
     u"OR (DESDIS.CATEC LIKE '3.1.90.11.1%' AND DESDIS.CATEC <> '3.1.90.11.10'))"_s},
    {u"8"_s, 2, u"OBRIGAÇÕES PATRONAIS"_s, u"DESDIS.TIPO = 'FM' AND DESDIS.CATEC LIKE '3.1.90.13%'"_s},
    {u"8"_s, 3, u"RESTOS A PAGAR DO MAGISTÉRIO"_s, u"DESDIS.TIPO = 'FM' AND DESDIS.EXTRA = 'S'"_s},
    {u"9"_s, 1, u"MATERIAL DE CONSUMO"_s, u"DESDIS.TIPO = 'FO' AND DESDIS.CATEC LIKE '3.3.90.30%'"_s},
    {u"9"_s, 2, u"SERVIÇOS DE TERCEIROS E EQUIPAMENTOS"_s,
     u"DESDIS.TIPO = 'FO' AND (DESDIS.CATEC LIKE '3.3.90.39%' OR DESDIS.CATEC LIKE '3.3.90.36%' "
     u"OR DESDIS.CATEC LIKE '4.4.90.52%')"_s},
    {u"9"_s, 3, u"RESTOS A PAGAR DO FUNDEB 40%"_s, u"DESDIS.TIPO = 'FO' AND DESDIS.EXTRA = 'S'"_s},
};

// ORDEM counts from 1 over the whole list, not per annex or group: in MVE1 the nine base lines
// take 1 to 9, and the education lines continue from 10 to 17.
void writeLineDefinitions(fb::Transaction& transaction, const QString& table, const std::vector<LineDefinition>& lines)
{
    TableWriter writer(transaction, table, {u"ANEXO"_s, u"GRUPO"_s, u"ORDEM"_s, u"NOME"_s, u"FILTRO"_s});
    int ordem = 0;
    for (const LineDefinition& line : lines)
        writer.add({line.anexo, line.grupo, ++ordem, line.nome, line.filtro});
}

// Writes one CADCLI row with the fixed client data, one TABEMPRESA row per managing unit and one
// PARAMORC row for the budget law.
void writeClient(fb::Transaction& transaction, const Municipality& municipality)
{
    const int year = municipality.year();
    writeAll(transaction, u"CADCLI"_s,
             {u"CGC"_s, u"CLNT1"_s, u"CLNT2"_s, u"CID"_s, u"ENDERE"_s, u"MEXER"_s, u"PRE"_s, u"PREN"_s, u"CON"_s,
              u"CONN"_s, u"TES"_s, u"TESN"_s, u"EST"_s, u"ESTADO"_s, u"RODAPE"_s, u"BLOQBANCO"_s},
             {{u"12.345.678/0001-90"_s, u"PREFEITURA MUN. SÃO JOSÉ DO VALE"_s,
               u"PREFEITURA MUNICIPAL DE SÃO JOSÉ DO VALE"_s, u"São José do Vale"_s, u"Praça da Matriz, 100"_s,
               QString::number(year), u"PREFEITO MUNICIPAL"_s, u"ANTÔNIO CARLOS FERREIRA"_s, u"CONTADOR CRC 12.345"_s,
               u"LUÍSA HELENA MONTEIRO"_s, u"TESOUREIRO"_s, u"PAULO SÉRGIO ARAÚJO"_s, u"MV"_s, u"MARUVA"_s,
               u"São José do Vale - Praça da Matriz, 100 - Centro"_s, u"N"_s}});
    std::vector<Row> units;
    for (const ManagingUnit& unit : municipality.managingUnits())
        units.push_back({unit.empresa, unit.nome, unit.ordenador, unit.cargo, unit.cpf});
    writeAll(transaction, u"TABEMPRESA"_s,
             {u"EMPRESA"_s, u"NOME"_s, u"NOME_ORDENA"_s, u"CARGO_ORDENA"_s, u"CPF_ORDENA"_s}, units);
    // The law's number and date come from the year: 2016 gives law 1016, dated 15 December 2015.
    writeAll(transaction, u"PARAMORC"_s, {u"ANO"_s, u"LEI"_s, u"DTLEI"_s},
             {{year, 1000 + year % 100, QDate(year - 1, 12, 15)}});
}

// Groups come from the managing units. Each binding row repeats its group and the EMPRESA parsed
// from it, so a binding of group "003" gets 3.
void writeBindings(fb::Transaction& transaction, const Municipality& municipality)
{
    std::vector<Row> groups;
    // The group code is the unit's number padded to three digits: unit 7 becomes "007".
    for (const ManagingUnit& unit : municipality.managingUnits())
        groups.push_back({QString::number(unit.empresa).rightJustified(3, u'0'), unit.nome});
    writeAll(transaction, u"VINGRUPO"_s, {u"VINGRUPO"_s, u"VINGRUPONOME"_s}, groups);
    std::vector<Row> codes;
    for (const BindingInfo& info : municipality.bindings())
        codes.push_back({info.binding.group, info.binding.code, info.nome, info.tipo, info.binding.empresa()});
    writeAll(transaction, u"VINCODIGO"_s, {u"VINGRUPO"_s, u"VINCODIGO"_s, u"VINCODIGONOME"_s, u"TIPO"_s, u"EMPRESA"_s},
             codes);
    std::vector<Row> agreements;
    for (const Agreement& a : municipality.agreements())
        agreements.push_back(
            {a.binding.group, a.binding.code, a.numero, a.nome, a.especif, 7, money(a.valueCents), a.tipo});
    writeAll(transaction, u"CADCONV"_s,
             {u"VINGRUPO"_s, u"VINCODIGO"_s, u"NUMERO"_s, u"NOME"_s, u"ESPECIF"_s, u"CODIF"_s, u"VALOR"_s, u"TIPO"_s},
             agreements);
}

void writeChart(fb::Transaction& transaction, const Municipality& municipality)
{
    TableWriter chart(transaction, u"CONPLA"_s, {u"BALCO"_s, u"TITCO"_s, u"D_C"_s});
    // The per-unit chart repeats every account once for each managing unit: 300 accounts and 3
    // units give 900 rows.
    TableWriter perUnit(transaction, u"CONPLA_KALDA"_s, {u"BALCO"_s, u"EMPRESA"_s, u"TITCO"_s, u"D_C"_s});
    for (const Account& account : municipality.chart().accounts()) {
        chart.add({account.balco, account.titco, account.nature});
        for (const ManagingUnit& unit : municipality.managingUnits())
            perUnit.add({account.balco, unit.empresa, account.titco, account.nature});
    }
    // Years before 2013 stop here, without the court's chart.
    if (municipality.year() < 2013)
        return;
    TableWriter court(transaction, u"CONPLA_TCE"_s, {u"BALCO"_s, u"TITCO"_s, u"GRUPO"_s, u"TIPO"_s, u"D_C"_s});
    for (const Account& account : municipality.chart().accounts()) {
        // Characters five and six of the code decide the type: "311100" gets "S" and "311101" gets
        // "A". GRUPO is the first digit.
        const bool synthetic = account.balco.mid(4, 2) == u"00"_s;
        court.add({courtCode(account.balco), account.titco, account.balco.left(1), synthetic ? u"S"_s : u"A"_s,
                   account.nature});
    }
}

void writeBanksAndCreditors(fb::Transaction& transaction, const Municipality& municipality)
{
    writeAll(transaction, u"BANCOS"_s, {u"BANCO"_s, u"NOME"_s},
             {{u"001"_s, u"BANCO DO BRASIL S.A."_s},
              {u"104"_s, u"CAIXA ECONÔMICA FEDERAL"_s},
              {u"237"_s, u"BANCO BRADESCO S.A."_s}});
    TableWriter creditors(transaction, u"DESFOR"_s, {u"CODIF"_s, u"NOME"_s, u"INSMF"_s});
    // Creditors are numbered from 1. The first twelve take the listed names and the rest get a
    // numbered name, so creditor 13 is "FORNECEDOR DE SERVIÇOS Nº 13 LTDA".
    for (int codif = 1; codif <= municipality.creditorCount(); ++codif) {
        const QString name = codif <= CreditorNames.size() ? CreditorNames[codif - 1]
                                                           : u"FORNECEDOR DE SERVIÇOS Nº %1 LTDA"_s.arg(codif);
        // The tax number is built from the code alone: 13 gives "23.191.013/0001-23", from 10 +
        // 13, 100 + 91, the code in three digits, and 13 + 10.
        creditors.add({codif, name,
                       u"%1.%2.%3/0001-%4"_s.arg(10 + codif % 90)
                           .arg(100 + codif * 7 % 900)
                           .arg(codif % 1000, 3, 10, QChar(u'0'))
                           .arg(codif % 90 + 10)});
    }
}

// Turns a list of code and name pairs into two-column rows, in list order.
std::vector<Row> namedRows(const std::vector<NamedCode>& names)
{
    std::vector<Row> rows;
    for (const NamedCode& name : names)
        rows.push_back({name.code, name.nome});
    return rows;
}

void writeClassification(fb::Transaction& transaction, const Municipality& municipality)
{
    writeAll(transaction, u"TABPODER"_s, {u"PODER"_s, u"NOME"_s},
             {{u"01"_s, u"PODER EXECUTIVO"_s}, {u"02"_s, u"PODER LEGISLATIVO"_s}});
    std::vector<Row> organs, units;
    for (const Organ& organ : municipality.organs())
        organs.push_back({organ.poder, organ.orgao, organ.nome});
    for (const BudgetUnit& unit : municipality.budgetUnits())
        units.push_back({unit.poder, unit.orgao, unit.unidade, unit.poder + unit.orgao + unit.unidade, unit.nome});
    writeAll(transaction, u"TABORGAO"_s, {u"PODER"_s, u"ORGAO"_s, u"NOME"_s}, organs);
    writeAll(transaction, u"TABUNIDADE"_s, {u"PODER"_s, u"ORGAO"_s, u"UNIDADE"_s, u"CODLO"_s, u"NOME"_s}, units);
    // The contingency reserve's function 99 and subfunction 999 are added after the listed names.
    std::vector<Row> functions = namedRows(functionNames());
    functions.push_back({u"99"_s, u"RESERVA DE CONTINGÊNCIA"_s});
    std::vector<Row> subfunctions = namedRows(subfunctionNames());
    subfunctions.push_back({u"999"_s, u"RESERVA DE CONTINGÊNCIA"_s});
    writeAll(transaction, u"TABFUNCAO"_s, {u"FUNCAO"_s, u"NOME"_s}, functions);
    writeAll(transaction, u"TABSUBFUNCAO"_s, {u"SUBFUNCAO"_s, u"NOME"_s}, subfunctions);
    writeAll(transaction, u"TABPROGRAMA"_s, {u"PROGRAMA"_s, u"NOME"_s}, namedRows(municipality.programmes()));
    writeAll(transaction, u"TABPROJATIV"_s, {u"PROJATIV"_s, u"NOME"_s},
             namedRows(municipality.projectsAndActivities()));
    writeAll(transaction, u"TABCATEC"_s, {u"CATEC"_s, u"NOME"_s}, namedRows(elementNames()));
    writeAll(transaction, u"RECTAB"_s, {u"CODRE"_s, u"NOMRE"_s}, namedRows(municipality.revenueCodes()));
}

}  // namespace

// Splits the first six characters into five parts and pads with two zero groups, so "621310" gives
// "6.2.1.3.10.00.00". Characters after the sixth are dropped, and a shorter code leaves empty
// parts.
QString courtCode(const QString& balco)
{
    return balco.left(1) + u'.' + balco.mid(1, 1) + u'.' + balco.mid(2, 1) + u'.' + balco.mid(3, 1) + u'.'
        + balco.mid(4, 2) + u".00.00"_s;
}

// Each step writes its tables in full before the next one starts; nothing here commits the
// transaction.
void writeRegisters(fb::Transaction& transaction, const Municipality& municipality)
{
    writeClient(transaction, municipality);
    writeBindings(transaction, municipality);
    writeChart(transaction, municipality);
    writeBanksAndCreditors(transaction, municipality);
    writeClassification(transaction, municipality);
    writeAll(transaction, u"CADEST"_s, {u"CADPRO"_s, u"DISC1"_s, u"UNID1"_s}, Products);
    writeLineDefinitions(transaction, u"MVS1"_s, RevenueBaseLines);
    // Up to 2006 the education fund was FUNDEF.
    std::vector<LineDefinition> education = RevenueBaseLines;
    education.insert(education.end(), EducationLines.begin(), EducationLines.end());
    // Only the names change, and only those naming the fund: "RECEITAS DO FUNDEB" and "RESTOS A
    // PAGAR DO FUNDEB 40%". For example, 2006 gets FUNDEF and 2007 keeps FUNDEB. The filters stay
    // as they are.
    if (municipality.year() < 2007)
        for (LineDefinition& line : education)
            line.nome.replace(u"FUNDEB"_s, u"FUNDEF"_s);
    writeLineDefinitions(transaction, u"MVE1"_s, education);
}

}  // namespace kaldademo

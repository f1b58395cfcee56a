#include "TFrmAnexo19.h"

#include "MonthPayments.h"

#include "core/DataModule.h"
#include "core/SqlConditions.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

// Every cheque of an order, once for each commitment the order paid; the list prints
// the cheque on its first commitment's line and the other commitments under it.
const QString ChequesSql = u"SELECT A.DTPAG, CHEQORD.CONTA, CHEQORD.CHEQN, CHEQORD.VALOR, CHEQORD.ORDPG, "
                           u"DESFOR.NOME, DESPES.PROC AS PROCESSO, "_s
    + core::sql::blobText(u"DESPES.PRODU"_s, u"PRODU"_s) + u" FROM "_s + MonthPayments::source()
    + u" INNER JOIN CHEQORD ON CHEQORD.ORDPG = A.ORDPG"_s;

std::vector<core::FieldDef> chequesFields()
{
    return {
        {u"PRODU"_s, FieldType::String},
        {u"DTPAG"_s, FieldType::Date},
        {u"CONTA"_s, FieldType::String, 12, 0, true},
        {u"CHEQN"_s, FieldType::String, 6},
        {u"VALOR"_s, FieldType::Decimal, 15, 2},
        {u"ORDPG"_s, FieldType::Integer, 0, 0, true},
        {u"NOME"_s, FieldType::String, 50},
        {u"PROCESSO"_s, FieldType::String, 20},
        {u"LINHA_CHEQUE"_s, FieldType::Integer},
    };
}

bool sameCheque(const core::Dataset& table, int row, int other)
{
    for (const QStringView field : {u"DTPAG", u"ORDPG", u"CONTA", u"CHEQN"}) {
        const int index = table.fieldIndex(field);
        if (table.value(row, index) != table.value(other, index))
            return false;
    }
    return true;
}

// A cheque pays its value once, whatever the number of commitments of its order: its
// first line carries the value and numbers 1, the lines of its other commitments
// number on from 2 and carry no value, so that the lines add up to the cheques paid.
void numberTheChequeLines(core::Dataset& table)
{
    const int valor = table.fieldIndex(u"VALOR");
    const int linha = table.fieldIndex(u"LINHA_CHEQUE");
    for (int row = 0; row < table.totalRowCount(); ++row) {
        table.goTo(row);
        const bool continues = row > 0 && sameCheque(table, row, row - 1);
        const std::int64_t number = continues ? table.value(row - 1, linha).toInt() + 1 : 1;
        table.setValue(linha, core::Value(number));
        if (continues)
            table.setValue(valor, core::Value());
    }
    table.first();
}

// The cheque's own columns print on its first line only.
bool continuesACheque(const report::Row& row)
{
    return row.value(u"LINHA_CHEQUE").toInt() > 1;
}

}  // namespace

const StatementInfo TFrmAnexo19::Info = {.form = u"TFrmAnexo19"_s,
                                         .layout = u":/layouts/anexo19.json"_s,
                                         .name = u"Anexo 19"_s,
                                         .period = PeriodRule::Movement};

TFrmAnexo19::TFrmAnexo19(StatementServices& services, const RunContext& context)
    : AnnexForm(Info, services, context), m_qrEmpenhos(u"QREMPENHOS"_s, chequesFields())
{}

void TFrmAnexo19::compute()
{
    // The vínculo restricts the last join.
    const SqlCondition vinculo = context().vinculo.DEVOLVE_FILTRO(u"DESPES"_s);
    fb::Query query(services().dm.Conexao(), ChequesSql + vinculo.text + u" ORDER BY DESPES.DTPAG"_s);
    MonthPayments::bindPeriod(query, period());
    query.bind(vinculo).execute();
    m_qrEmpenhos.emptyTable();
    fb::appendRows(query, m_qrEmpenhos);
    // Equal payment dates in cheque number order, the number read as text; the lines of
    // one cheque together, by process.
    m_qrEmpenhos.sortBy(u"DTPAG;CHEQN;ORDPG;CONTA;PROCESSO");
    numberTheChequeLines(m_qrEmpenhos);
}

void TFrmAnexo19::bind(ReportBinding& report)
{
    for (const QString& chequeColumn : {u"DTPAG"_s, u"ORDPG"_s, u"CONTA"_s, u"CHEQN"_s})
        report.onBeforePrint(chequeColumn,
                             [](report::ElementPrint& print) { print.visible = !continuesACheque(print.row); });
    report.addTable(u"QREMPENHOS"_s, m_qrEmpenhos);
}

}  // namespace veror

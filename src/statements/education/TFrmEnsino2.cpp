/*
 * Builds Anexo II up to 2004 from one query over the period's payments by payment order, joined to
 * their commitment (DESPES) and budget line (DESDIS). compute binds the period bounds and fills
 * QREMPENHOS. bind registers print hooks that repeat the paid amount in two more columns, then
 * hands the table to the report.
 */
#include "TFrmEnsino2.h"

#include "core/DataModule.h"
#include "core/NumberMask.h"
#include "core/SqlConditions.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

// CONTA holds the account of the order's first cheque, which the query derives; it is not a column
// of the commitment.
std::vector<core::FieldDef> empenhosFields()
{
    return {
        {u"PROGRAMA"_s, FieldType::String, 4}, {u"PROJATIV"_s, FieldType::String, 4},
        {u"CATEC"_s, FieldType::String, 12},   {u"DTPAG"_s, FieldType::Date},
        {u"CONTA"_s, FieldType::String, 12},   {u"VAPAG"_s, FieldType::Decimal, 15, 2},
        {u"ORDPG"_s, FieldType::Integer},
    };
}

// The payments of the period by payment order; the order's source of funds is the account
// of its first cheque. A line without the extra-budgetary mark counts as budgetary.
QString empenhosSql()
{
    // The first cheque is the lowest CHEQN, with ties broken by account; an order with no cheque
    // gets a NULL CONTA. Rows are sorted by program, project/activity, element, payment date and
    // account.
    return u"SELECT DESDIS.PROGRAMA, DESDIS.PROJATIV, DESPES.CATEC, P.DTPAG, "
           u"(SELECT FIRST 1 CHEQORD.CONTA FROM CHEQORD WHERE CHEQORD.ORDPG = P.ORDPG "
           u"ORDER BY CHEQORD.CHEQN, CHEQORD.CONTA) AS CONTA, "
           u"CAST(P.VAPAG AS NUMERIC(15,2)) AS VAPAG, P.ORDPG "
           u"FROM VIEWVAPAG_ORDPG(:INICIO, :FIM) P "
           u"JOIN DESPES ON DESPES.PKEMP = P.PKEMP "
           u"JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
           u"WHERE "_s
        + core::sql::notEqual(u"DESDIS.EXTRA"_s, u"'S'"_s) + u" ORDER BY 1, 2, 3, 4, 5"_s;
}

}  // namespace

const StatementInfo TFrmEnsino2::Info = {.form = u"TFrmEnsino2"_s,
                                         .layout = u":/layouts/ensino2.json"_s,
                                         .name = u"Ensino Anexo 02 (Fundef)"_s,
                                         .period = PeriodRule::Calendar,
                                         .groupNameAsEntity = false};

TFrmEnsino2::TFrmEnsino2(StatementServices& services, const RunContext& context)
    : AnnexForm(Info, services, context), m_qrEmpenhos(u"QREMPENHOS"_s, empenhosFields())
{}

void TFrmEnsino2::compute()
{
    fb::Query query(services().dm.Conexao(), empenhosSql());
    // The period's first and last days are passed to VIEWVAPAG_ORDPG as its two arguments.
    query.bind(u"INICIO"_s, period().first).bind(u"FIM"_s, period().last).execute();
    // The table is cleared after a successful execute and before the copy, so each compute
    // replaces the previous rows.
    m_qrEmpenhos.emptyTable();
    fb::appendRows(query, m_qrEmpenhos);
    m_qrEmpenhos.first();
}

void TFrmEnsino2::bind(ReportBinding& report)
{
    // The amount paid stands under the committed and liquidated headings too.
    for (const QString& copy : {u"VAPAGEMPENHADO"_s, u"VAPAGLIQUIDADO"_s})
        report.onBeforePrint(copy, [](report::ElementPrint& print) {
            // Static, so the mask is compiled once and shared by both hooks and every printed row.
            static const core::NumberMask money = core::NumberMask::compile(u"#,0.00;-#,0.00"_s);
            // Both copies read VAPAG from the row being printed, so they always show the same
            // figure as the paid column.
            print.text = money.format(print.row.value(u"VAPAG").toDecimal());
        });
    report.addTable(u"QREMPENHOS"_s, m_qrEmpenhos);
}

}  // namespace veror

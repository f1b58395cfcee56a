/*
 * Builds Anexo V (agreements) from one query over payments dated in the period, joined to their
 * commitment, their budget line and the agreement record (CADCONV) matched by the commitment's
 * VINGRUPO and VINCODIGO. compute loads the rows and then fills NEMP, which the query does not
 * return, from the commitment number and sub-number. bind only hands the table to the report.
 */
#include "TFrmEnsino5.h"

#include "core/DataModule.h"
#include "core/SqlConditions.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

// NEMP has no column in the query; compute fills it after the rows are copied.
std::vector<core::FieldDef> empenhosFields()
{
    return {
        {u"NEMPG"_s, FieldType::Integer},     {u"NUMSUB"_s, FieldType::Integer},
        {u"DTPAG"_s, FieldType::Date},        {u"VAPAG"_s, FieldType::Decimal, 15, 2},
        {u"NOME"_s, FieldType::String, 50},   {u"PROCESSO"_s, FieldType::String, 12},
        {u"CATEC"_s, FieldType::String, 12},  {u"PROJATIV"_s, FieldType::String, 4},
        {u"NUMERO"_s, FieldType::String, 10}, {u"NEMP"_s, FieldType::String, 24},
    };
}

// The payments of the period of agreement-funded commitments. The creditor is read for
// its name only: a payment whose creditor record is missing is listed all the same. A
// line without the extra-budgetary mark counts as budgetary.
QString empenhosSql()
{
    // The inner join on CADCONV drops every payment whose commitment matches no agreement record.
    // The upper date bound is the day after the period's last day, passed to sql::before, so
    // payments made on the last day are included.
    return u"SELECT VIEWVAPAG.NEMPG, VIEWVAPAG.NUMSUB, VIEWVAPAG.DTPAG, "
           u"CAST(VIEWVAPAG.VAPAG AS NUMERIC(15,2)) AS VAPAG, DESFOR.NOME, DESPES.PROC AS PROCESSO, "
           u"DESPES.CATEC, DESDIS.PROJATIV, CADCONV.NUMERO "
           u"FROM DESPES "
           u"JOIN VIEWVAPAG ON VIEWVAPAG.PKEMP = DESPES.PKEMP "
           u"LEFT JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF "
           u"JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
           u"JOIN CADCONV ON CADCONV.VINGRUPO = DESPES.VINGRUPO AND CADCONV.VINCODIGO = DESPES.VINCODIGO "
           u"WHERE VIEWVAPAG.DTPAG >= :INICIO AND "_s
        + core::sql::before(u"VIEWVAPAG.DTPAG"_s, u"DIAAPOS"_s) + u" AND "_s
        + core::sql::notEqual(u"DESDIS.EXTRA"_s, u"'S'"_s)
        + u" ORDER BY VIEWVAPAG.DTPAG, VIEWVAPAG.NEMPG, VIEWVAPAG.NUMSUB"_s;
}

}  // namespace

const StatementInfo TFrmEnsino5::Info = {.form = u"TFrmEnsino5"_s,
                                         .layout = u":/layouts/ensino5.json"_s,
                                         .name = u"Ensino Anexo 05 (Convênios)"_s,
                                         .period = PeriodRule::Calendar,
                                         .groupNameAsEntity = false};

TFrmEnsino5::TFrmEnsino5(StatementServices& services, const RunContext& context)
    : AnnexForm(Info, services, context), m_qrEmpenhos(u"QREMPENHOS"_s, empenhosFields())
{}

QString TFrmEnsino5::nemp(const QString& nempg, const QString& numsub)
{
    // For example, commitment 123 with sub-number 0 gives "123", and with sub-number 2 gives
    // "123/2". The test compares the text form with "0".
    return numsub == u"0"_s ? nempg : nempg + u'/' + numsub;
}

void TFrmEnsino5::compute()
{
    fb::Query query(services().dm.Conexao(), empenhosSql());
    // DIAAPOS is computed here, not in SQL, as the day after the period's last day.
    query.bind(u"INICIO"_s, period().first).bind(u"DIAAPOS"_s, core::sql::dayAfter(period().last)).execute();
    m_qrEmpenhos.emptyTable();
    fb::appendRows(query, m_qrEmpenhos);
    // The field indexes are looked up once, outside the row loop.
    const int nempg = m_qrEmpenhos.fieldIndex(u"NEMPG");
    const int numsub = m_qrEmpenhos.fieldIndex(u"NUMSUB");
    const int number = m_qrEmpenhos.fieldIndex(u"NEMP");
    // setValue writes at the cursor, so the loop moves the cursor over every row; afterwards the
    // table is rewound for the report.
    for (m_qrEmpenhos.first(); !m_qrEmpenhos.eof(); m_qrEmpenhos.next())
        m_qrEmpenhos.setValue(number,
                              nemp(m_qrEmpenhos.value(nempg).toString(), m_qrEmpenhos.value(numsub).toString()));
    m_qrEmpenhos.first();
}

void TFrmEnsino5::bind(ReportBinding& report)
{
    report.addTable(u"QREMPENHOS"_s, m_qrEmpenhos);
}

}  // namespace veror

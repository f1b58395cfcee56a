#include "TFrmAnexo01_2013.h"

#include "core/DataModule.h"
#include "core/Funcoes.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/MainWindowRules.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::Decimal;
using core::FieldType;

const QStringList MoneyFields = {u"SI_DB"_s, u"SI_CR"_s, u"MV_DB"_s, u"MV_CR"_s, u"SF_DB"_s, u"SF_CR"_s};

std::vector<core::FieldDef> reportFields()
{
    std::vector<core::FieldDef> fields = {
        {u"UG"_s, FieldType::Integer, 0, 0, true}, {u"BALCO"_s, FieldType::String, 21, 0, true},
        {u"TITCO"_s, FieldType::String, 90},       {u"SISTEMA"_s, FieldType::String, 1},
        {u"TIPO"_s, FieldType::String, 1},         {u"D_C"_s, FieldType::String, 1},
    };
    for (const QString& money : MoneyFields)
        fields.push_back({money, FieldType::Decimal, 18, 2});
    return fields;
}

// The balances are stored signed (positive = debit) and in floating point: each is
// rounded to the cent and put on its side unit by unit, before anything is added.
QString splitBySign(const QString& balance, const QString& prefix)
{
    const QString column = u"A."_s + balance;
    return u"SUM(CASE WHEN "_s + column + u" > 0 THEN CAST("_s + column + u" AS NUMERIC(12, 2)) ELSE 0 END) "_s + prefix
        + u"_DB, SUM(CASE WHEN "_s + column + u" < 0 THEN CAST("_s + column + u" * -1 AS NUMERIC(12, 2)) ELSE 0 END) "_s
        + prefix + u"_CR"_s;
}

// The vínculo columns go unqualified: of the two tables only the monthly balances have them.
QString balancesSql(const QString& vinculoCondition)
{
    return u"SELECT 0 UG, A.BALCO, B.TITCO, B.GRUPO SISTEMA, B.TIPO, B.D_C, "_s
        + splitBySign(u"SALDO_INICIAL"_s, u"SI"_s)
        + u", SUM(CAST(A.DEBIT AS NUMERIC(12, 2))) MV_DB, SUM(CAST(A.CREDI AS NUMERIC(12, 2))) MV_CR, "_s
        + splitBySign(u"SALDO_FINAL"_s, u"SF"_s)
        + u" FROM CONPLA_TCE_MES A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO "
          u"WHERE A.UG <> 0 AND A.MES = :MES "_s
        + vinculoCondition + u" GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 1, 2 "_s;
}

}  // namespace

const StatementInfo TFrmAnexo01_2013::Info = {.form = u"TFrmAnexo01_2013"_s,
                                              .layout = u":/layouts/anexo01_2013.json"_s,
                                              .name = u"Anexo 01"_s,
                                              .period = PeriodRule::Movement};

TFrmAnexo01_2013::TFrmAnexo01_2013(StatementServices& services, const RunContext& context)
    : AnnexForm(Info, services, context), m_CdsRel(u"CdsRel"_s, reportFields())
{}

void TFrmAnexo01_2013::compute()
{
    const SqlCondition vinculo = context().vinculo.DEVOLVE_FILTRO(QString());
    fb::Query balances(services().dm.Conexao(), balancesSql(vinculo.text));
    balances.bind(u"MES"_s, core::ZEROS_ESQUERDA(QString::number(month()), 2)).bind(vinculo).execute();
    m_CdsRel.emptyTable();
    // A month whose debits (or credits) are all missing adds up to null: nothing moved.
    fb::appendRows(balances, m_CdsRel, fb::NullAmounts::Zero);
    m_CdsRel.first();
}

void TFrmAnexo01_2013::bind(ReportBinding& report)
{
    report.setText(u"PMES"_s, monthCaption(month()));
    report.addTable(u"CdsRel"_s, m_CdsRel);
}

}  // namespace veror

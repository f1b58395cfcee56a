#include "TFrmAnexo06.h"

#include "TenderModality.h"

#include "core/DataModule.h"
#include "core/SqlConditions.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

// The columns of the typed values of later years, so that one layout prints both, and
// the tender text and creditor the lines come from. The object is the commitment's
// memo, kept whole.
std::vector<core::FieldDef> licitacoesFields()
{
    return {
        {u"PROCESSO"_s, FieldType::String, 12},
        {u"MODLIC"_s, FieldType::String, 40},
        {u"LICIT_MODALIDADE"_s, FieldType::String, 2},
        {u"LICIT_NUMERO"_s, FieldType::String, 7},
        {u"LICIT_DATA"_s, FieldType::Date, 0, 0, true},
        {u"CONTR_NUMERO"_s, FieldType::String, 7},
        {u"CONTR_DATA_ORIGINAL"_s, FieldType::Date},
        {u"CONTR_DATA_ADITIVO"_s, FieldType::Date},
        {u"CODIF"_s, FieldType::Integer, 0, 0, true},
        {u"ADJUDICATARIO"_s, FieldType::String, 50},
        {u"OBJETO"_s, FieldType::String},
        {u"VALOR"_s, FieldType::Decimal, 15, 2},
    };
}

}  // namespace

const StatementInfo TFrmAnexo06::Info = {.form = u"TFrmAnexo06"_s,
                                         .layout = u":/layouts/anexo06.json"_s,
                                         .name = u"Anexo 06"_s,
                                         .period = PeriodRule::Movement};

TFrmAnexo06::TFrmAnexo06(StatementServices& services, const RunContext& context)
    : ContractsAndTenders(Info, services, context, core::Dataset(u"qrLicitacoes"_s, licitacoesFields()), false)
{}

QString TFrmAnexo06::licitacoesSql(const QString& vinculoCondition) const
{
    // A commitment that adjusts a reserve commitment goes with it. A commitment that
    // adjusts none (PKEMPA empty) or has no type stays: the plain NOT IN and <> would
    // drop it, and drop every parentless commitment once the year holds a reserve.
    // A creditor missing from DESFOR leaves the name blank, not the line out.
    return u"SELECT DESPES.PROC AS PROCESSO, DESPES.CODIF, DESFOR.NOME AS ADJUDICATARIO, DESPES.LICIT AS MODLIC, "
           u"DESPES.NUMLIC AS LICIT_NUMERO, DESPES.DATAE AS LICIT_DATA, DESPES.CONTRATO AS CONTR_NUMERO, "
           u"DESPES.DATAE AS CONTR_DATA_ORIGINAL, DESPES.PRODU AS OBJETO, "
           u"CAST(DESPES.VADEM AS NUMERIC(15,2)) AS VALOR "
           u"FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
           u"LEFT JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF "
           u"WHERE DESDIS.EXTRA = 'N' AND DESPES.VADEM > 0"_s
        + vinculoCondition + u" AND "_s + core::sql::notEqual(u"DESPES.TPEM"_s, u"'RD'"_s) + u" AND "_s
        + core::sql::notIn(u"DESPES.PKEMPA"_s, u"RD.PKEMP"_s, u"DESPES RD"_s, u"RD.TPEM = 'RD'"_s)
        // A bare waiver is not listed, nor a commitment without tender text.
        + u" AND UPPER(DESPES.LICIT) <> 'DISPENSA' AND DESPES.LICIT IS NOT NULL AND DESPES.LICIT <> '' "
          u"AND EXTRACT(MONTH FROM DESPES.DATAE) = :MES "
          u"ORDER BY DESPES.DATAE, DESPES.PROC"_s;
}

void TFrmAnexo06::compute()
{
    const SqlCondition vinculo = context().vinculo.DEVOLVE_FILTRO(u"DESPES"_s);
    fb::Query query(services().dm.Conexao(), licitacoesSql(vinculo.text));
    query.bind(u"MES"_s, month()).bind(vinculo).execute();
    core::Dataset& licitacoes = mutableLines();
    licitacoes.emptyTable();
    fb::appendRows(query, licitacoes);
    const int modlic = licitacoes.fieldIndex(u"MODLIC");
    const int tipo = licitacoes.fieldIndex(u"LICIT_MODALIDADE");
    for (licitacoes.first(); !licitacoes.eof(); licitacoes.next())
        licitacoes.setValue(tipo, tenderModality(licitacoes.value(modlic).toString()));
    licitacoes.first();
}

}  // namespace veror

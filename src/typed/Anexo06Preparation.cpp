/*
 * Reads one month's commitments with a single query and appends one MVIN13TC06 row for each,
 * mapping query columns to table columns. The conditions on commitment type and parent commitment
 * come from core::sql helpers spliced into the SQL text. The year and month are both query
 * parameters and values written to every row.
 */
#include "Anexo06Preparation.h"

#include "ModalidadeLicitacao.h"

#include "core/SqlConditions.h"
#include "core/fb/Query.h"

using namespace Qt::StringLiterals;

namespace typed {
namespace {

// A commitment that adjusts a reserve commitment goes with it; one that adjusts none
// (PKEMPA empty) or has no type stays: a plain NOT IN would drop every commitment
// without a parent as soon as the year holds one reserve.
const QString CommitmentsOfTheMonth =
    uR"(SELECT A.VINGRUPO, A.VINCODIGO, A.PROC, A.LICIT, A.NUMLICMOD, A.DATAE, A.CONTRATO,
       B.DTASSI, C.NOME, A.PRODU, A.VADEM
FROM DESPES A
LEFT JOIN CONTRATOS B ON B.CODIGO = A.CONTRATO
LEFT JOIN DESFOR C ON C.CODIF = A.CODIF
INNER JOIN DESDIS D ON D.FICHA = A.FICHA
WHERE D.EXTRA = 'N'
  AND )"_s
    + core::sql::notEqual(u"A.TPEM"_s, u"'RD'"_s) + u"\n  AND "_s
    + core::sql::notIn(u"A.PKEMPA"_s, u"R.PKEMP"_s, u"DESPES R"_s, u"R.TPEM = 'RD'"_s) + uR"(
  AND A.VADEM <> 0
  AND A.LICIT <> 'DISPENSA ART. 24'
  AND EXTRACT(YEAR FROM A.DATAE) = :ANO
  AND EXTRACT(MONTH FROM A.DATAE) = :MES)"_s;

}  // namespace

void prepararAnexo06(fb::Connection& connection, core::Dataset& mvin13tc06, int ano, int mes)
{
    // ANO and MES filter on the commitment date DATAE.
    fb::Query commitments(connection, CommitmentsOfTheMonth);
    commitments.bind(u"ANO"_s, ano).bind(u"MES"_s, mes);
    commitments.execute();
    while (commitments.next()) {
        // Looks up a result column by name for the current record; the value is read fresh on each
        // call.
        const auto column = [&commitments](const QString& name) -> const core::Value& {
            return commitments.value(name);
        };
        mvin13tc06.appendRow();
        mvin13tc06.setValue(u"ANO", ano);
        mvin13tc06.setValue(u"MES", mes);
        mvin13tc06.setValue(u"VINGRUPO", column(u"VINGRUPO"_s));
        mvin13tc06.setValue(u"VINCODIGO", column(u"VINCODIGO"_s));
        mvin13tc06.setValue(u"PROCESSO", column(u"PROC"_s));
        // The modality stored is derived from the tender text, not copied from it.
        mvin13tc06.setValue(u"LICIT_MODALIDADE", modalidadeLicitacao(column(u"LICIT"_s).toString()));
        mvin13tc06.setValue(u"LICIT_NUMERO", column(u"NUMLICMOD"_s));
        mvin13tc06.setValue(u"LICIT_DATA", column(u"DATAE"_s));
        // A blank or all-space contract leaves both contract columns as appendRow left them.
        if (!column(u"CONTRATO"_s).toString().trimmed().isEmpty()) {
            mvin13tc06.setValue(u"CONTR_NUMERO", column(u"CONTRATO"_s));
            mvin13tc06.setValue(u"CONTR_DATA_ORIGINAL", column(u"DTASSI"_s));
        }
        mvin13tc06.setValue(u"ADJUDICATARIO", column(u"NOME"_s));
        mvin13tc06.setValue(u"OBJETO", column(u"PRODU"_s));
        mvin13tc06.setValue(u"VALOR", column(u"VADEM"_s));
    }
}

}  // namespace typed

/*
 * Anexo 25 builds its lines with its own query instead of a procedure. compute assembles the
 * binding condition, and obrasSql wraps it into the select over DESPES and DESDIS. The rows land
 * in qrAnexo25, and splitObject then splits each row's object text into the DESCRICAO and
 * LOCALIZACAO columns that the query does not return.
 */
#include "TFrmAnexo25.h"

#include "core/DataModule.h"
#include "core/SqlConditions.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

std::vector<core::FieldDef> worksFields()
{
    return {
        {u"NEMPG"_s, FieldType::Integer, 0, 0, true},
        {u"CFPRO"_s, FieldType::String, 21},
        {u"PRODU"_s, FieldType::String},
        {u"VALOR"_s, FieldType::Decimal, 15, 2},
        {u"DESCRICAO"_s, FieldType::String, 200},
        {u"LOCALIZACAO"_s, FieldType::String, 200},
    };
}

}  // namespace

const StatementInfo TFrmAnexo25::Info = {.form = u"TFrmAnexo25"_s,
                                         .layout = u":/layouts/anexo25.json"_s,
                                         .name = u"Anexo 25"_s,
                                         .period = PeriodRule::Movement};

TFrmAnexo25::TFrmAnexo25(StatementServices& services, const RunContext& context)
    : AssetRegister(Info, services, context, core::Dataset(u"qrAnexo25"_s, worksFields()))
{}

TFrmAnexo25::WorkObject TFrmAnexo25::splitObject(const QString& produ)
{
    // Only the first "(" and the first ")" count: "Obra (Rua A) (B)" gives "Obra " with its
    // trailing space, and "Rua A".
    const qsizetype open = produ.indexOf(u'(');
    const qsizetype close = produ.indexOf(u')');
    const qsizetype from = open < 0 ? 0 : open + 1;
    // When ")" comes before "(", as in "a)b(c", close < from: the location is empty and the
    // description is "a)b". Without "(", the description is empty and "Obra)" gives the location
    // "Obra".
    return {open < 0 ? QString() : produ.left(open), close < from ? QString() : produ.mid(from, close - from)};
}

QString TFrmAnexo25::obrasSql(const QString& vinculoCondition) const
{
    // The value of a commitment is what was committed less what was cancelled; a
    // commitment never cancelled leaves ANULA empty and keeps its whole value.
    const QString valor = core::sql::difference(u"A.VADEM"_s, u"A.ANULA"_s);
    return u"SELECT A.NEMPG, B.CFPRO, "_s + core::sql::blobText(u"A.PRODU"_s, u"PRODU"_s) + u", "_s + valor
        + u" AS VALOR FROM DESPES A LEFT JOIN DESDIS B ON (B.FICHA = A.FICHA) "
          u"WHERE B.CATEC LIKE '4.4.90.51%' AND (A.INCORPA = 'N' OR A.INCORPA IS NULL) "
          u"AND A.TPEM IN ('OR', 'ES', 'GL') AND CAST("_s
        + valor + u" AS NUMERIC(15, 2)) > 0"_s + vinculoCondition;
}

void TFrmAnexo25::compute()
{
    // The binding of the commitment, each typed text compared whole.
    core::SqlCondition vinculo;
    const QString grupo = context().vinculo.grupo.trimmed();
    const QString codigo = context().vinculo.codigo.trimmed();
    // An empty group or code adds no condition, so that side of the binding matches every
    // commitment. Each value is bound as a parameter, not written into the SQL text.
    if (!grupo.isEmpty()) {
        vinculo.text += u" AND A.VINGRUPO = :VINGRUPO"_s;
        vinculo.params.emplace_back(u"VINGRUPO"_s, grupo);
    }
    if (!codigo.isEmpty()) {
        vinculo.text += u" AND A.VINCODIGO = :VINCODIGO"_s;
        vinculo.params.emplace_back(u"VINCODIGO"_s, codigo);
    }
    fb::Query query(services().dm.Conexao(), obrasSql(vinculo.text));
    query.bind(vinculo).execute();
    core::Dataset& obras = lines();
    // Emptied so that a rerun does not append to earlier rows.
    obras.emptyTable();
    fb::appendRows(query, obras);
    const int produ = obras.fieldIndex(u"PRODU");
    // setValue writes the current row, so the split follows the cursor row by row.
    for (obras.first(); !obras.eof(); obras.next()) {
        const WorkObject object = splitObject(obras.value(produ).toString());
        obras.setValue(u"DESCRICAO", object.descricao);
        obras.setValue(u"LOCALIZACAO", object.localizacao);
    }
    // Rewound so the report starts at the first row.
    obras.first();
}

}  // namespace veror

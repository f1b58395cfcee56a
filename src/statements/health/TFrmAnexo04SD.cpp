#include "TFrmAnexo04SD.h"

#include "core/SqlConditions.h"
#include "core/fb/Query.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

std::vector<core::FieldDef> commitmentFields()
{
    return {
        {u"NEMPG"_s, FieldType::Integer},        {u"DATAE"_s, FieldType::Date},
        {u"CONVENIO"_s, FieldType::String, 60},  {u"CATEC"_s, FieldType::String, 12},
        {u"PROJATIV"_s, FieldType::String, 4},   {u"VENCI"_s, FieldType::Date},
        {u"CODIF"_s, FieldType::Integer},        {u"NOME"_s, FieldType::String, 50},
        {u"VADEM"_s, FieldType::Decimal, 15, 2}, {u"PROCESSO"_s, FieldType::String, 12},
    };
}

}  // namespace

const StatementInfo TFrmAnexo04SD::Info =
    frame(u"TFrmAnexo04SD"_s, u":/layouts/anexo04sd.json"_s, u"Anexo 4 - EMENDA 29"_s);

TFrmAnexo04SD::TFrmAnexo04SD(StatementServices& services, const RunContext& context)
    : Amendment29Statement(Info, commitmentFields(), services, context)
{}

// A commitment without type, without binding or whose binding has no type, and one that
// adjusts no other, is an ordinary expense and stays: the plain `<>` and `NOT IN` would
// drop it, and drop every commitment without parent once the year holds a reserve. The
// month ends before the day after its last day: commitments carry their time of day. A
// commitment whose creditor is missing from the register lists with an empty name.
// Commitments of the same date and number (an annulment and its commitment) follow their
// keys.
QString TFrmAnexo04SD::sql() const
{
    return u"SELECT DESPES.NEMPG, DESPES.DATAE, CADCONV.NOME AS CONVENIO, DESPES.CATEC, DESDIS.PROJATIV, "
           u"DESPES.VENCI, DESPES.CODIF, DESFOR.NOME, DESPES.VADEM, DESPES.PROC AS PROCESSO FROM DESPES "
           u"LEFT JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF "
           u"LEFT JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
           u"LEFT JOIN VINCODIGO ON DESPES.VINGRUPO = VINCODIGO.VINGRUPO AND DESPES.VINCODIGO = VINCODIGO.VINCODIGO "
           u"LEFT JOIN CADCONV ON CADCONV.VINGRUPO = DESPES.VINGRUPO AND CADCONV.VINCODIGO = DESPES.VINCODIGO "
           u"WHERE DESDIS.CFPRO LIKE '10%' AND "_s
        + core::sql::notEqual(u"VINCODIGO.TIPO"_s, u"'RP'"_s) + u" AND "_s
        + core::sql::notEqual(u"DESPES.TPEM"_s, u"'RD'"_s) + u" AND "_s
        + core::sql::notIn(u"DESPES.PKEMPA"_s, u"RD.PKEMP"_s, u"DESPES RD"_s, u"RD.TPEM = 'RD'"_s)
        + u" AND DESPES.DATAE >= :INICIO AND "_s + core::sql::before(u"DESPES.DATAE"_s, u"DIA_SEGUINTE"_s)
        + u" ORDER BY 2, 1, DESPES.PKEMP"_s;
}

void TFrmAnexo04SD::bindPeriod(fb::Query& query) const
{
    query.bind(u"INICIO"_s, period().first).bind(u"DIA_SEGUINTE"_s, core::sql::dayAfter(period().last));
}

}  // namespace veror

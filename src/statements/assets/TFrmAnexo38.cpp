/*
 * Anexo 38 reads SPX_MV_IN13_TC38 into qrAnexo38 through readProcedure. It prints the lines with
 * the base binding and has no footer rule of its own.
 */
#include "TFrmAnexo38.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

std::vector<core::FieldDef> agreementFields()
{
    // Three text columns, then three amount columns.
    return {
        {u"OUT_FUNCIONAL"_s, FieldType::String, 52},        {u"OUT_OBJETO"_s, FieldType::String, 254},
        {u"OUT_ENTERESPONSAVEL"_s, FieldType::String, 50},  {u"OUT_VLCONVENIO"_s, FieldType::Decimal, 15, 2},
        {u"OUT_VLARRECADADO"_s, FieldType::Decimal, 15, 2}, {u"OUT_VLNAOREPASSADO"_s, FieldType::Decimal, 15, 2},
    };
}

}  // namespace

const StatementInfo TFrmAnexo38::Info = {.form = u"TFrmAnexo38"_s,
                                         .layout = u":/layouts/anexo38.json"_s,
                                         .name = u"Anexo 38"_s,
                                         .period = PeriodRule::Movement};

TFrmAnexo38::TFrmAnexo38(StatementServices& services, const RunContext& context)
    : AssetRegister(Info, services, context, core::Dataset(u"qrAnexo38"_s, agreementFields()))
{}

void TFrmAnexo38::compute()
{
    // The binding's trimmed group and code go in as the procedure's arguments.
    readProcedure(u"SPX_MV_IN13_TC38"_s);
}

}  // namespace veror

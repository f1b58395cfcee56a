/*
 * Anexo 22 reads its lines straight from SPX_MV_IN13_TC22 into a dataset named qrAnexo22 with the
 * columns listed here. It prints them with AssetRegister's binding unchanged.
 */
#include "TFrmAnexo22.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

// Four text, two date and four amount columns, in the order the dataset declares them.
std::vector<core::FieldDef> realizableFields()
{
    return {
        {u"OUT_BALCO"_s, FieldType::String, 6},
        {u"OUT_TITCO"_s, FieldType::String, 50},
        {u"OUT_TITULO"_s, FieldType::String, 60},
        {u"OUT_MOTIVO"_s, FieldType::String, 180},
        {u"OUT_DATA_INSCRICAO"_s, FieldType::Date},
        {u"OUT_DATA_BAIXA"_s, FieldType::Date},
        {u"OUT_SALDO_ANTERIOR"_s, FieldType::Decimal, 15, 2},
        {u"OUT_INSCRICAO"_s, FieldType::Decimal, 15, 2},
        {u"OUT_BAIXA"_s, FieldType::Decimal, 15, 2},
        {u"OUT_SALDO_ATUAL"_s, FieldType::Decimal, 15, 2},
    };
}

}  // namespace

// Uses the movement period rule; the layout is loaded from the Qt resource path given here.
const StatementInfo TFrmAnexo22::Info = {.form = u"TFrmAnexo22"_s,
                                         .layout = u":/layouts/anexo22.json"_s,
                                         .name = u"Anexo 22"_s,
                                         .period = PeriodRule::Movement};

TFrmAnexo22::TFrmAnexo22(StatementServices& services, const RunContext& context)
    : AssetRegister(Info, services, context, core::Dataset(u"qrAnexo22"_s, realizableFields()))
{}

void TFrmAnexo22::compute()
{
    // readProcedure passes the binding's trimmed group and code, and the rows it reads replace any
    // earlier ones.
    readProcedure(u"SPX_MV_IN13_TC22"_s);
}

}  // namespace veror

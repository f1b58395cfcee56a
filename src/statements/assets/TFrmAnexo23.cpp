/*
 * Anexo 23 reads SPX_MV_IN13_TC23 into qrAnexo23. Unlike Anexo 22, it overrides bind so that the
 * per-account footer prints only for accounts that take more than one line.
 */
#include "TFrmAnexo23.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

std::vector<core::FieldDef> permanentFields()
{
    return {
        {u"OUT_BALCO"_s, FieldType::String, 6},
        {u"OUT_TITCO"_s, FieldType::String, 50},
        {u"OUT_CONTA"_s, FieldType::String, 140},
        {u"OUT_SALDO_ANTERIOR"_s, FieldType::Decimal, 15, 2},
        {u"OUT_INSCRICAO_RESULTANTE"_s, FieldType::Decimal, 15, 2},
        {u"OUT_INSCRICAO_INDEPENDENTE"_s, FieldType::Decimal, 15, 2},
        {u"OUT_BAIXA_RESULTANTE"_s, FieldType::Decimal, 15, 2},
        {u"OUT_BAIXA_INDEPENDENTE"_s, FieldType::Decimal, 15, 2},
        {u"OUT_SALDO_ATUAL"_s, FieldType::Decimal, 15, 2},
    };
}

}  // namespace

const StatementInfo TFrmAnexo23::Info = {.form = u"TFrmAnexo23"_s,
                                         .layout = u":/layouts/anexo23.json"_s,
                                         .name = u"Anexo 23"_s,
                                         .period = PeriodRule::Movement};

TFrmAnexo23::TFrmAnexo23(StatementServices& services, const RunContext& context)
    : AssetRegister(Info, services, context, core::Dataset(u"qrAnexo23"_s, permanentFields()))
{}

void TFrmAnexo23::compute()
{
    readProcedure(u"SPX_MV_IN13_TC23"_s);
}

void TFrmAnexo23::bind(ReportBinding& report)
{
    // Footer rodapeConta is keyed by OUT_BALCO: an account with rows for two units keeps its
    // total, and an account with a single row loses it. This must come after compute, which fills
    // the lines this scans.
    totalOnlyGroupsOfSeveralLines(report, u"rodapeConta"_s, u"OUT_BALCO"_s);
    // The base then adds the table for the layout.
    AssetRegister::bind(report);
}

}  // namespace veror

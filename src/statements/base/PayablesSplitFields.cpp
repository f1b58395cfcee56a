/*
 * Builds the column list of one payables split row, so each register that reads those procedures
 * declares the same twelve columns. They run from the supplier and the commitment, through the
 * classification and the amount inscribed, to bank, agency and account.
 */
#include "PayablesSplitFields.h"

using namespace Qt::StringLiterals;

namespace veror {

std::vector<core::FieldDef> payablesSplitFields()
{
    using core::FieldType;
    return {
        {u"OUT_CNPJ"_s, FieldType::String, 18},
        {u"OUT_FORNECEDOR"_s, FieldType::String, 50},
        {u"OUT_PROCESSO"_s, FieldType::String, 20},
        {u"OUT_EMPENHO"_s, FieldType::String, 20},
        {u"OUT_DATA"_s, FieldType::Date},
        {u"OUT_FUNCIONAL"_s, FieldType::String, 21},
        {u"OUT_FONTERECURSO"_s, FieldType::String, 40},
        {u"OUT_UNIDADE"_s, FieldType::String, 70},
        {u"OUT_VLINSCRITO"_s, FieldType::Decimal, 15, 2},
        {u"OUT_BANCO"_s, FieldType::String, 3},
        {u"OUT_AGENCIA"_s, FieldType::String, 6},
        {u"OUT_CONTA"_s, FieldType::String, 12},
    };
}

}  // namespace veror

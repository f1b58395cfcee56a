/*
 * Holds the two bases of the physical-financial statement, committed and paid, filled with
 * designated initializers in the order the struct declares its fields. They differ in the amount
 * summed, the typed-value file, the captions and the grid widths; only the committed basis has a
 * basis heading.
 */
#include "PhysicalFinancialBasis.h"

using namespace Qt::StringLiterals;

namespace veror {

const PhysicalFinancialBasis PhysicalFinancialBasis::Committed = {
    .amount = Amount::Committed,
    .file = &typed::mvx9File,
    .annexMark = u"ANEXO IX.A"_s,
    .windowTitle = u"  TCEMV - ENSINO ANEXO 09.A (DESPESA EMPENHADA)"_s,
    .typingTitle = u"  Digitação Manual - ANEXO 09.A (DESPESA EMPENHADA)"_s,
    .typingName = u"frmEnsino9aDigitacao"_s,
    .nameWidth = 351,
    .amountWidth = 77,
    .amountTitle = u"EMPMES"_s,
    .valueHeading = u"5 . VALOR - R$ 1,00"_s,
    .basisHeading = u"5.1    EMPENHADO"_s,
    .totalsTitleLine = u"    EMPENHADAS COM RECURSOS DO FUNDEF"_s,
};

// The paid basis leaves basisHeading empty, so nothing prints between the value heading and the
// month column.
const PhysicalFinancialBasis PhysicalFinancialBasis::Paid = {
    .amount = Amount::Paid,
    .file = &typed::mvx9bFile,
    .annexMark = u"ANEXO IX.B"_s,
    .windowTitle = u"  TCEMV - ENSINO ANEXO 09.B (DESPESA PAGA)"_s,
    .typingTitle = u"  Digitação Manual - ANEXO 09.B (DESPESA PAGA)"_s,
    .typingName = u"frmEnsino9bDigitacao"_s,
    .nameWidth = 331,
    .amountWidth = 80,
    .amountTitle = u"PAGOMES"_s,
    .valueHeading = u"5 . DESPESA PAGA - R$ 1,00"_s,
    .basisHeading = QString(),
    .totalsTitleLine = u"    PAGAS COM RECURSOS DO FUNDEF"_s,
};

}  // namespace veror

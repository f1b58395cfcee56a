#pragma once

#include "main/AnnexForm.h"

#include "core/Dataset.h"

namespace veror {

// Anexo 13 - Inventário do Estoque em Almoxarifado: per product of the warehouse, the
// quantity on hand at the end of the month (entries less issues since 1 January), its
// unit, the average unit price and the stock value. The procedure SPX_MV_IN13_TC13
// values the stock at the average price of the year's entries (of the issues when there
// were no entries) and leaves out the products whose quantity nets to zero.
//
// A product whose entries net to zero or less and that had no issues has no price to
// take: the procedure gives it a price of 0, which prints blank, and values it at its
// entries.
//
// With a vínculo group typed (a number), only the requisition items whose destination is
// that group written with nine digits count; the entity line always shows the entity.
class TFrmAnexo13 : public AnnexForm {
public:
    static const StatementInfo Info;

    TFrmAnexo13(StatementServices& services, const RunContext& context);

    // The destination the vínculo group selects: "7" gives "000000007"; empty without a
    // group. A group that is not a number raises core::ConversionError.
    static QString destino(const QString& vinculoGroup);

    // One row per product with stock, by description.
    const core::Dataset& qrAnalitico() const { return m_qrAnalitico; }
    void compute() override;

private:
    void bind(ReportBinding& report) override;

    core::Dataset m_qrAnalitico;
};

}  // namespace veror

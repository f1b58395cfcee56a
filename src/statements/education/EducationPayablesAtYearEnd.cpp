#include "EducationPayablesAtYearEnd.h"

#include "core/DataModule.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"
#include "statements/base/PayablesSplitFields.h"

using namespace Qt::StringLiterals;

namespace veror {

EducationPayablesAtYearEnd::EducationPayablesAtYearEnd(const StatementInfo& info, QString procedure,
                                                       StatementServices& services, const RunContext& context)
    : AnnexForm(info, services, context), m_procedure(std::move(procedure)),
      m_qrEmpenhos(u"QREMPENHOS"_s, payablesSplitFields())
{}

// The lines of a commitment split over several accounts share creditor and commitment:
// they print in the order the procedure took the accounts (by account, the part no
// account covers last).
void EducationPayablesAtYearEnd::compute()
{
    fb::Query query(services().dm.Conexao(),
                    u"SELECT * FROM "_s + m_procedure
                        + u"(:VINGRUPO, :VINCODIGO) "
                          u"ORDER BY OUT_FORNECEDOR, OUT_EMPENHO, NULLIF(OUT_CONTA, '') NULLS LAST"_s);
    query.bind(u"VINGRUPO"_s, context().vinculo.grupo.trimmed())
        .bind(u"VINCODIGO"_s, context().vinculo.codigo.trimmed())
        .execute();
    m_qrEmpenhos.emptyTable();
    fb::appendRows(query, m_qrEmpenhos);
    m_qrEmpenhos.first();
}

void EducationPayablesAtYearEnd::bind(ReportBinding& report)
{
    report.addTable(u"QREMPENHOS"_s, m_qrEmpenhos);
}

}  // namespace veror

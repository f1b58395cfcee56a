#include "TFrmSaude13_2005A.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

// Payments split by bank account, of health allocations (function 10, of type "SD" or of
// a sub-function 30x) whose allocation and account both belong to own resources ("R").
// A payment from an account missing from the register keeps its line: its allocation
// says it is health expense of own resources, and its account code still prints.
// Employer contributions ("3236" lines) print under the element "EXTRA".
const QString PaymentsSql =
    u"SELECT DESPES.PROC, DESDIS.CFPRO, IIF(DESDIS.BALCO LIKE '3236%', 'EXTRA', DESDIS.CATEC) AS CATEC, "
    u"A.CONTA, A.DTLAN AS DTPAG, CAST(SUM(A.VALOR) AS NUMERIC(15,2)) AS \"SUM\" "
    u"FROM RATEIO_PAGAMENTO A "
    u"JOIN DESPES ON DESPES.PKEMP = A.PKEMP "
    u"JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
    u"LEFT JOIN DESCON ON DESCON.CONTA = A.CONTA "
    u"JOIN VINCODIGO VINCODIGODESDIS ON VINCODIGODESDIS.VINGRUPO = DESDIS.VINGRUPO "
    u"AND VINCODIGODESDIS.VINCODIGO = DESDIS.VINCODIGO "
    u"LEFT JOIN VINCODIGO VINCODIGODESCON ON VINCODIGODESCON.VINGRUPO = DESCON.VINGRUPO "
    u"AND VINCODIGODESCON.VINCODIGO = DESCON.VINCODIGO "
    u"WHERE A.DTLAN >= :INICIO AND A.DTLAN < :DIASEGUINTE "
    u"AND (DESDIS.EXTRA = 'N' OR DESDIS.BALCO LIKE '3236%') AND DESDIS.FUNCAO = '10' "
    u"AND (DESDIS.SUBFUNCAO LIKE '30%' OR DESDIS.TIPO = 'SD') "
    u"AND VINCODIGODESDIS.TIPO = 'R' AND (DESCON.CONTA IS NULL OR VINCODIGODESCON.TIPO = 'R') "
    u"GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3, 4, 5"_s;

std::vector<core::FieldDef> empenhosFields()
{
    return {
        {u"PROC"_s, FieldType::String, 12},  {u"CFPRO"_s, FieldType::String, 21},
        {u"CATEC"_s, FieldType::String, 12}, {u"CONTA"_s, FieldType::String, 12, 0, true},
        {u"DTPAG"_s, FieldType::Date},       {u"SUM"_s, FieldType::Decimal, 15, 2},
    };
}

}  // namespace

const StatementInfo TFrmSaude13_2005A::Info = {.form = u"TFrmSaude13_2005A"_s,
                                               .layout = u":/layouts/saude13a.json"_s,
                                               .name = u"Saúde Anexo 13A"_s,
                                               .period = PeriodRule::Calendar,
                                               .groupNameAsEntity = false};

TFrmSaude13_2005A::TFrmSaude13_2005A(StatementServices& services, const RunContext& context)
    : HealthExpenseForm(Info, PaymentsSql, empenhosFields(), services, context)
{}

}  // namespace veror

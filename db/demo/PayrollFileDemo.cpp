#include "PayrollFileDemo.h"

#include "DemoRandom.h"
#include "ParadoxWriter.h"

#include "core/fb/Query.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace kaldademo {
namespace {

constexpr std::uint64_t Seed = 9'200'000;

// The teaching staff the fund pays: each category's share of the pay, in per mille, and
// its monthly pay per head in 2016, in reais.
struct Category {
    QString name;
    int perMille;
    int pay2016;
};

const std::vector<Category>& categories()
{
    static const std::vector<Category> list = {
        {u"PROFESSOR NÍVEL SUPERIOR"_s, 450, 3'200},       {u"PROFESSOR NÍVEL MÉDIO (MAGISTÉRIO)"_s, 250, 2'400},
        {u"PROFESSOR DE EDUCAÇÃO INFANTIL"_s, 120, 2'300}, {u"DIRETOR DE ESCOLA"_s, 70, 4'800},
        {u"COORDENADOR PEDAGÓGICO"_s, 50, 3'900},          {u"SUPERVISOR EDUCACIONAL"_s, 35, 4'100},
        {u"ORIENTADOR EDUCACIONAL"_s, 25, 3'800},
    };
    return list;
}

// What the year commits on the fund's teaching pay, in cents.
std::int64_t teachingPay(fb::Connection& connection)
{
    fb::Query query(connection,
                    u"SELECT CAST(ROUND(SUM(E.VADEM) * 100, 0) AS BIGINT) FROM DESPES E "
                    u"JOIN DESDIS D ON D.FICHA = E.FICHA "
                    u"WHERE D.TIPO = 'FM' AND D.EXTRA = 'N' AND COALESCE(E.TPEM, '') <> 'RD'"_s);
    return query.scalar().toInt();
}

// The months' rows: the pay of an ordinary month, doubled in December by the 13th salary
// and a third more in January for the holidays, varying a little from month to month;
// the head counts are those of an ordinary month at the year's pay per head (about
// 4.5 % less for each year before 2016).
std::vector<PayrollRow> payroll(std::int64_t yearCents, int year)
{
    DemoRandom random(Seed + static_cast<std::uint64_t>(year));
    const std::int64_t month = yearCents * 3 / 40;  // 12 months, the 13th and a third: 40/3 months
    const double payFactor = std::max(0.3, 1.0 - 0.045 * (2016 - year));
    std::vector<PayrollRow> rows;
    for (int m = 1; m <= 12; ++m) {
        const std::int64_t extra = m == 12 ? month : m == 1 ? month / 3 : 0;
        const std::int64_t total = (month + extra) * (1'000 + random.between(-20, 20)) / 1'000;
        std::int64_t left = total;
        for (std::size_t i = 0; i < categories().size(); ++i) {
            const Category& category = categories()[i];
            const std::int64_t cents = i + 1 == categories().size() ? left : total * category.perMille / 1'000;
            left -= cents;
            const double perHead = category.pay2016 * 100 * payFactor;
            const long staff =
                std::max(1L, std::lround(static_cast<double>(month) * category.perMille / 1'000 / perHead));
            rows.push_back({u"%1/%2"_s.arg(m, 2, 10, QChar(u'0')).arg(year), category.name, staff, cents / 100.0});
        }
    }
    return rows;
}

}  // namespace

void writePayrollFile(fb::Connection& connection, const QString& path, int year)
{
    const std::int64_t yearCents = teachingPay(connection);
    if (yearCents > 0)
        writePayrollExport(path, payroll(yearCents, year));
}

}  // namespace kaldademo

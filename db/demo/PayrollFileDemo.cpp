#include "PayrollFileDemo.h"

#include "DemoRandom.h"

#include "core/Error.h"
#include "core/fb/Query.h"

#include <QDir>
#include <QFile>

// The library's header declares C functions without saying so.
extern "C" {
#include <paradox.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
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

struct Row {
    QString mesano, cargo;
    long staff;
    double amount;
};

struct DocumentDeleter {
    void operator()(pxdoc_t* document) const
    {
        PX_close(document);
        PX_delete(document);
    }
};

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
std::vector<Row> payroll(std::int64_t yearCents, int year)
{
    DemoRandom random(Seed + static_cast<std::uint64_t>(year));
    const std::int64_t month = yearCents * 3 / 40;  // 12 months, the 13th and a third: 40/3 months
    const double payFactor = std::max(0.3, 1.0 - 0.045 * (2016 - year));
    std::vector<Row> rows;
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

void writeTable(const QString& path, const std::vector<Row>& rows)
{
    struct Field {
        const char* name;
        char type;
        int length;
    };
    static const Field fields[] = {
        {"MESANO", pxfAlpha, 7}, {"DESCCARGO", pxfAlpha, 60}, {"QTDFUNC", pxfShort, 2}, {"VALORMES", pxfNumber, 8}};
    constexpr int count = 4;
    PX_boot();
    std::unique_ptr<pxdoc_t, DocumentDeleter> document(PX_new());
    auto* definitions = static_cast<pxfield_t*>(document->malloc(document.get(), count * sizeof(pxfield_t), "fields"));
    for (int i = 0; i < count; ++i) {
        definitions[i].px_fname =
            static_cast<char*>(document->malloc(document.get(), std::strlen(fields[i].name) + 1, "name"));
        std::strcpy(definitions[i].px_fname, fields[i].name);
        definitions[i].px_ftype = fields[i].type;
        definitions[i].px_flen = fields[i].length;
        definitions[i].px_fdc = 0;
    }
    QFile::remove(path);
    if (PX_create_file(document.get(), definitions, count, QFile::encodeName(path).constData(), pxfFileTypNonIndexDB)
        < 0)
        throw core::Error(u"Não foi possível criar o arquivo "_s + QDir::toNativeSeparators(path));
    // The payroll system writes in the Windows code page.
    PX_set_parameter(document.get(), "codepage", "1252");
    PX_set_inputencoding(document.get(), "UTF-8");
    PX_set_targetencoding(document.get(), "UTF-8");
    for (const Row& row : rows) {
        const QByteArray mesano = row.mesano.toUtf8(), cargo = row.cargo.toUtf8();
        pxval_t values[count];
        std::memset(values, 0, sizeof values);
        for (int i = 0; i < count; ++i)
            values[i].type = fields[i].type;
        values[0].value.str = {const_cast<char*>(mesano.constData()), static_cast<int>(mesano.size())};
        values[1].value.str = {const_cast<char*>(cargo.constData()), static_cast<int>(cargo.size())};
        values[2].value.lval = row.staff;
        values[3].value.dval = row.amount;
        pxval_t* pointers[count] = {&values[0], &values[1], &values[2], &values[3]};
        if (PX_insert_record(document.get(), pointers) < 0)
            throw core::Error(u"Não foi possível gravar o arquivo "_s + QDir::toNativeSeparators(path));
    }
}

}  // namespace

void writePayrollFile(fb::Connection& connection, const QString& path, int year)
{
    const std::int64_t yearCents = teachingPay(connection);
    if (yearCents > 0)
        writeTable(path, payroll(yearCents, year));
}

}  // namespace kaldademo

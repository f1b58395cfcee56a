/*
 * Reads the entity's CADCLI row and, when its year field holds no positive number, takes the
 * installation's year instead and warns the user.
 */
#include "ClientRecord.h"

#include "core/DataModule.h"
#include "core/KaldaIni.h"
#include "core/fb/Query.h"

#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace veror {
namespace {

// The year the installation is set to: `Ano` of KALDA.INI, else the year of the
// database file (KALDA2016.FDB); 0 when neither says.
int installationYear(core::DataModule& dm)
{
    const core::KaldaIni ini = core::KaldaIni::read(dm.folders().DIRETORIO_INI(core::KaldaIni::FileName));
    if (const int year = ini.ano.trimmed().toInt(); year > 0)
        return year;
    static const QRegularExpression fileYear(u"^KALDA([0-9]{4})\\.FDB$"_s, QRegularExpression::CaseInsensitiveOption);
    const QString fileName = QFileInfo(dm.Conexao().params().database).fileName();
    // The year here comes from the file name alone: "kalda2016.fdb" gives 2016, while any other
    // name captures nothing and gives 0.
    return fileYear.match(fileName).captured(1).toInt();
}

}  // namespace

ClientRecord ClientRecord::read(fb::Connection& connection)
{
    fb::Query query(connection, u"select * from cadcli"_s);
    query.execute();
    ClientRecord record;
    if (query.next()) {
        const auto text = [&query](const QString& field) { return query.value(field).toString(); };
        record = {text(u"CLNT1"_s), text(u"CID"_s),  text(u"MEXER"_s), text(u"CONN"_s),
                  text(u"CON"_s),   text(u"PREN"_s), text(u"PRE"_s)};
    }
    // Reading to the end closes the cursor and commits the query's own transaction. Only the first
    // row is used.
    while (query.next()) {
    }
    return record;
}

}  // namespace veror

namespace veror {

ClientRecord ClientRecord::readWithYear(core::DataModule& dm, core::Prompter& prompter)
{
    ClientRecord record = read(dm.Conexao());
    // A year already in MEXER wins, and the installation year is never looked up.
    if (record.year() > 0)
        return record;
    const int year = installationYear(dm);
    // With no year found anywhere, the record comes back with MEXER as it was and no warning is
    // shown.
    if (year <= 0)
        return record;
    prompter.inform(u"Atenção"_s,
                    u"O exercício não está informado no cadastro da entidade (CADCLI.MEXER). Será usado o "
                    u"exercício da instalação: "_s
                        + QString::number(year) + u'.',
                    core::MessageIcon::Warning);
    record.MEXER = QString::number(year);
    return record;
}

}  // namespace veror

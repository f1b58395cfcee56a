#include "ClientRecord.h"

#include "core/fb/Query.h"

using namespace Qt::StringLiterals;

namespace veror {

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
    while (query.next()) {
    }
    return record;
}

}  // namespace veror

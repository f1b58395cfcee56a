#pragma once

#include <QString>

namespace fb {
class Connection;
}

namespace veror {

// The entity's single CADCLI row: its name, city, financial year and the two
// signatories every statement carries (the accountant and the head of the executive).
struct ClientRecord {
    QString CLNT1;  // entity name
    QString CID;    // city
    QString MEXER;  // financial year, "2016"
    QString CONN;   // accountant's name
    QString CON;    // accountant's office
    QString PREN;   // mayor's name
    QString PRE;    // mayor's office

    int year() const { return MEXER.trimmed().toInt(); }

    // "select * from cadcli"; an empty record when the table has no row.
    static ClientRecord read(fb::Connection& connection);
};

}  // namespace veror

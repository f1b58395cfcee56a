#pragma once

#include <QString>

namespace fb {
class Connection;
}

namespace core {
class DataModule;
class Prompter;
}  // namespace core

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
    // The record as the run uses it: when MEXER holds no year, the installation's year
    // (`Ano` of KALDA.INI, else the year in the database file's name) takes its place,
    // with a warning saying so. No statement is ever computed for year 0.
    static ClientRecord readWithYear(core::DataModule& dm, core::Prompter& prompter);
};

}  // namespace veror

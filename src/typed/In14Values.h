#pragma once

#include "BoundTable.h"
#include "In14Block.h"

#include "core/Folders.h"
#include "core/Prompter.h"

namespace fb {
class Connection;
}

namespace typed {

// The typed values of the education annexes 8 and 9 ("MVIN14.XML") behind
// TfrmDigitacaoIN14: one block of rows per annex, year and month, prepared the first
// time the block is opened and kept, with the user's corrections, from then on.
//
// The file is looked for in the year data folder at each call. Database errors and
// unreadable files propagate as exceptions; a file that could not be read leaves no
// table open and is never written.
class In14Values {
public:
    In14Values(fb::Connection& connection, const core::Folders& folders);

    // `CriarXML`: creates "MVIN14.XML" with its fields and no rows when it is missing.
    void CriarXML();
    // `AbrirXML`: loads the file (creating it when missing), shows only the block of
    // `anexo` ("8" or "9"), `ano` and `mes` (1..12) in the order ANEXO;ANO;MES;GRUPO;ITEM,
    // and prepares the block when it has no rows: January from the line definitions,
    // any other month from the previous month. Leaves the table on its first row.
    void AbrirXML(const QString& anexo, int ano, int mes);
    // Closing: accumulates every row of the block (EMPANO = EMPANT + EMPMES, and so for
    // LIQ and PAG), writes the table back and releases it. Nothing when none is open.
    void fechar();
    // "Iniciar/Reiniciar Mês": on Yes to the question, deletes the block, writes the
    // file and prepares the block again. False when the user said No.
    bool reiniciar(core::Prompter& prompter);

    bool isOpen() const { return m_table.isOpen(); }
    core::Dataset& table() { return m_table.table(); }
    const In14Period& period() const { return m_period; }

private:
    TypedFile file() const;
    void prepareBlock();

    fb::Connection& m_connection;
    const core::Folders& m_folders;
    In14Period m_period;
    BoundTable m_table;
};

}  // namespace typed

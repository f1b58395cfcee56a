#pragma once

#include "BoundTable.h"

#include "core/Folders.h"
#include "core/Prompter.h"

#include <QString>

namespace fb {
class Connection;
}

namespace typed {

struct InformationAnnex;

// The typed information of Anexo 06 ("MVIN13TC06.XML", one block per year and month)
// and Anexo 24 ("MVIN13TC24.XML", one block for the year) behind TfrmDigitacaoXML. A
// block is prepared from the accounting database the first time it is opened and kept,
// with the user's corrections, from then on.
//
// The file is looked for in the year data folder at each call. Database errors and
// unreadable files propagate as exceptions; a file that could not be read leaves no
// table open and is never written. An annex other than "06" or "24" is a programming
// fault.
class InformationValues {
public:
    InformationValues(fb::Connection& connection, const core::Folders& folders);

    // The window's period fields, set by AbrirXML. The vínculo is kept for the caller
    // but does not select rows: the statement applies it when printing.
    const QString& Anexo() const { return m_anexo; }
    const QString& Ano() const { return m_ano; }
    const QString& Mes() const { return m_mes; }
    const QString& VinGrupo() const { return m_vinGrupo; }
    const QString& VinCodigo() const { return m_vinCodigo; }

    // `CriarXML`: creates the file of the current annex with its fields and no rows when
    // it is missing.
    void CriarXML();
    // `AbrirXML`: loads the annex's file (creating it when missing), in its order; for
    // "06" shows only the month's block. When the block has no rows, prepares it from
    // the database (prepararAnexo06 / prepararAnexo24). Leaves the table on its first row.
    void AbrirXML(const QString& anexo, int ano, int mes, const QString& vinGrupo, const QString& vinCodigo);
    // `FecharXML`: writes the table back to its file and releases it. Nothing when none
    // is open.
    void FecharXML();
    // "Iniciar/Reiniciar": on Yes to the question, deletes the block (for Anexo 24 the
    // whole table), writes the file and prepares the block again. False on No.
    bool reiniciar(core::Prompter& prompter);
    // A row typed by the user: appended at the end with ANO and MES (when the table has
    // them) set to the window's year and month; it becomes the current row.
    void novaLinha();

    bool isOpen() const { return m_table.isOpen(); }
    core::Dataset& table() { return m_table.table(); }

private:
    TypedFile file() const;
    void prepareBlock();

    fb::Connection& m_connection;
    const core::Folders& m_folders;
    const InformationAnnex* m_annex = nullptr;
    QString m_anexo;
    QString m_ano;
    QString m_mes;
    QString m_vinGrupo;
    QString m_vinCodigo;
    BoundTable m_table;
};

}  // namespace typed

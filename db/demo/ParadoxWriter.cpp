/*
 * Writes Paradox tables through the paradox C library. writeParadoxTable turns the field list into
 * the library's definitions, recreates the file, sets its code page and name, and inserts each row
 * cell by cell. The document sits in a unique_ptr, so it is closed and deleted on return and on
 * every throw. writePayrollExport maps payroll rows onto four fixed columns.
 */
#include "ParadoxWriter.h"

#include "core/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The library's header declares C functions without saying so.
extern "C" {
#include <paradox.h>
}

#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace kaldademo {
namespace {

// Closes before deleting, so the document's file is closed before the document object is freed.
struct DocumentDeleter {
    void operator()(pxdoc_t* document) const
    {
        PX_close(document);
        PX_delete(document);
    }
};

// The value of one cell, pointing into `text` for a text.
pxval_t valueOf(const ParadoxField& field, const ParadoxCell& cell, QByteArray& text)
{
    // Zeroed first, so any member that the branches below leave unset starts at zero.
    pxval_t value;
    std::memset(&value, 0, sizeof value);
    value.type = field.type;
    if (const auto* string = std::get_if<QString>(&cell)) {
        // The value points into `text`, so the caller must keep that buffer alive and unchanged
        // until the record is inserted.
        text = string->toUtf8();
        value.value.str.val = text.data();
        value.value.str.len = static_cast<int>(text.size());
    } else if (const auto* integer = std::get_if<long>(&cell)) {
        value.value.lval = *integer;
    } else {
        // A cell that is neither a string nor an integer can only hold the variant's third
        // alternative, so this get cannot throw.
        value.value.dval = std::get<double>(cell);
    }
    return value;
}

}  // namespace

void writeParadoxTable(const QString& path, const std::vector<ParadoxField>& fields,
                       const std::vector<std::vector<ParadoxCell>>& rows)
{
    const int count = static_cast<int>(fields.size());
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
    // Removing first makes the call replace an existing file; the result is ignored, so a missing
    // file is no error.
    QFile::remove(path);
    if (PX_create_file(document.get(), definitions, count, QFile::encodeName(path).constData(), pxfFileTypNonIndexDB)
        < 0)
        throw core::Error(u"Não foi possível criar o arquivo "_s + QDir::toNativeSeparators(path));
    // The payroll system writes in the Windows code page.
    PX_set_parameter(document.get(), "codepage", "1252");
    // The header names the table by its file, not by the folder it was written in.
    PX_set_parameter(document.get(), "tablename", QFile::encodeName(QFileInfo(path).fileName()).constData());
    PX_set_inputencoding(document.get(), "UTF-8");
    PX_set_targetencoding(document.get(), "UTF-8");
    for (const std::vector<ParadoxCell>& row : rows) {
        // These are sized before any pointer is taken, so the pointers into `values` stay valid,
        // and `texts` keeps each text cell's UTF-8 bytes alive until the insert. Each row needs at
        // least as many cells as there are fields.
        std::vector<pxval_t> values(count);
        std::vector<pxval_t*> pointers(count);
        std::vector<QByteArray> texts(count);
        for (int i = 0; i < count; ++i) {
            values[i] = valueOf(fields[i], row[i], texts[i]);
            pointers[i] = &values[i];
        }
        if (PX_insert_record(document.get(), pointers.data()) < 0)
            throw core::Error(u"Não foi possível gravar o arquivo "_s + QDir::toNativeSeparators(path));
    }
}

void writePayrollExport(const QString& path, const std::vector<PayrollRow>& rows)
{
    std::vector<std::vector<ParadoxCell>> cells;
    cells.reserve(rows.size());
    for (const PayrollRow& row : rows)
        cells.push_back({row.mesano, row.cargo, row.staff, row.amount});
    writeParadoxTable(
        path,
        {{"MESANO", pxfAlpha, 7}, {"DESCCARGO", pxfAlpha, 60}, {"QTDFUNC", pxfShort, 2}, {"VALORMES", pxfNumber, 8}},
        cells);
}

}  // namespace kaldademo

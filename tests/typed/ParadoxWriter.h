#pragma once

// Writes small Paradox tables for the tests, with the same library the program reads
// them with: the payroll system's export is never taken from elsewhere.
#include <QFile>
#include <QString>

// The library's header declares C functions without saying so.
extern "C" {
#include <paradox.h>
}

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <variant>
#include <vector>

namespace paradox_testing {

struct Field {
    const char* name;
    char type;  // pxfAlpha, pxfShort, pxfNumber...
    int length;
};

using Cell = std::variant<std::monostate, QString, long, double>;

// A table in `path` with the fields and rows given, in code page 1252 as the payroll
// system writes it.
inline void writeTable(const QString& path, const std::vector<Field>& fields,
                       const std::vector<std::vector<Cell>>& rows)
{
    PX_boot();
    pxdoc_t* document = PX_new();
    const int count = static_cast<int>(fields.size());
    auto* definitions = static_cast<pxfield_t*>(document->malloc(document, count * sizeof(pxfield_t), "fields"));
    for (int i = 0; i < count; ++i) {
        definitions[i].px_fname =
            static_cast<char*>(document->malloc(document, std::strlen(fields[i].name) + 1, "name"));
        std::strcpy(definitions[i].px_fname, fields[i].name);
        definitions[i].px_ftype = fields[i].type;
        definitions[i].px_flen = fields[i].length;
        definitions[i].px_fdc = 0;
    }
    if (PX_create_file(document, definitions, count, QFile::encodeName(path).constData(), pxfFileTypNonIndexDB) < 0)
        throw std::runtime_error("cannot create the Paradox table");
    PX_set_parameter(document, "codepage", "1252");
    PX_set_inputencoding(document, "UTF-8");
    PX_set_targetencoding(document, "UTF-8");
    for (const std::vector<Cell>& row : rows) {
        std::vector<pxval_t> values(count);
        std::vector<pxval_t*> pointers(count);
        std::vector<QByteArray> texts(count);
        for (int i = 0; i < count; ++i) {
            pxval_t& value = values[i];
            std::memset(&value, 0, sizeof value);
            value.type = fields[i].type;
            const Cell& cell = row[i];
            value.isnull = std::holds_alternative<std::monostate>(cell);
            if (const auto* text = std::get_if<QString>(&cell)) {
                texts[i] = text->toUtf8();
                value.value.str.val = texts[i].data();
                value.value.str.len = static_cast<int>(texts[i].size());
            } else if (const auto* integer = std::get_if<long>(&cell)) {
                value.value.lval = *integer;
            } else if (const auto* number = std::get_if<double>(&cell)) {
                value.value.dval = *number;
            }
            pointers[i] = &value;
        }
        if (PX_insert_record(document, pointers.data()) < 0)
            throw std::runtime_error("cannot write a Paradox record");
    }
    PX_close(document);
    PX_delete(document);
}

// The payroll system's export: MESANO, DESCCARGO, QTDFUNC, VALORMES.
struct PayrollRow {
    QString mesano;
    QString cargo;
    long funcionarios;
    double valor;
};

inline void writePayroll(const QString& path, const std::vector<PayrollRow>& rows)
{
    std::vector<std::vector<Cell>> cells;
    for (const PayrollRow& row : rows)
        cells.push_back({row.mesano, row.cargo, row.funcionarios, row.valor});
    writeTable(
        path,
        {{"MESANO", pxfAlpha, 7}, {"DESCCARGO", pxfAlpha, 60}, {"QTDFUNC", pxfShort, 2}, {"VALORMES", pxfNumber, 8}},
        cells);
}

}  // namespace paradox_testing

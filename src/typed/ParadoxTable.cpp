#include "ParadoxTable.h"

#include "core/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The library's header declares C functions without saying so.
extern "C" {
#include <paradox.h>
}

#include <memory>

using namespace Qt::StringLiterals;

namespace typed {
namespace {

// pxlib reports its failures through a callback; the reader turns them into its own
// messages, so the library's English texts are only kept to be dropped.
void ignoreLibraryMessage(pxdoc_t*, int, const char*, void*)
{}

struct DocumentDeleter {
    void operator()(pxdoc_t* document) const
    {
        PX_close(document);
        PX_delete(document);
    }
};
using Document = std::unique_ptr<pxdoc_t, DocumentDeleter>;

core::Error unreadable(const QString& path, const QString& problem)
{
    return core::Error(u"O arquivo \""_s + QDir::toNativeSeparators(path) + u"\" "_s + problem);
}

core::FieldDef fieldDefinition(const pxfield_t& field)
{
    const QString name = QString::fromLatin1(field.px_fname);
    switch (field.px_ftype) {
    case pxfAlpha: return {name, core::FieldType::String, field.px_flen};
    case pxfShort:
    case pxfLong:
    case pxfAutoInc: return {name, core::FieldType::Integer};
    case pxfNumber:
    case pxfCurrency: return {name, core::FieldType::Double};
    default: return {name, core::FieldType::String};
    }
}

core::Value cellValue(const pxval_t& value)
{
    if (value.isnull)
        return {};
    switch (value.type) {
    case pxfAlpha: return QString::fromUtf8(value.value.str.val, value.value.str.len).trimmed();
    case pxfShort:
    case pxfLong:
    case pxfAutoInc: return static_cast<std::int64_t>(value.value.lval);
    case pxfNumber:
    case pxfCurrency: return value.value.dval;
    default: return {};
    }
}

bool heldAsText(int type)
{
    switch (type) {
    case pxfShort:
    case pxfLong:
    case pxfDate:
    case pxfTime:
    case pxfLogical:
    case pxfAutoInc:
    case pxfTimestamp:
    case pxfNumber:
    case pxfCurrency: return false;
    default: return true;
    }
}

// A record as PX_retrieve_record hands it over: the caller releases the values, their
// texts and the array.
void freeRecord(pxdoc_t& document, pxval_t** values, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!values[i]->isnull && heldAsText(values[i]->type))
            document.free(&document, values[i]->value.str.val);
        document.free(&document, values[i]);
    }
    document.free(&document, values);
}

// The whole header and every data block the header counts must be in the file; a copy
// interrupted half way reads as a table with fewer records otherwise.
bool complete(const pxhead_t& head, qint64 fileSize)
{
    const qint64 blockSize = qint64(head.px_maxtablesize) * 1024;
    return fileSize >= head.px_headersize + qint64(head.px_fileblocks) * blockSize;
}

Document openDocument(const QString& path)
{
    if (!QFileInfo::exists(path))
        throw unreadable(path, u"não foi encontrado."_s);
    if (QFile file(path); !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw unreadable(path, u"não pôde ser aberto: está em uso por outro programa ou sem permissão de leitura."_s);
    PX_boot();
    Document document(PX_new3(ignoreLibraryMessage, nullptr, nullptr, nullptr, nullptr));
    if (!document || PX_open_file(document.get(), QFile::encodeName(path).constData()) < 0)
        throw unreadable(path, u"não é uma tabela Paradox válida."_s);
    if (!complete(*document->px_head, QFileInfo(path).size()))
        throw unreadable(path, u"está incompleto (truncado). Gere-o novamente."_s);
    PX_set_targetencoding(document.get(), "UTF-8");
    return document;
}

}  // namespace

core::Dataset ParadoxTable::read(const QString& path)
{
    const Document document = openDocument(path);
    const pxhead_t& head = *document->px_head;
    std::vector<core::FieldDef> fields;
    for (int i = 0; i < head.px_numfields; ++i)
        fields.push_back(fieldDefinition(head.px_fields[i]));
    core::Dataset table(QFileInfo(path).completeBaseName(), std::move(fields));

    const int records = PX_get_num_records(document.get());
    for (int record = 0; record < records; ++record) {
        pxval_t** values = PX_retrieve_record(document.get(), record);
        if (!values)
            throw unreadable(path, u"está danificado: o registro %1 não pôde ser lido."_s.arg(record + 1));
        table.appendRow();
        for (int i = 0; i < head.px_numfields; ++i)
            table.setValue(i, cellValue(*values[i]));
        freeRecord(*document, values, head.px_numfields);
    }
    table.first();
    return table;
}

}  // namespace typed

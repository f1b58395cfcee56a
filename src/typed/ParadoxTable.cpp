/*
 * Reads a Paradox table into a core::Dataset through pxlib. openDocument checks that the file
 * exists, can be opened, is accepted by pxlib and is as long as its header says. read then builds
 * the field list from the header, rejecting unnamed or repeated names, and copies each record
 * through cellValue, which decodes alpha fields in the header's code page. Each record is released
 * with freeRecord, also when a cell fails, and the Document owner closes and deletes the pxlib
 * document on every exit path.
 */
#include "ParadoxTable.h"

#include "core/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

// The library's header declares C functions without saying so.
extern "C" {
#include <paradox.h>
}

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace typed {
namespace {

// pxlib reports its failures through a callback; the reader turns them into its own
// messages, so the library's English texts are only kept to be dropped.
void ignoreLibraryMessage(pxdoc_t*, int, const char*, void*)
{}

// Owning the pxdoc_t through this deleter closes and frees the document on any throw after it is
// created.
struct DocumentDeleter {
    void operator()(pxdoc_t* document) const
    {
        PX_close(document);
        PX_delete(document);
    }
};
using Document = std::unique_ptr<pxdoc_t, DocumentDeleter>;

// Thrown by cellValue for undecodable text; read catches it to release the record and name the
// record and field.
struct UndefinedCharacters {};

core::Error unreadable(const QString& path, const QString& problem)
{
    return core::Error(u"O arquivo \""_s + QDir::toNativeSeparators(path) + u"\" "_s + problem);
}

// Only alpha fields keep a length. Other unlisted types, such as dates, become string fields that
// cellValue leaves empty.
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

// 0x80 to 0x9F of Windows-1252; the five bytes the code page leaves undefined are 0.
constexpr char16_t Windows1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                          0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::optional<QString> fromWindows1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes outside 0x80 to 0x9F map to the same code point, as Windows-1252 matches Latin-1
        // there.
        const char16_t unit = byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : char16_t(byte);
        // A zero table entry marks an undefined byte and rejects the whole text. A NUL below 0x80
        // is not checked here.
        if (byte >= 0x80 && unit == 0)
            return std::nullopt;
        text.append(QChar(unit));
    }
    return text;
}

// The text of an alpha field in the file's code page; nothing when it holds bytes the
// code page does not define.
std::optional<QString> decodeText(QByteArrayView bytes, int codePage)
{
    // Code page 0 is read as Windows-1252 too.
    if (codePage == 1252 || codePage == 0)
        return fromWindows1252(bytes);
    // Other pages are looked up in Qt by the name "cp" plus the number, so 850 gives "cp850". A
    // name Qt does not know falls back to Windows-1252.
    QStringDecoder decoder(("cp" + QByteArray::number(codePage)).constData());
    if (!decoder.isValid())
        return fromWindows1252(bytes);
    const QString text = decoder(bytes);
    // Any decoding error rejects the whole text rather than keeping replacement characters.
    return decoder.hasError() ? std::nullopt : std::optional(text);
}

core::Value cellValue(const pxval_t& value, int codePage)
{
    if (value.isnull)
        return {};
    switch (value.type) {
    case pxfAlpha: {
        const char* begin = value.value.str.val;
        // The text ends at the first NUL within the field's length, or at the length itself.
        const char* end = std::find(begin, begin + value.value.str.len, '\0');
        const auto text = decodeText(QByteArrayView(begin, end), codePage);
        if (!text)
            throw UndefinedCharacters();
        // Leading and trailing whitespace, such as padding, is dropped.
        return text->trimmed();
    }
    case pxfShort:
    case pxfLong:
    case pxfAutoInc: return static_cast<std::int64_t>(value.value.lval);
    case pxfNumber:
    case pxfCurrency: return value.value.dval;
    default: return {};
    }
}

// Decides whether freeRecord releases value.str.val. The listed numeric, date, time, logical and
// timestamp types are not released; every other type, alpha included, is.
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
    // For example, px_maxtablesize 4 gives 4096-byte blocks, so a 2048-byte header with 10 blocks
    // needs at least 2048 + 40960 = 43008 bytes.
    const qint64 blockSize = qint64(head.px_maxtablesize) * 1024;
    return fileSize >= head.px_headersize + qint64(head.px_fileblocks) * blockSize;
}

Document openDocument(const QString& path)
{
    if (!QFileInfo::exists(path))
        throw unreadable(path, u"não foi encontrado."_s);
    // The QFile lives only for this if statement and is opened just to test access before pxlib
    // sees the path.
    if (QFile file(path); !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw unreadable(path, u"não pôde ser aberto: está em uso por outro programa ou sem permissão de leitura."_s);
    PX_boot();
    // The callback discards pxlib's messages; failures are detected by the return values checked
    // below.
    Document document(PX_new3(ignoreLibraryMessage, nullptr, nullptr, nullptr, nullptr));
    if (!document || PX_open_file(document.get(), QFile::encodeName(path).constData()) < 0)
        throw unreadable(path, u"não é uma tabela Paradox válida."_s);
    if (!complete(*document->px_head, QFileInfo(path).size()))
        throw unreadable(path, u"está incompleto (truncado). Gere-o novamente."_s);
    return document;
}

}  // namespace

core::Dataset ParadoxTable::read(const QString& path)
{
    const Document document = openDocument(path);
    const pxhead_t& head = *document->px_head;
    std::vector<core::FieldDef> fields;
    QStringList names;
    for (int i = 0; i < head.px_numfields; ++i) {
        fields.push_back(fieldDefinition(head.px_fields[i]));
        const QString& name = fields.back().name;
        // A damaged header counts fields it does not describe.
        if (name.trimmed().isEmpty() || names.contains(name, Qt::CaseInsensitive))
            throw unreadable(
                path,
                u"está danificado: o cabeçalho declara %1 campos, mas o campo %2 %3."_s.arg(head.px_numfields)
                    .arg(i + 1)
                    .arg(name.trimmed().isEmpty() ? u"não tem nome"_s : u"repete o nome "_s + name));
        // Names are kept so that a later field differing only in case, such as "codigo" after
        // "CODIGO", is rejected.
        names.append(name);
    }
    core::Dataset table(QFileInfo(path).completeBaseName(), std::move(fields));

    const int records = PX_get_num_records(document.get());
    for (int record = 0; record < records; ++record) {
        pxval_t** values = PX_retrieve_record(document.get(), record);
        if (!values)
            throw unreadable(path, u"está danificado: o registro %1 não pôde ser lido."_s.arg(record + 1));
        // A row is appended before its cells are read. A failure throws and discards the whole
        // dataset, so a partial row never leaves this function.
        table.appendRow();
        for (int i = 0; i < head.px_numfields; ++i) {
            try {
                // Cell i goes to field i, in header order. Messages count records and fields from
                // 1.
                table.setValue(i, cellValue(*values[i], head.px_doscodepage));
            } catch (const UndefinedCharacters&) {
                // Released here because the throw skips the release at the end of the record.
                freeRecord(*document, values, head.px_numfields);
                throw unreadable(path,
                                 u"tem, no registro %1, campo %2, caracteres que a página de código do arquivo "
                                 u"(%3) não define. Corrija o texto na folha de pagamento e gere o arquivo "
                                 u"novamente."_s.arg(record + 1)
                                     .arg(table.field(i).name)
                                     .arg(head.px_doscodepage));
            }
        }
        freeRecord(*document, values, head.px_numfields);
    }
    // Leaves the cursor on the first row for the caller.
    table.first();
    return table;
}

}  // namespace typed

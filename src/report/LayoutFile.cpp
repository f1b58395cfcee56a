/*
 * Reads and writes report layouts as JSON. Each layout type is described by a list of Property
 * entries built from codecs. ObjectCodec walks that list to read an object, rejecting unknown keys
 * and missing required ones, and to write one, omitting values equal to a default-constructed one.
 * parse checks and strips the format header, takes out the "tables" object and every band's
 * "blocks" list, and reads the rest as plain data. It then builds the column tables and expands
 * each band's blocks into elements placed ahead of the band's own.
 */
#include "LayoutFile.h"

#include "ColumnTable_p.h"
#include "ReportError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// The value that parse requires in "format" and that toJson writes there.
const QString FormatName = u"veror-layout"_s;

// Where the reader is: the file and the JSON path of the value being read.
struct Place {
    QString file;
    QString path;

    // Builds child paths: a Place with path "/bands" divided by "0" gives "/bands/0". The root's
    // path is empty, so its keys start with a slash, as in "/bands".
    Place operator/(const QString& key) const { return {file, path + u'/' + key}; }
    [[noreturn]] void fail(const QString& problem) const { throw LayoutFileError(file, path, problem); }
};

// One key of an object in the file, read into and written from a member of T.
// A `required` key is always written and must be present when read.
template <typename T>
struct Property {
    QString key;
    bool required = false;
    // Returns nullopt to leave the key out of the written object.
    std::function<std::optional<QJsonValue>(const T& value, const T& defaults)> write;
    // Stores the decoded value into its member of value, or fails through the given Place.
    std::function<void(T& value, const QJsonValue& json, const Place& at)> read;
};

template <typename T, typename V, typename Codec>
Property<T> member(QString key, V T::*field, Codec codec, bool required = false)
{
    return {std::move(key), required,
            [=](const T& value, const T& defaults) -> std::optional<QJsonValue> {
                // A key that is not required and equals the default-constructed value is left out,
                // so saving writes only what differs from the defaults. A required key is written
                // even when it holds its default.
                if (!required && value.*field == defaults.*field)
                    return std::nullopt;
                return codec.write(value.*field);
            },
            [=](T& value, const QJsonValue& json, const Place& at) { value.*field = codec.read(json, at); }};
}

struct NumberCodec {
    QJsonValue write(double value) const { return value; }
    double read(const QJsonValue& json, const Place& at) const
    {
        // Any JSON number is accepted, whole or not.
        if (!json.isDouble())
            at.fail(u"esperado um número"_s);
        return json.toDouble();
    }
};

struct TextCodec {
    QJsonValue write(const QString& value) const { return value; }
    QString read(const QJsonValue& json, const Place& at) const
    {
        if (!json.isString())
            at.fail(u"esperado um texto"_s);
        return json.toString();
    }
};

struct FlagCodec {
    QJsonValue write(bool value) const { return value; }
    bool read(const QJsonValue& json, const Place& at) const
    {
        if (!json.isBool())
            at.fail(u"esperado true ou false"_s);
        return json.toBool();
    }
};

template <typename E>
struct NameCodec {
    std::vector<std::pair<E, QString>> names;

    QJsonValue write(E value) const
    {
        for (const auto& [e, name] : names)
            if (e == value)
                return name;
        // An enum value missing from the name table writes as a JSON null.
        return QJsonValue();
    }
    E read(const QJsonValue& json, const Place& at) const
    {
        const QString text = TextCodec().read(json, at);
        QStringList known;
        for (const auto& [e, name] : names) {
            if (name == text)
                return e;
            known << name;
        }
        // The message lists the known names in table order, e.g. "valor 'top' desconhecido
        // (esperado: left, center, right)".
        at.fail(u"valor '%1' desconhecido (esperado: %2)"_s.arg(text, known.join(u", "_s)));
    }
};

template <typename T>
struct ObjectCodec {
    // Holds a reference to the property list, not a copy. Every list passed in this file is a
    // function-local static that lasts for the whole program.
    const std::vector<Property<T>>& properties;

    QJsonValue write(const T& value) const
    {
        // Each property compares against a default-constructed value to decide whether to omit its
        // key.
        const T defaults{};
        QJsonObject object;
        for (const Property<T>& property : properties)
            if (const auto json = property.write(value, defaults))
                object.insert(property.key, *json);
        return object;
    }
    T read(const QJsonValue& json, const Place& at) const
    {
        if (!json.isObject())
            at.fail(u"esperado um objeto"_s);
        const QJsonObject object = json.toObject();
        // Starts from the default-constructed value, so optional keys that are absent keep their
        // defaults.
        T value{};
        for (auto it = object.begin(); it != object.end(); ++it) {
            // Each key of the object is looked up by name in the property list; the first unknown
            // key fails at its own path.
            const auto property = std::find_if(properties.begin(), properties.end(),
                                               [&](const Property<T>& p) { return p.key == it.key(); });
            if (property == properties.end())
                (at / it.key()).fail(u"chave desconhecida"_s);
            property->read(value, it.value(), at / it.key());
        }
        // Required keys are checked only after every present key has been read. As a result, a
        // type error or unknown key is reported before a missing key.
        for (const Property<T>& property : properties)
            if (property.required && !object.contains(property.key))
                (at / property.key).fail(u"chave obrigatória ausente"_s);
        return value;
    }
};

template <typename T>
struct ListCodec {
    ObjectCodec<T> item;

    QJsonValue write(const std::vector<T>& values) const
    {
        QJsonArray array;
        for (const T& value : values)
            array.append(item.write(value));
        return array;
    }
    std::vector<T> read(const QJsonValue& json, const Place& at) const
    {
        if (!json.isArray())
            at.fail(u"esperada uma lista"_s);
        std::vector<T> values;
        const QJsonArray array = json.toArray();
        for (int i = 0; i < array.size(); ++i)
            values.push_back(item.read(array[i], at / QString::number(i)));
        return values;
    }
};

const std::vector<Property<Font>>& fontProperties()
{
    // Built once, on first use, and shared by every read and write.
    static const std::vector<Property<Font>> properties{
        member(u"family"_s, &Font::family, TextCodec()),
        member(u"size"_s, &Font::pointSize, NumberCodec()),
        member(u"bold"_s, &Font::bold, FlagCodec()),
        member(u"italic"_s, &Font::italic, FlagCodec()),
    };
    return properties;
}

const std::vector<Property<ChartSpec>>& chartProperties()
{
    // A series must name its "field"; its caption may be omitted.
    static const std::vector<Property<ChartSeries>> series{
        member(u"field"_s, &ChartSeries::field, TextCodec(), true),
        member(u"caption"_s, &ChartSeries::caption, TextCodec()),
    };
    // A reference line must give its "value"; its caption may be omitted.
    static const std::vector<Property<ChartReference>> references{
        member(u"value"_s, &ChartReference::value, NumberCodec(), true),
        member(u"caption"_s, &ChartReference::caption, TextCodec()),
    };
    static const std::vector<Property<ChartSpec>> properties{
        member(u"label"_s, &ChartSpec::label, TextCodec()),
        member(u"labelMask"_s, &ChartSpec::labelMask, TextCodec()),
        member(u"series"_s, &ChartSpec::series, ListCodec<ChartSeries>{{series}}),
        member(u"references"_s, &ChartSpec::references, ListCodec<ChartReference>{{references}}),
    };
    return properties;
}

const std::vector<Property<Element>>& elementProperties()
{
    static const NameCodec<ElementKind> kinds{{
        {ElementKind::Label, u"label"_s},
        {ElementKind::Field, u"field"_s},
        {ElementKind::Memo, u"memo"_s},
        {ElementKind::Total, u"total"_s},
        {ElementKind::Variable, u"variable"_s},
        {ElementKind::Line, u"line"_s},
        {ElementKind::Rectangle, u"rectangle"_s},
        {ElementKind::Picture, u"picture"_s},
        {ElementKind::Chart, u"chart"_s},
    }};
    static const NameCodec<HAlign> alignments{{
        {HAlign::Left, u"left"_s},
        {HAlign::Center, u"center"_s},
        {HAlign::Right, u"right"_s},
    }};
    static const NameCodec<TotalFunction> functions{{
        {TotalFunction::Sum, u"sum"_s},
        {TotalFunction::Count, u"count"_s},
    }};
    static const NameCodec<Variable> variables{{
        {Variable::PageNumber, u"pageNumber"_s},
        {Variable::PageCount, u"pageCount"_s},
        {Variable::PageNOfM, u"pageNOfM"_s},
        {Variable::PrintDate, u"printDate"_s},
    }};
    static const std::vector<Property<Element>> properties{
        member(u"element"_s, &Element::kind, kinds, true),
        member(u"name"_s, &Element::name, TextCodec()),
        member(u"role"_s, &Element::role, TextCodec()),
        member(u"x"_s, &Element::x, NumberCodec()),
        member(u"y"_s, &Element::y, NumberCodec()),
        member(u"width"_s, &Element::width, NumberCodec()),
        member(u"height"_s, &Element::height, NumberCodec()),
        member(u"text"_s, &Element::text, TextCodec()),
        member(u"pipeline"_s, &Element::pipeline, TextCodec()),
        member(u"field"_s, &Element::field, TextCodec()),
        member(u"mask"_s, &Element::mask, TextCodec()),
        member(u"align"_s, &Element::align, alignments),
        member(u"font"_s, &Element::font, ObjectCodec<Font>{fontProperties()}),
        member(u"blankWhenZero"_s, &Element::blankWhenZero, FlagCodec()),
        member(u"visible"_s, &Element::visible, FlagCodec()),
        member(u"stretch"_s, &Element::stretch, FlagCodec()),
        member(u"fullHeight"_s, &Element::fullHeight, FlagCodec()),
        member(u"markContinued"_s, &Element::markContinued, FlagCodec()),
        member(u"function"_s, &Element::function, functions),
        member(u"over"_s, &Element::over, TextCodec()),
        member(u"variable"_s, &Element::variable, variables),
        member(u"penWidth"_s, &Element::penWidth, NumberCodec()),
        member(u"fill"_s, &Element::fill, TextCodec()),
        member(u"chart"_s, &Element::chart, ObjectCodec<ChartSpec>{chartProperties()}),
    };
    return properties;
}

const std::vector<Property<Band>>& bandProperties()
{
    static const NameCodec<BandKind> kinds{{
        {BandKind::Title, u"title"_s},
        {BandKind::PageHeader, u"pageHeader"_s},
        {BandKind::GroupHeader, u"groupHeader"_s},
        {BandKind::Detail, u"detail"_s},
        {BandKind::NoData, u"noData"_s},
        {BandKind::GroupFooter, u"groupFooter"_s},
        {BandKind::Summary, u"summary"_s},
        {BandKind::PageFooter, u"pageFooter"_s},
    }};
    static const std::vector<Property<Band>> properties{
        member(u"band"_s, &Band::kind, kinds, true),
        member(u"name"_s, &Band::name, TextCodec()),
        member(u"group"_s, &Band::group, TextCodec()),
        member(u"height"_s, &Band::height, NumberCodec()),
        member(u"visible"_s, &Band::visible, FlagCodec()),
        member(u"elements"_s, &Band::elements, ListCodec<Element>{{elementProperties()}}),
    };
    return properties;
}

const std::vector<Property<Group>>& groupProperties()
{
    static const std::vector<Property<Group>> properties{
        member(u"name"_s, &Group::name, TextCodec(), true),
        member(u"field"_s, &Group::field, TextCodec(), true),
        member(u"keepTogether"_s, &Group::keepTogether, FlagCodec()),
        member(u"startNewPage"_s, &Group::startNewPage, FlagCodec()),
    };
    return properties;
}

const std::vector<Property<PageSetup>>& pageProperties()
{
    static const NameCodec<Paper> papers{{
        {Paper::Letter, u"letter"_s},
        {Paper::Legal, u"legal"_s},
        {Paper::A4, u"a4"_s},
    }};
    static const NameCodec<Orientation> orientations{{
        {Orientation::Portrait, u"portrait"_s},
        {Orientation::Landscape, u"landscape"_s},
    }};
    static const std::vector<Property<Margins>> margins{
        member(u"left"_s, &Margins::left, NumberCodec()),
        member(u"top"_s, &Margins::top, NumberCodec()),
        member(u"right"_s, &Margins::right, NumberCodec()),
        member(u"bottom"_s, &Margins::bottom, NumberCodec()),
    };
    static const std::vector<Property<PageSetup>> properties{
        member(u"paper"_s, &PageSetup::paper, papers),
        member(u"orientation"_s, &PageSetup::orientation, orientations),
        member(u"margins"_s, &PageSetup::margins, ObjectCodec<Margins>{margins}),
    };
    return properties;
}

const std::vector<Property<ReportLayout>>& layoutProperties()
{
    static const std::vector<Property<ReportLayout>> properties{
        member(u"title"_s, &ReportLayout::title, TextCodec()),
        member(u"page"_s, &ReportLayout::page, ObjectCodec<PageSetup>{pageProperties()}),
        member(u"pipeline"_s, &ReportLayout::pipeline, TextCodec()),
        member(u"groups"_s, &ReportLayout::groups, ListCodec<Group>{{groupProperties()}}),
        member(u"bands"_s, &ReportLayout::bands, ListCodec<Band>{{bandProperties()}}),
    };
    return properties;
}

QString lineAndColumn(const QByteArray& json, int offset)
{
    // Counts bytes, not characters. For the bytes "{\n  x" at offset 4, before is "{\n  ", line is
    // 1 + 1 = 2, the last newline is at 1, and column is 4 - 2 + 1 = 3, giving "linha 2, coluna
    // 3".
    const QByteArray before = json.left(offset);
    const int line = before.count('\n') + 1;
    const int column = offset - (before.lastIndexOf('\n') + 1) + 1;
    return u"linha %1, coluna %2"_s.arg(line).arg(column);
}

void checkFormat(QJsonObject& root, const Place& at)
{
    // A missing or different "format" fails, since an undefined value never equals the name.
    if (root.value(u"format"_s) != FormatName)
        (at / u"format"_s).fail(u"não é um layout de relatório (esperado \"%1\")"_s.arg(FormatName));
    const QJsonValue version = root.value(u"formatVersion"_s);
    // The version must be a whole number of at least 1. A value of 1.5 fails because its toInt()
    // does not equal it, and 0 or a text fails as well.
    if (!version.isDouble() || version.toDouble() != version.toInt() || version.toInt() < 1)
        (at / u"formatVersion"_s).fail(u"esperado um número inteiro de versão"_s);
    if (version.toInt() > LayoutFile::FormatVersion)
        (at / u"formatVersion"_s)
            .fail(u"versão %1 do formato é mais nova que a suportada (%2)"_s.arg(version.toInt())
                      .arg(LayoutFile::FormatVersion));
    // These keys are removed so the layout codec, which has no property for them, does not reject
    // them as unknown.
    root.remove(u"format"_s);
    root.remove(u"formatVersion"_s);
}

// Takes the "blocks" lists out of the bands, by band index, so that the bands read as
// plain data; they are expanded once the page (and its width) is known.
std::map<int, QJsonArray> takeBlocks(QJsonObject& root, const Place& at)
{
    std::map<int, QJsonArray> blocks;
    // A missing or non-array "bands" gives an empty array here. The original is left untouched for
    // the layout codec to report.
    QJsonArray bands = root.value(u"bands"_s).toArray();
    for (int i = 0; i < bands.size(); ++i) {
        // A band that is not an object reads here as an empty object and is skipped. Because it is
        // written back only when it had blocks, the codec still sees and rejects the original
        // value.
        QJsonObject band = bands[i].toObject();
        if (!band.contains(u"blocks"_s))
            continue;
        const QJsonValue list = band.take(u"blocks"_s);
        if (!list.isArray())
            (at / u"bands"_s / QString::number(i) / u"blocks"_s).fail(u"esperada uma lista"_s);
        // Keyed by band index, which matches the layout's bands because ListCodec reads them in
        // array order.
        blocks[i] = list.toArray();
        bands[i] = band;
    }
    // JSON arrays and objects are values, so the edits above changed copies. The bands are written
    // back only when at least one lost its "blocks" key.
    if (!blocks.empty())
        root[u"bands"_s] = bands;
    return blocks;
}

std::map<QString, ColumnTable> readTables(const QJsonValue& json, const Place& at)
{
    std::map<QString, ColumnTable> tables;
    // An absent "tables" key comes from take() as Undefined and means the layout declares no
    // tables.
    if (json.isUndefined())
        return tables;
    if (!json.isObject())
        at.fail(u"esperado um objeto"_s);
    const QJsonObject object = json.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isObject())
            (at / it.key()).fail(u"esperado um objeto"_s);
        // Each table reads its parameters at the path "/tables/" followed by the table's name.
        const BlockParameters parameters(it.value().toObject(), at.file, (at / it.key()).path);
        tables.emplace(it.key(), ColumnTable::read(it.key(), parameters));
        // This check runs after the table is read, so a misspelt column key fails even though the
        // table itself built.
        parameters.checkAllRead();
    }
    return tables;
}

// The caller's blocks and the blocks of the layout's own column tables (which must
// outlive the blocks).
LayoutBlocks withTableBlocks(LayoutBlocks blocks, const std::map<QString, ColumnTable>& tables)
{
    // Returns a reference into tables. Each block lambda copies tableOf, which captures tables by
    // reference, so the returned blocks must not be used after that map is gone.
    const auto tableOf = [&tables](const BlockParameters& parameters) -> const ColumnTable& {
        const QString name = parameters.text(u"table"_s);
        const auto found = tables.find(name);
        if (found == tables.end())
            parameters.fail(u"table"_s, u"tabela '%1' desconhecida"_s.arg(name));
        return found->second;
    };
    // These three names overwrite any caller block registered under the same name.
    blocks[u"tableHeadings"_s] = [tableOf](const BlockParameters& parameters, const BlockSite&) {
        return tableOf(parameters).headings(parameters);
    };
    blocks[u"tableRow"_s] = [tableOf](const BlockParameters& parameters, const BlockSite& site) {
        // Only the row block uses the site, taking the height the band declares.
        return tableOf(parameters).row(parameters, site.bandHeight);
    };
    blocks[u"tableTotals"_s] = [tableOf](const BlockParameters& parameters, const BlockSite&) {
        return tableOf(parameters).totals(parameters);
    };
    return blocks;
}

std::vector<Element> expand(const QJsonArray& list, const LayoutBlocks& blocks, const BlockSite& site, const Place& at)
{
    std::vector<Element> elements;
    for (int i = 0; i < list.size(); ++i) {
        if (!list[i].isObject())
            (at / QString::number(i)).fail(u"esperado um objeto"_s);
        const BlockParameters parameters(list[i].toObject(), at.file, (at / QString::number(i)).path);
        // Every block item must name its block in "block"; an absent key fails as a missing
        // required key.
        const QString name = parameters.text(u"block"_s);
        const auto block = blocks.find(name);
        if (block == blocks.end()) {
            QStringList known;
            // The map's iteration order gives the known names sorted, for the error message.
            for (const auto& [blockName, expander] : blocks)
                known << blockName;
            parameters.fail(u"block"_s, u"bloco '%1' desconhecido (esperado: %2)"_s.arg(name, known.join(u", "_s)));
        }
        const std::vector<Element> expanded = block->second(parameters, site);
        // This check runs after expansion, so any parameter the expander did not read fails as an
        // unknown key of that item.
        parameters.checkAllRead();
        elements.insert(elements.end(), expanded.begin(), expanded.end());
    }
    return elements;
}

}  // namespace

ReportLayout LayoutFile::parse(const QByteArray& json, const QString& fileName, const LayoutBlocks& blocks)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw LayoutFileError(fileName, lineAndColumn(json, error.offset),
                              u"JSON inválido (%1)"_s.arg(error.errorString()));
    const Place root{fileName, QString()};
    if (!document.isObject())
        Place{fileName, u"/"_s}.fail(u"esperado um objeto"_s);
    QJsonObject object = document.object();
    checkFormat(object, root);
    // take() removes "tables" so the layout codec, which has no such property, does not reject it.
    const QJsonValue tables = object.take(u"tables"_s);
    // The blocks lists are taken out before the codec reads the bands, because "blocks" is not a
    // band property.
    const std::map<int, QJsonArray> bandBlocks = takeBlocks(object, root);
    ReportLayout layout = ObjectCodec<ReportLayout>{layoutProperties()}.read(object, root);

    // Column tables and blocks are handled only after the plain layout has been read without
    // error, since expansion needs the page setup.
    const std::map<QString, ColumnTable> columnTables = readTables(tables, root / u"tables"_s);
    const LayoutBlocks known = withTableBlocks(blocks, columnTables);
    for (const auto& [index, list] : bandBlocks) {
        // This index comes from the same bands array the codec read, so it names the same band.
        Band& band = layout.bands[index];
        const std::vector<Element> expanded =
            expand(list, known, {layout.page, band.height}, root / u"bands"_s / QString::number(index) / u"blocks"_s);
        // Expanded elements are inserted at the front, so they come before the elements the band
        // lists itself.
        band.elements.insert(band.elements.begin(), expanded.begin(), expanded.end());
    }
    return layout;
}

ReportLayout LayoutFile::load(const QString& path, const LayoutBlocks& blocks)
{
    QFile file(path);
    // The message carries Qt's reason the file could not be opened.
    if (!file.open(QIODevice::ReadOnly))
        throw LayoutFileError(path, QString(), u"o arquivo não pode ser lido (%1)"_s.arg(file.errorString()));
    return parse(file.readAll(), path, blocks);
}

QByteArray LayoutFile::toJson(const ReportLayout& layout)
{
    // The codec leaves out default values. The format header is inserted afterwards, so it is
    // always written, and parse strips it again on reading.
    QJsonObject object = ObjectCodec<ReportLayout>{layoutProperties()}.write(layout).toObject();
    object.insert(u"format"_s, FormatName);
    object.insert(u"formatVersion"_s, FormatVersion);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

void LayoutFile::save(const ReportLayout& layout, const QString& path)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves any existing file as it was. The checks short-circuit, so nothing is written
    // when open fails.
    if (!file.open(QIODevice::WriteOnly) || file.write(toJson(layout)) < 0 || !file.commit())
        throw LayoutFileError(path, QString(), u"o arquivo não pode ser gravado (%1)"_s.arg(file.errorString()));
}

}  // namespace report

/*
 * Reads a block's JSON parameters through typed getters that turn a wrong type or a missing
 * required key into a LayoutFileError at that key's JSON path. Each object keeps a State recording
 * every key asked for. Every object read from it, through object or list, joins a shared family of
 * states, so one checkAllRead on the root checks them all. Copies share their State, so a key read
 * through any copy counts as read.
 */
#include "LayoutBlocks.h"

#include "ReportError.h"

#include <QJsonArray>

#include <set>

using namespace Qt::StringLiterals;

namespace report {

// Holds the object read, the file and JSON path used in messages, and every key a getter asked
// for, whether present or not.
struct BlockParameters::State {
    QJsonObject object;
    QString file;
    QString path;
    std::set<QString> read;
};

BlockParameters::BlockParameters(QJsonObject object, QString file, QString path)
    : BlockParameters(std::make_shared<State>(State{std::move(object), std::move(file), std::move(path), {}}),
                      std::make_shared<Family>())
{}

// Every object built registers its state in the family. The family keeps that state alive after a
// child BlockParameters is dropped, which checkAllRead relies on.
BlockParameters::BlockParameters(std::shared_ptr<State> state, std::shared_ptr<Family> family)
    : m_state(std::move(state)), m_family(std::move(family))
{
    m_family->push_back(m_state);
}

BlockParameters BlockParameters::child(QJsonObject object, const QString& path) const
{
    // A child shares the file and the family, so its unread keys are reported by the parent's
    // checkAllRead.
    return BlockParameters(std::make_shared<State>(State{std::move(object), m_state->file, path, {}}), m_family);
}

std::optional<QJsonValue> BlockParameters::find(const QString& key) const
{
    // The key is marked before the lookup. Marking an absent key does no harm, because
    // checkAllRead walks only the keys the object actually has.
    m_state->read.insert(key);
    const auto it = m_state->object.constFind(key);
    if (it == m_state->object.constEnd())
        return std::nullopt;
    return it.value();
}

void BlockParameters::fail(const QString& key, const QString& problem) const
{
    // The reported path names the key: path "/tables/t" and key "width" give "/tables/t/width".
    throw LayoutFileError(m_state->file, m_state->path + u'/' + key, problem);
}

void BlockParameters::fail(const QString& problem) const
{
    throw LayoutFileError(m_state->file, m_state->path, problem);
}

bool BlockParameters::has(const QString& key) const
{
    // This only looks and does not mark the key read, so a key tested here but never fetched still
    // fails checkAllRead.
    return m_state->object.contains(key);
}

QString BlockParameters::text(const QString& key) const
{
    if (!has(key))
        fail(key, u"chave obrigatória ausente"_s);
    // The empty fallback is never returned, since the key is known to be present. This call marks
    // the key read and checks its type.
    return text(key, QString());
}

QString BlockParameters::text(const QString& key, const QString& fallback) const
{
    const std::optional<QJsonValue> value = find(key);
    if (!value)
        return fallback;
    if (!value->isString())
        fail(key, u"esperado um texto"_s);
    return value->toString();
}

double BlockParameters::number(const QString& key) const
{
    if (!has(key))
        fail(key, u"chave obrigatória ausente"_s);
    return number(key, 0);
}

double BlockParameters::number(const QString& key, double fallback) const
{
    const std::optional<QJsonValue> value = find(key);
    if (!value)
        return fallback;
    // QJsonValue reports any JSON number, whole or not, as a double.
    if (!value->isDouble())
        fail(key, u"esperado um número"_s);
    return value->toDouble();
}

bool BlockParameters::flag(const QString& key, bool fallback) const
{
    const std::optional<QJsonValue> value = find(key);
    if (!value)
        return fallback;
    if (!value->isBool())
        fail(key, u"esperado true ou false"_s);
    return value->toBool();
}

QString BlockParameters::choice(const QString& key, const QStringList& allowed, const QString& fallback) const
{
    // An absent key yields the fallback, which goes through the same membership check.
    const QString value = text(key, fallback);
    if (!allowed.contains(value))
        fail(key, u"valor '%1' desconhecido (esperado: %2)"_s.arg(value, allowed.join(u", "_s)));
    return value;
}

QStringList BlockParameters::texts(const QString& key) const
{
    const std::optional<QJsonValue> value = find(key);
    if (!value)
        return {};
    if (value->isString())
        return {value->toString()};
    if (!value->isArray())
        fail(key, u"esperado um texto ou uma lista de textos"_s);
    QStringList result;
    for (const QJsonValue& item : value->toArray()) {
        if (!item.isString())
            fail(key, u"esperado um texto ou uma lista de textos"_s);
        result << item.toString();
    }
    return result;
}

std::vector<double> BlockParameters::numbers(const QString& key) const
{
    const std::optional<QJsonValue> value = find(key);
    if (!value)
        return {};
    if (value->isDouble())
        return {value->toDouble()};
    if (!value->isArray())
        fail(key, u"esperado um número ou uma lista de números"_s);
    std::vector<double> result;
    for (const QJsonValue& item : value->toArray()) {
        if (!item.isDouble())
            fail(key, u"esperado um número ou uma lista de números"_s);
        result.push_back(item.toDouble());
    }
    return result;
}

std::map<QString, QString> BlockParameters::textMap(const QString& key) const
{
    // Each inner value is read with the required text getter, so every value must be a text and
    // every inner key ends up marked read.
    const std::optional<BlockParameters> map = object(key);
    std::map<QString, QString> result;
    if (map)
        for (const QString& name : map->m_state->object.keys())
            result[name] = map->text(name);
    return result;
}

std::vector<BlockParameters> BlockParameters::list(const QString& key, const QString& shorthand) const
{
    const std::optional<QJsonValue> value = find(key);
    if (!value)
        return {};
    if (!value->isArray())
        fail(key, u"esperada uma lista"_s);
    const QJsonArray array = value->toArray();
    std::vector<BlockParameters> items;
    for (int i = 0; i < array.size(); ++i) {
        // With path "/tables/t", key "fields" and i 1, the item path is "/tables/t/fields/1". A
        // bad item throws directly, because fail() would append the key to this object's path
        // rather than the index path.
        const QString path = m_state->path + u'/' + key + u'/' + QString::number(i);
        if (array[i].isObject())
            items.push_back(child(array[i].toObject(), path));
        else if (array[i].isString() && !shorthand.isEmpty())
            items.push_back(child(QJsonObject{{shorthand, array[i]}}, path));
        else
            throw LayoutFileError(m_state->file, path,
                                  shorthand.isEmpty() ? u"esperado um objeto"_s : u"esperado um texto ou um objeto"_s);
    }
    return items;
}

std::optional<BlockParameters> BlockParameters::object(const QString& key) const
{
    const std::optional<QJsonValue> value = find(key);
    if (!value)
        return std::nullopt;
    if (!value->isObject())
        fail(key, u"esperado um objeto"_s);
    return child(value->toObject(), m_state->path + u'/' + key);
}

void BlockParameters::checkAllRead() const
{
    // Walks every state in the family, the root's and those of all objects read from it, and fails
    // on the first present key no getter asked for.
    for (const std::shared_ptr<State>& state : *m_family)
        for (auto it = state->object.constBegin(); it != state->object.constEnd(); ++it)
            if (!state->read.contains(it.key()))
                throw LayoutFileError(state->file, state->path + u'/' + it.key(), u"chave desconhecida"_s);
}

}  // namespace report

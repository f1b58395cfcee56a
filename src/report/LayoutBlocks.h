#pragma once

#include "Element.h"
#include "ReportLayout.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace report {

// The parameters of a block (or of a column table) as a layout file gives them: a JSON
// object read through typed getters that know the file and the JSON path, so a wrong
// parameter fails with the same messages as any other key of the file. checkAllRead()
// rejects every key no getter asked for, in this object and in the objects read from
// it, so a misspelt parameter never passes silently.
class BlockParameters {
public:
    BlockParameters(QJsonObject object, QString file, QString path);

    bool has(const QString& key) const;
    QString text(const QString& key) const;  // required
    QString text(const QString& key, const QString& fallback) const;
    double number(const QString& key) const;  // required
    double number(const QString& key, double fallback) const;
    bool flag(const QString& key, bool fallback) const;
    // One of `allowed`, e.g. an alignment.
    QString choice(const QString& key, const QStringList& allowed, const QString& fallback) const;
    // One text or a list of texts ("heading": "Total" or ["Saldo de", "Dotação"]).
    QStringList texts(const QString& key) const;
    // One number or a list of numbers ("inset": 0.5 or [1, 0.5]).
    std::vector<double> numbers(const QString& key) const;
    // A text-to-text object ("names": {"entity": "P"}).
    std::map<QString, QString> textMap(const QString& key) const;
    // A list of objects; an absent key is an empty list. With `shorthand`, an item given
    // as a plain text stands for {shorthand: text} ("fields": ["EmpMes", {"field": ...}]).
    std::vector<BlockParameters> list(const QString& key, const QString& shorthand = {}) const;
    std::optional<BlockParameters> object(const QString& key) const;

    [[noreturn]] void fail(const QString& key, const QString& problem) const;
    [[noreturn]] void fail(const QString& problem) const;  // about the object itself

    void checkAllRead() const;

private:
    struct State;
    using Family = std::vector<std::shared_ptr<State>>;
    BlockParameters(std::shared_ptr<State> state, std::shared_ptr<Family> family);
    BlockParameters child(QJsonObject object, const QString& path) const;
    std::optional<QJsonValue> find(const QString& key) const;  // and marks the key read

    std::shared_ptr<State> m_state;
    std::shared_ptr<Family> m_family;  // this object and every object read from it
};

// Where a block is expanded: the page (for its printable width) and the height the
// band declares (for rules that reach the band's bottom).
struct BlockSite {
    PageSetup page;
    double bandHeight = 0;
};

// Expands one block of a band into plain elements. Throws LayoutFileError (through
// BlockParameters::fail) on a bad parameter.
using BlockExpander = std::function<std::vector<Element>(const BlockParameters& parameters, const BlockSite& site)>;

// The blocks a caller lets its layout files use, by name.
using LayoutBlocks = std::map<QString, BlockExpander>;

}  // namespace report

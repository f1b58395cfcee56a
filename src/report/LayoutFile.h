#pragma once

#include "ReportLayout.h"

#include <QByteArray>
#include <QString>

namespace report {

// The one reader and writer of layout files: the built-in layouts (resources under
// ":/layouts/") and the user's templates. A file is a JSON object in our own
// vocabulary:
//
//   { "format": "veror-layout", "formatVersion": 1, "title": "...",
//     "page": { "paper": "letter", "orientation": "portrait", "margins": { "left": 6.35, ... } },
//     "pipeline": "balancete",
//     "groups": [ { "name": "classe", "field": "ORDEM", "keepTogether": true } ],
//     "bands": [ { "band": "groupFooter", "name": "rodapeClasse", "group": "classe", "height": 5,
//                  "elements": [ { "element": "total", "name": "totalDevAnt", "field": "DevAnt",
//                                  "over": "classe", "mask": "#,0.00;-#,0.00", "align": "right",
//                                  "x": 100, "y": 0, "width": 25, "height": 4,
//                                  "font": { "size": 8, "bold": true } } ] } ] }
//
// Measures are millimetres, font sizes points. Keys left out take their defaults (the
// writer leaves out what equals the default). Unknown keys and values are errors, so
// a misspelt option never passes silently.
class LayoutFile {
public:
    static constexpr int FormatVersion = 1;

    // Throws LayoutFileError naming the file, the place (line and column, or the JSON
    // path) and the problem.
    static ReportLayout load(const QString& path);
    static ReportLayout parse(const QByteArray& json, const QString& fileName);

    static QByteArray toJson(const ReportLayout& layout);
    // Written atomically (a temporary file renamed over the old one); throws
    // LayoutFileError when the file cannot be written.
    static void save(const ReportLayout& layout, const QString& path);
};

}  // namespace report

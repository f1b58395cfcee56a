#pragma once

#include "LayoutBlocks.h"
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
// A "chart" element draws the rows of the main pipeline over its group ("over"; the
// whole report when left out) as bars, the element's mask writing the values and the
// scale, its font the texts:
//
//   { "element": "chart", "name": "grafico", "over": "orgao", "mask": "#,0.00%;-#,0.00%",
//     "x": 0, "y": 10, "width": 200, "height": 50, "font": { "size": 6 },
//     "chart": { "label": "MES", "labelMask": "00",
//                "series": [ { "field": "PCPROPRIOED", "caption": "Ensino" } ],
//                "references": [ { "value": 25, "caption": "Mínimo 25%" } ] } }
//
// a category per row, named by its "label" field, with a bar per series and a dashed
// line per reference value (ChartDrawing.h tells how it is laid out).
//
// Measures are millimetres, font sizes points. Keys left out take their defaults (the
// writer leaves out what equals the default). Unknown keys and values are errors, so
// a misspelt option never passes silently.
//
// Blocks. Besides "elements", a band may hold "blocks": [{"block": "<name>", ...}],
// each expanded into plain elements of the band when the file is read (before its own
// "elements"). The caller supplies blocks by name (LayoutBlocks); the reader knows the
// blocks of column tables, declared once under "tables":
//
//   "tables": { "contas": { "font": {"size": 7}, "lineHeight": 3.5, "inset": 0.5, "columns": [
//       { "heading": ["Função", "Ficha"], "width": 11.5, "align": "center",
//         "fields": ["funcao", {"field": "FICHA", "mask": "00000", "bold": true}] },
//       { "heading": "Despesa Empenhada", "columns": [
//           { "heading": "No Mês", "width": 20.77, "money": true, "fields": ["EmpMes", "LIQMES"] },
//           { "heading": "Até o Mês", "width": 20.77, "money": true, "field": "EmpAcu" } ] } ] } }
//
//   {"block": "tableHeadings", "table": "contas", "y": 16}            headings, frame and rules
//   {"block": "tableRow", "table": "contas", "ruleBelow": true}       the fields of a detail line
//   {"block": "tableTotals", "table": "contas", "names": "totUnidade", "over": "unidade",
//    "captions": [{"text": "TOTAIS DA UNIDADE", "columns": ["funcao", "catec"]}]}
//                                                                     a total under every "money" field
//
// A leaf column has a width and stacks its fields, one per text line; "money" means
// the mask "#,0.00;-#,0.00", right-aligned and summed by tableTotals (named `names` +
// field). A group column is a heading over inner columns. ColumnTable_p.h tells how
// the headings and rules are laid out. The layout read holds plain elements only:
// saving it writes no blocks.
class LayoutFile {
public:
    static constexpr int FormatVersion = 1;

    // Throws LayoutFileError naming the file, the place (line and column, or the JSON
    // path) and the problem.
    // `blocks`: the blocks the file may use besides the column-table ones; the layout
    // returned holds their plain elements only.
    static ReportLayout load(const QString& path, const LayoutBlocks& blocks = {});
    static ReportLayout parse(const QByteArray& json, const QString& fileName, const LayoutBlocks& blocks = {});

    static QByteArray toJson(const ReportLayout& layout);
    // Written atomically (a temporary file renamed over the old one); throws
    // LayoutFileError when the file cannot be written.
    static void save(const ReportLayout& layout, const QString& path);
};

}  // namespace report

#!/usr/bin/python3
# Prints the first sheet of an XLSX file as JSON, read by openpyxl: an independent
# reader, not the library that wrote the file. Numbers come as Python writes them back
# (repr), so a value is compared exactly, digit for digit.
import datetime
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
rows = []
for row in sheet.iter_rows():
    cells = []
    for cell in row:
        if cell.value is None:
            continue
        if isinstance(cell.value, bool):
            kind, value = "s", str(cell.value)
        elif isinstance(cell.value, (int, float)):
            kind, value = "n", repr(cell.value)
        elif isinstance(cell.value, (datetime.datetime, datetime.date)):
            kind, value = "d", cell.value.strftime("%Y-%m-%d")
        else:
            kind, value = "s", str(cell.value)
        cells.append({"ref": cell.coordinate, "type": kind, "value": value, "format": cell.number_format,
                      "bold": bool(cell.font and cell.font.b)})
    rows.append(cells)
widths = {letter: dimension.width for letter, dimension in sheet.column_dimensions.items() if dimension.width}
print(json.dumps({"sheets": len(book.worksheets), "name": sheet.title, "freeze": sheet.freeze_panes or "",
                  "widths": widths,
                  "filter": sheet.auto_filter.ref or "", "rows": rows}, ensure_ascii=False))

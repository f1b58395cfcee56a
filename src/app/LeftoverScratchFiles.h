#pragma once

#include <QString>

// A statement's PDF is written to a scratch file beside it ("13-1-12.pdf.IgeaYc" where
// the file system cannot keep it nameless) that takes the PDF's name when complete. A
// run killed outright leaves that scratch file behind; the next run in the folder
// removes it. Only names of that pattern go, and only those no running program holds
// open: a run writing into the same folder at that moment keeps its own.
void removeLeftoverScratchFiles(const QString& folder);

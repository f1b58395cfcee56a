#pragma once

#include "LayoutDocument.h"

#include <QUndoCommand>

namespace report {

// A new element at the end of a band (drawn over the others). Its name must be free:
// LayoutDocument::freshName gives one.
class AddElementCommand : public QUndoCommand {
public:
    AddElementCommand(LayoutDocument& document, int band, Element element, const QString& text);

    void redo() override;
    void undo() override;

private:
    LayoutDocument& m_document;
    int m_band;
    Element m_element;
};

}  // namespace report

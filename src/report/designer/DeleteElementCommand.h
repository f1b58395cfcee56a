#pragma once

#include "LayoutDocument.h"

#include <QUndoCommand>

namespace report {

// Removes an element; undo puts it back in its band at the same place in the drawing
// order, so undoing leaves the layout exactly as it was.
class DeleteElementCommand : public QUndoCommand {
public:
    // Throws core::Error when the layout has no element of that name.
    DeleteElementCommand(LayoutDocument& document, const QString& name, const QString& text);

    void redo() override;
    void undo() override;

private:
    LayoutDocument& m_document;
    LayoutDocument::Place m_place;
    Element m_element;
};

}  // namespace report

#pragma once

#include "report/Element.h"

#include <QUndoCommand>

namespace report {

class LayoutDocument;

// An element takes a new value: moved, resized or a property edited. The element is
// the one named after.name; undo puts back the value it had when the command was made.
class ChangeElementCommand : public QUndoCommand {
public:
    // Throws core::Error when the layout has no element of that name.
    ChangeElementCommand(LayoutDocument& document, Element after, const QString& text);

    void redo() override;
    void undo() override;

private:
    LayoutDocument& m_document;
    Element m_before;
    Element m_after;
};

}  // namespace report

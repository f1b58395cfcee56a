/*
 * Undoable edit of one element: the constructor copies the document's current element named
 * after.name, and redo and undo swap between after and that copy through LayoutDocument::replace.
 */
#include "ChangeElementCommand.h"

#include "LayoutDocument.h"

namespace report {

ChangeElementCommand::ChangeElementCommand(LayoutDocument& document, Element after, const QString& text)
    : QUndoCommand(text), m_document(document), m_before(document.elementAt(document.placeOf(after.name))),
      m_after(std::move(after))
{}

void ChangeElementCommand::redo()
{
    m_document.replace(m_after);
}

void ChangeElementCommand::undo()
{
    m_document.replace(m_before);
}

}  // namespace report

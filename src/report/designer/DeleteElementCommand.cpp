/*
 * Undoable removal of one element: the constructor records its place and a copy before anything
 * changes; m_place is declared first, so it is ready when m_element is read.
 */
#include "DeleteElementCommand.h"

namespace report {

DeleteElementCommand::DeleteElementCommand(LayoutDocument& document, const QString& name, const QString& text)
    : QUndoCommand(text), m_document(document), m_place(document.placeOf(name)), m_element(document.elementAt(m_place))
{}

void DeleteElementCommand::redo()
{
    m_document.remove(m_element.name);
}

void DeleteElementCommand::undo()
{
    m_document.insert(m_place, m_element);
}

}  // namespace report

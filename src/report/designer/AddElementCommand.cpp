/*
 * Undoable addition of one element: redo inserts it into its band at index
 * std::numeric_limits<int>::max(), past any real index, and undo removes it by name.
 */
#include "AddElementCommand.h"

#include <limits>

namespace report {

AddElementCommand::AddElementCommand(LayoutDocument& document, int band, Element element, const QString& text)
    : QUndoCommand(text), m_document(document), m_band(band), m_element(std::move(element))
{}

void AddElementCommand::redo()
{
    m_document.insert({m_band, std::numeric_limits<int>::max()}, m_element);
}

void AddElementCommand::undo()
{
    m_document.remove(m_element.name);
}

}  // namespace report

#pragma once

#include "LayoutDocument.h"

#include <QDialog>
#include <QString>

class QAction;
class QGraphicsView;
class QToolBar;
class QUndoStack;

namespace core {
class Prompter;
}

namespace report {

class DesignerScene;
class ElementPropertyPanel;

// The end user's layout editor: the report's bands and elements at scale, a panel
// with the selected element's properties, and a toolbar (Salvar, Desfazer, Refazer,
// Novo texto, Nova linha, Excluir, zoom, Fechar). The user selects, moves and resizes
// elements with the mouse and edits text, field, font size, bold, alignment, mask,
// position and size in the panel. Every edit is a command on the layout in the undo
// stack; the drawing follows the layout. Only labels and lines can be deleted: the
// other elements carry the statement's figures. Opens maximised and modal, on the
// top-left corner of the page.
//
// Closing (Fechar, Esc, the window's close button) with unsaved changes asks
// "Deseja salvar as alterações do layout?" through the prompter: Yes saves and closes
// (a failed save is shown and the window stays open), No closes without saving,
// Cancel stays.
class LayoutDesigner : public QDialog {
    Q_OBJECT

public:
    LayoutDesigner(ReportLayout layout, QString templatePath, core::Prompter& prompter, QWidget* parent = nullptr);
    ~LayoutDesigner() override;

    // The layout as edited so far. (QWidget::layout() is the window's box layout.)
    const ReportLayout& layout() const { return m_document.layout(); }
    const QString& templatePath() const { return m_templatePath; }
    bool isModified() const;

    // Writes the layout to the template file (atomically) and marks it saved.
    // Throws LayoutFileError when the file cannot be written.
    void save();

    // The toolbar's editing actions, also for tests. New elements go to the band of
    // the selected element (else the band last clicked, else the first band) and are
    // selected; deleteSelected does nothing unless a label or a line is selected.
    void addLabel();
    void addLine();
    void deleteSelected();

    // Selects an element by name (none for an empty name).
    void selectElement(const QString& name);
    QString selectedElement() const;

    QUndoStack& undoStack() { return *m_undo; }
    DesignerScene& scene() { return *m_scene; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolBar* buildToolBar();
    void addElement(Element element, const QString& text);
    void editGeometry(const std::vector<Element>& after);
    void showSelection();
    void saveFromWindow();
    bool maySave();
    void setZoom(double zoom);
    void scrollToPageCorner();

    LayoutDocument m_document;
    QString m_templatePath;
    core::Prompter& m_prompter;
    QUndoStack* m_undo = nullptr;
    DesignerScene* m_scene = nullptr;
    QGraphicsView* m_view = nullptr;
    ElementPropertyPanel* m_panel = nullptr;
    QAction* m_delete = nullptr;
};

}  // namespace report

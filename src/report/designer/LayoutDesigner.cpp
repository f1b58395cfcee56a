/*
 * Joins a LayoutDocument, a DesignerScene and its view, a property panel and a QUndoStack into a
 * modal editing dialog. Geometry edits from the scene and property edits from the panel become
 * commands pushed on the undo stack. The commands change the document, and the document's change
 * listener re-syncs the scene for the changed name and refreshes the panel, so undo and redo
 * redraw in the same way. The stack's clean state drives the window's modified mark, isModified()
 * and the save prompt in done(). Saving writes through LayoutFile and marks the stack clean.
 */
#include "LayoutDesigner.h"

#include "AddElementCommand.h"
#include "ChangeElementCommand.h"
#include "DeleteElementCommand.h"
#include "DesignerScene.h"
#include "ElementPropertyPanel.h"

#include "report/LayoutFile.h"
#include "report/ReportError.h"

#include <core/Prompter.h>

#include <QAction>
#include <QComboBox>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace report {

namespace {

const QString Title = u"Editor de Layout"_s;
// DefaultZoom must be one of these steps, or findData in the toolbar finds no combo entry.
const double zoomSteps[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
constexpr double DefaultZoom = 1.25;

// Only labels and lines can be deleted; the other kinds stay in the layout.
bool isDeletable(const Element& element)
{
    return element.kind == ElementKind::Label || element.kind == ElementKind::Line;
}

// Exact comparison of x and y, used only to choose a move or resize caption.
bool samePlace(const Element& a, const Element& b)
{
    return a.x == b.x && a.y == b.y;
}

}  // namespace

LayoutDesigner::LayoutDesigner(ReportLayout layout, QString templatePath, core::Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_document(std::move(layout)), m_templatePath(std::move(templatePath)), m_prompter(prompter)
{
    // The [*] placeholder shows the mark set by setWindowModified from the undo stack's clean
    // state.
    setWindowTitle(u"%1 - %2[*]"_s.arg(Title, m_document.layout().title));
    setModal(true);
    setSizeGripEnabled(true);
    m_undo = new QUndoStack(this);
    // m_document is declared before the widgets, so it is fully built before the scene is given
    // it.
    m_scene = new DesignerScene(m_document, this);
    m_view = new QGraphicsView(m_scene, this);
    m_view->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_view->setDragMode(QGraphicsView::RubberBandDrag);
    m_view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    m_panel = new ElementPropertyPanel(this);

    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->setContentsMargins(0, 0, 0, 0);
    layoutBox->setSpacing(0);
    layoutBox->addWidget(buildToolBar());
    auto* properties = new QGroupBox(u"Propriedades do elemento"_s, this);
    auto* propertiesBox = new QVBoxLayout(properties);
    propertiesBox->addWidget(m_panel);
    propertiesBox->addStretch(1);
    properties->setMinimumWidth(300);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_view);
    splitter->addWidget(properties);
    splitter->setStretchFactor(0, 1);
    splitter->setChildrenCollapsible(false);
    layoutBox->addWidget(splitter, 1);

    // Every document change (push, undo, redo) comes through here, keeping the scene and panel in
    // step with the model.
    m_document.setChangeListener([this](const QString& name) {
        m_scene->sync(name);
        showSelection();
    });
    connect(m_scene, &QGraphicsScene::selectionChanged, this, &LayoutDesigner::showSelection);
    connect(m_scene, &DesignerScene::geometryEdited, this, &LayoutDesigner::editGeometry);
    // The caption is lower-cased into the command text, e.g. "Tamanho da fonte" becomes "Alterar
    // tamanho da fonte".
    connect(m_panel, &ElementPropertyPanel::edited, this, [this](const Element& after, const QString& what) {
        m_undo->push(new ChangeElementCommand(m_document, after, u"Alterar %1"_s.arg(what.toLower())));
    });
    connect(m_panel, &ElementPropertyPanel::rejected, this,
            [this](const QString& message) { m_prompter.inform(Title, message, core::MessageIcon::Warning); });
    connect(m_undo, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });

    resize(1200, 850);
    // A dialog offers no maximise button by default, and window managers decline to
    // maximise a window that does not offer one.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    // Applies the same scale the zoom combo starts on.
    setZoom(DefaultZoom);
    // With no selection yet, this clears the panel and disables Excluir.
    showSelection();
}

LayoutDesigner::~LayoutDesigner()
{
    // The widget deletes the scene after this object's members are gone, and the
    // scene's items deselect themselves as they go.
    disconnect(m_scene, nullptr, this, nullptr);
}

QToolBar* LayoutDesigner::buildToolBar()
{
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto action = [&](const QString& text, const QString& name, QKeySequence key, auto slot) {
        QAction* a = bar->addAction(text, this, slot);
        a->setObjectName(name);
        a->setShortcut(key);
        // The tooltip adds the shortcut in the platform's notation; actions without a key show
        // only their text.
        a->setToolTip(key.isEmpty() ? text : u"%1 (%2)"_s.arg(text, key.toString(QKeySequence::NativeText)));
        return a;
    };
    action(u"Salvar"_s, u"salvar"_s, QKeySequence::Save, [this] { saveFromWindow(); });
    bar->addSeparator();
    action(u"Desfazer"_s, u"desfazer"_s, QKeySequence::Undo, [this] { m_undo->undo(); });
    action(u"Refazer"_s, u"refazer"_s, QKeySequence::Redo, [this] { m_undo->redo(); });
    bar->addSeparator();
    action(u"Novo texto"_s, u"novoTexto"_s, QKeySequence(), [this] { addLabel(); });
    action(u"Nova linha"_s, u"novaLinha"_s, QKeySequence(), [this] { addLine(); });
    // Kept so that showSelection() can enable it only for deletable elements.
    m_delete = action(u"Excluir"_s, u"excluir"_s, QKeySequence::Delete, [this] { deleteSelected(); });
    bar->addSeparator();
    bar->addWidget(new QLabel(u" Zoom "_s, bar));
    auto* zoom = new QComboBox(bar);
    zoom->setObjectName(u"zoom"_s);
    for (const double step : zoomSteps)
        zoom->addItem(u"%1%"_s.arg(qRound(step * 100)), step);
    zoom->setCurrentIndex(zoom->findData(DefaultZoom));
    connect(zoom, &QComboBox::activated, this, [this, zoom](int index) { setZoom(zoom->itemData(index).toDouble()); });
    bar->addWidget(zoom);
    // The expanding spacer pushes Fechar to the far end of the toolbar.
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    // reject() ends in done(), so Fechar gets the same unsaved-changes prompt as Esc.
    action(u"Fechar"_s, u"fechar"_s, QKeySequence(), [this] { reject(); });

    const auto enableWithStack = [this, bar](const QString& name, auto signal) {
        QAction* a = bar->findChild<QAction*>(name);
        connect(m_undo, signal, a, &QAction::setEnabled);
        // Both start disabled because the stack starts empty; afterwards they follow canUndo and
        // canRedo.
        a->setEnabled(false);
    };
    enableWithStack(u"desfazer"_s, &QUndoStack::canUndoChanged);
    enableWithStack(u"refazer"_s, &QUndoStack::canRedoChanged);
    return bar;
}

bool LayoutDesigner::isModified() const
{
    return !m_undo->isClean();
}

void LayoutDesigner::save()
{
    LayoutFile::save(m_document.layout(), m_templatePath);
    // Reached only if the write did not throw, so a failed save leaves the stack dirty.
    m_undo->setClean();
}

void LayoutDesigner::addLabel()
{
    Element label;
    label.kind = ElementKind::Label;
    // freshName gives the prefix with the first unused number, e.g. "texto1" when that name is
    // free.
    label.name = m_document.freshName(u"texto"_s);
    label.width = 40;
    label.height = 4;
    label.text = u"Novo texto"_s;
    addElement(label, u"Novo texto"_s);
}

void LayoutDesigner::addLine()
{
    Element line;
    line.kind = ElementKind::Line;
    line.name = m_document.freshName(u"linha"_s);
    line.width = 40;
    addElement(line, u"Nova linha"_s);
}

void LayoutDesigner::addElement(Element element, const QString& text)
{
    const int band = m_scene->currentBand();
    // A negative band means there is nowhere to add, so nothing happens.
    if (band < 0)
        return;
    // Copied before the element is moved into the command.
    const QString name = element.name;
    m_undo->push(new AddElementCommand(m_document, band, std::move(element), text));
    // QUndoStack::push runs the command's redo first, so the element is already in the document
    // when it is selected.
    selectElement(name);
}

void LayoutDesigner::deleteSelected()
{
    // No selection gives an empty name, and the document never holds an element with an empty
    // name, so selected is null.
    const Element* selected = m_document.element(selectedElement());
    if (selected && isDeletable(*selected))
        m_undo->push(new DeleteElementCommand(m_document, selected->name, u"Excluir %1"_s.arg(selected->name)));
}

void LayoutDesigner::editGeometry(const std::vector<Element>& after)
{
    const auto text = [this](const Element& e) {
        // Compares against the model before the command runs: same x and y means a resize, e.g.
        // only width changed; otherwise a move.
        return samePlace(e, *m_document.element(e.name)) ? u"Redimensionar %1"_s.arg(e.name)
                                                         : u"Mover %1"_s.arg(e.name);
    };
    if (after.size() == 1) {
        m_undo->push(new ChangeElementCommand(m_document, after.front(), text(after.front())));
        return;
    }
    // A macro groups several commands so that one undo reverts the whole group drag.
    m_undo->beginMacro(u"Mover elementos"_s);
    for (const Element& e : after)
        m_undo->push(new ChangeElementCommand(m_document, e, text(e)));
    m_undo->endMacro();
}

void LayoutDesigner::selectElement(const QString& name)
{
    m_scene->select(name);
}

QString LayoutDesigner::selectedElement() const
{
    return m_scene->selectedName();
}

void LayoutDesigner::showSelection()
{
    const Element* selected = m_document.element(selectedElement());
    m_panel->showElement(selected);
    m_delete->setEnabled(selected && isDeletable(*selected));
}

void LayoutDesigner::saveFromWindow()
{
    try {
        save();
    } catch (const LayoutFileError& error) {
        m_prompter.inform(Title, u"Não foi possível salvar o layout.\n%1"_s.arg(error.message()),
                          core::MessageIcon::Error);
    }
}

bool LayoutDesigner::maySave()
{
    saveFromWindow();
    // True only when the save succeeded and the stack is clean.
    return !isModified();
}

void LayoutDesigner::done(int result)
{
    // Every close path (Fechar, Esc, the window's close button) reaches here through
    // QDialog::done.
    if (isModified()) {
        switch (m_prompter.ask(Title, u"Deseja salvar as alterações do layout?"_s, true, core::Answer::Yes)) {
        case core::Answer::Yes:
            if (!maySave())
                return;
            break;
        case core::Answer::No: break;
        // Returning without calling QDialog::done keeps the dialog open.
        case core::Answer::Cancel: return;
        }
    }
    QDialog::done(result);
}

// The view centres the page when it appears and when the window is maximised; the user
// starts where the page starts.
void LayoutDesigner::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    scrollToPageCorner();
}

void LayoutDesigner::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    scrollToPageCorner();
}

void LayoutDesigner::scrollToPageCorner()
{
    // The minimum of each scroll bar is the scene's top-left, where the page starts.
    m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->minimum());
    m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->minimum());
}

void LayoutDesigner::setZoom(double zoom)
{
    // Replaces the whole transform, so zoom factors do not accumulate.
    m_view->setTransform(QTransform::fromScale(zoom, zoom));
}

}  // namespace report

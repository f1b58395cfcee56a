/*
 * Drives the layout designer the way a user would, then checks the ReportLayout it holds
 * afterwards. Each test builds a LayoutDesigner from a layout, a save path and a ScriptedPrompter.
 * The layout is either the small one built here or a fixture file. The prompter logs every message
 * and answers each question with a preset Answer, so a test can assert on exactly what was asked.
 * Edits reach the designer in two ways: synthetic mouse drags sent to the view's viewport, or the
 * property panel's editors. Those editors are found by object name, given new text or values, and
 * then sent the signal the panel commits on. The edit cases compare the model with an expected
 * layout, undo everything back to the original, and redo back to the expected layout; the close
 * cases cover the three answers to the unsaved-changes question.
 */
#include "LayoutBuilders.h"

#include <report/LayoutFile.h>
#include <report/PageView.h>
#include <report/ReportError.h>
#include <report/designer/DesignerScene.h>
#include <report/designer/LayoutDesigner.h>

#include <core/Prompter.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUndoStack>

#include <functional>

using namespace Qt::StringLiterals;
using namespace report;
using namespace report::test;

namespace {

// Answers the designer's questions from a script and records what it was asked.
class ScriptedPrompter : public core::Prompter {
public:
    // Logs the message as "title: text" so tests can compare whole prompts; the icon is ignored.
    void inform(const QString& title, const QString& text, core::MessageIcon) override
    {
        messages.append(title + u": "_s + text);
    }
    // Logs the question, with the three choices appended when Cancel is offered, and returns the
    // scripted answer whatever default the caller passes.
    core::Answer ask(const QString& title, const QString& text, bool withCancel, core::Answer,
                     core::MessageIcon) override
    {
        messages.append(title + u": "_s + text + (withCancel ? u" [Sim/Não/Cancelar]"_s : QString()));
        return answer;
    }

    QStringList messages;
    // Defaults to Yes; the close tests set it per case.
    core::Answer answer = core::Answer::Yes;
};

// The header band holds label titulo at x 10, y 2, 60 mm wide, then the line regua. The detail
// band holds field conta at x 0 and right-aligned field saldo at x 150, both 30 mm wide. The edit
// cases address elements by band and index, so changing this order breaks them.
ReportLayout smallLayout()
{
    ReportLayout layout;
    layout.title = u"Anexo de teste"_s;
    layout.pipeline = u"dados"_s;
    Element rule;
    rule.kind = ElementKind::Line;
    rule.name = u"regua"_s;
    // Comma operator: both assignments run, and x keeps its default.
    rule.y = 9, rule.width = 200;
    layout.bands = {
        band(BandKind::PageHeader, u"cabecalho"_s, 10, {label(u"titulo"_s, 10, 2, 60, u"BALANCETE"_s), rule}),
        band(
            BandKind::Detail, u"detalhe"_s, 4,
            {field(u"conta"_s, 0, 30, u"CONTA"_s), field(u"saldo"_s, 150, 30, u"SALDO"_s, u"#,0.00"_s, HAlign::Right)}),
    };
    return layout;
}

// Returns a reference so the expected-layout lambdas can change their copy in place; there is no
// bounds check.
Element& elementOf(ReportLayout& layout, int band, int index)
{
    return layout.bands[band].elements[index];
}

template <typename Editor>
Editor* editor(LayoutDesigner& designer, const QString& key)
{
    // EXPECT_NE records a failure naming the key but does not stop the test, and the pointer is
    // returned as found.
    auto* widget = designer.findChild<Editor*>(key);
    EXPECT_NE(widget, nullptr) << key.toStdString();
    return widget;
}

void typeText(LayoutDesigner& designer, const QString& key, const QString& text)
{
    QLineEdit* edit = editor<QLineEdit>(designer, key);
    edit->setText(text);
    // setText alone does not emit editingFinished, the signal that commits an edit, so it is
    // emitted by hand.
    Q_EMIT edit->editingFinished();
}

// Drags with the left button from a point of the scene by (dx, dy) millimetres of the
// page, as the user does in the view.
void dragFrom(LayoutDesigner& designer, QPointF start, double dxMm, double dyMm)
{
    // Uses the scene's first view; mapFromScene turns the scene point into viewport pixels.
    QGraphicsView* view = designer.scene().views().front();
    const QPoint from = view->mapFromScene(start);
    // The millimetre offset is scaled to scene units by pixelsPerMm and then mapped through the
    // view's transform, so a 5 mm drag moves 5 mm of page at any zoom.
    const QPoint to = from + view->transform().map(QPointF(dxMm, dyMm) * PageView::pixelsPerMm()).toPoint();
    QWidget* viewport = view->viewport();
    // sendEvent delivers synchronously, so the model has already changed when dragFrom returns;
    // button is the one that changed, buttons are those held after the event.
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Two moves with the left button held, one halfway and one at the end, as a real drag produces
    // several; the release carries no held buttons.
    send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Moves an element: the drag starts at its centre.
void drag(LayoutDesigner& designer, const QString& element, double dxMm, double dyMm)
{
    // Pressing at the centre grabs the element's body, not its handle.
    dragFrom(designer, designer.scene().elementRect(element).center(), dxMm, dyMm);
}

// Resizes the selected element: the drag starts at its handle, the bottom-right corner.
void dragHandle(LayoutDesigner& designer, const QString& element, double dxMm, double dyMm)
{
    // The handle belongs to the selected element, so selection comes first.
    designer.selectElement(element);
    // One scene unit inside the corner, so the press lands on the handle rather than just outside
    // the element's rectangle.
    dragFrom(designer, designer.scene().elementRect(element).bottomRight() - QPointF(1, 1), dxMm, dyMm);
}

// One user edit, the layout it must leave, and why.
struct EditCase {
    // Becomes the instance's test name, so it must be a valid identifier.
    const char* name;
    std::function<void(LayoutDesigner&)> edit;
    std::function<void(ReportLayout&)> expected;  // applied to the original layout
};

class DesignerEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(DesignerEdit, ChangesTheModelExactlyAndUndoRestoresIt)
{
    ScriptedPrompter prompter;
    const ReportLayout original = smallLayout();
    // None of these cases saves, so the path is never written.
    LayoutDesigner designer(original, u"/nao/usado.json"_s, prompter);
    // Shown and sized so the view has real geometry for the mouse mapping; processEvents lets the
    // show and layout finish before any drag.
    designer.showNormal();
    designer.resize(1300, 800);
    QApplication::processEvents();

    GetParam().edit(designer);
    // Each case states only its difference: the expected layout is the original with that change
    // applied.
    ReportLayout expected = original;
    GetParam().expected(expected);
    EXPECT_EQ(designer.layout(), expected);
    EXPECT_TRUE(designer.isModified());

    // Undoing every command must restore the original exactly and clear the modified flag;
    // multi-command cases such as the two spin boxes need the loop.
    while (designer.undoStack().canUndo())
        designer.undoStack().undo();
    EXPECT_EQ(designer.layout(), original);
    EXPECT_FALSE(designer.isModified());
    // Redoing everything must give back the edited layout.
    while (designer.undoStack().canRedo())
        designer.undoStack().redo();
    EXPECT_EQ(designer.layout(), expected);
    // No case may prompt; any message means an edit was refused or questioned.
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u'\n').toStdString();
}

// Expected values are page millimetres. Example: titulo starts at x 10, so a 5 mm drag gives 15;
// dragging it up 10 mm from y 2 stops at y 0. conta is 30 mm wide, so the handle makes it 40.
// titulo becomes 6 tall after a 2 mm handle drag.
const EditCase editCases[] = {
    {"DragMovesByFiveMillimetres", [](LayoutDesigner& d) { drag(d, u"titulo"_s, 5, 0); },
     [](ReportLayout& l) { elementOf(l, 0, 0).x = 15; }},
    {"DragMovesDownWithinTheBand", [](LayoutDesigner& d) { drag(d, u"conta"_s, 0, 1); },
     [](ReportLayout& l) { elementOf(l, 1, 0).y = 1; }},
    // The origin stays in the band: titulo is 2 mm from the top of its band.
    {"DragStopsAtTheTopOfTheBand", [](LayoutDesigner& d) { drag(d, u"titulo"_s, 0, -10); },
     [](ReportLayout& l) { elementOf(l, 0, 0).y = 0; }},
    {"HandleWidensByTenMillimetres", [](LayoutDesigner& d) { dragHandle(d, u"conta"_s, 10, 0); },
     [](ReportLayout& l) { elementOf(l, 1, 0).width = 40; }},
    {"HandleMakesTheLabelTaller", [](LayoutDesigner& d) { dragHandle(d, u"titulo"_s, 0, 2); },
     [](ReportLayout& l) { elementOf(l, 0, 0).height = 6; }},
    {"PanelChangesTheText",
     [](LayoutDesigner& d) {
         d.selectElement(u"titulo"_s);
         // The panel's text editor now shows titulo's text; committing it changes only that field.
         typeText(d, u"text"_s, u"BALANCETE DO RAZÃO"_s);
     },
     [](ReportLayout& l) { elementOf(l, 0, 0).text = u"BALANCETE DO RAZÃO"_s; }},
    {"PanelChangesTheMask",
     [](LayoutDesigner& d) {
         d.selectElement(u"saldo"_s);
         // This mask has a negative section and is accepted, unlike the scientific one in the test
         // further down.
         typeText(d, u"mask"_s, u"#,0.00;(#,0.00)"_s);
     },
     [](ReportLayout& l) { elementOf(l, 1, 1).mask = u"#,0.00;(#,0.00)"_s; }},
    {"PanelChangesTheField",
     [](LayoutDesigner& d) {
         d.selectElement(u"conta"_s);
         typeText(d, u"field"_s, u"CODIGO"_s);
     },
     [](ReportLayout& l) { elementOf(l, 1, 0).field = u"CODIGO"_s; }},
    {"PanelSetsBoldAndAlignment",
     [](LayoutDesigner& d) {
         d.selectElement(u"titulo"_s);
         // click toggles the box and emits its signals as a user click would.
         editor<QCheckBox>(d, u"bold"_s)->click();
         QComboBox* align = editor<QComboBox>(d, u"align"_s);
         align->setCurrentIndex(1);
         // setCurrentIndex does not emit activated, which Qt reserves for user choices, so it is
         // emitted by hand; index 1 must map to Center.
         Q_EMIT align->activated(1);
     },
     [](ReportLayout& l) { elementOf(l, 0, 0).font.bold = true, elementOf(l, 0, 0).align = HAlign::Center; }},
    {"PanelChangesFontSizeAndWidth",
     [](LayoutDesigner& d) {
         d.selectElement(u"saldo"_s);
         QDoubleSpinBox* width = editor<QDoubleSpinBox>(d, u"width"_s);
         width->setValue(32.5);
         // Each spin box commits on its own editingFinished, giving two undo commands.
         Q_EMIT width->editingFinished();
         QDoubleSpinBox* size = editor<QDoubleSpinBox>(d, u"fontSize"_s);
         size->setValue(9);
         Q_EMIT size->editingFinished();
     },
     [](ReportLayout& l) { elementOf(l, 1, 1).width = 32.5, elementOf(l, 1, 1).font.pointSize = 9; }},
    {"NewTextGoesToTheSelectedElementsBand",
     [](LayoutDesigner& d) {
         d.selectElement(u"saldo"_s);
         // The new label goes into saldo's band, the detail band, and becomes the selection.
         d.addLabel();
         // The name is texto1 because no other texto exists in this layout.
         EXPECT_EQ(d.selectedElement(), u"texto1"_s);
     },
     [](ReportLayout& l) {
         // The new label stands at the band origin, 40 mm wide, with the default text, appended
         // after the band's existing elements.
         Element text = label(u"texto1"_s, 0, 0, 40, u"Novo texto"_s);
         l.bands[1].elements.push_back(text);
     }},
    {"NewLineIsHorizontal",
     [](LayoutDesigner& d) {
         d.selectElement(u"titulo"_s);
         // With titulo selected the line lands in the page header, band 0.
         d.addLine();
     },
     [](ReportLayout& l) {
         // Apart from kind and name, only the 40 mm width is set: a horizontal line at the band
         // origin with default height.
         Element line;
         line.kind = ElementKind::Line;
         line.name = u"linha1"_s;
         line.width = 40;
         l.bands[0].elements.push_back(line);
     }},
    {"DeleteRemovesTheLabel",
     [](LayoutDesigner& d) {
         d.selectElement(u"titulo"_s);
         // Deleting the selected element also clears the selection.
         d.deleteSelected();
         EXPECT_EQ(d.selectedElement(), QString());
     },
     [](ReportLayout& l) { l.bands[0].elements.erase(l.bands[0].elements.begin()); }},
};

// Names each instance after its case, so failures read as DesignerEdit/<name>.
INSTANTIATE_TEST_SUITE_P(Designer, DesignerEdit, ::testing::ValuesIn(editCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Designer, UndoOfTwoPanelEditsGoesBackOneAtATime)
{
    ScriptedPrompter prompter;
    LayoutDesigner designer(smallLayout(), u"/nao/usado.json"_s, prompter);
    designer.selectElement(u"titulo"_s);
    // Two separate commits make two undo commands.
    typeText(designer, u"text"_s, u"UM"_s);
    typeText(designer, u"text"_s, u"DOIS"_s);
    // One undo steps back to UM, not to the original text.
    designer.undoStack().undo();
    EXPECT_EQ(designer.layout().bands[0].elements[0].text, u"UM"_s);
    // The panel follows the model.
    EXPECT_EQ(editor<QLineEdit>(designer, u"text"_s)->text(), u"UM"_s);
}

TEST(Designer, KeepsDataElementsAndRejectsABadMask)
{
    ScriptedPrompter prompter;
    const ReportLayout original = smallLayout();
    LayoutDesigner designer(original, u"/nao/usado.json"_s, prompter);
    // Fields carry the statement's figures: they are not deleted.
    designer.selectElement(u"saldo"_s);
    // Deleting a field is refused and the layout is left unchanged.
    designer.deleteSelected();
    // Scientific notation has no place in a statement of accounts.
    typeText(designer, u"mask"_s, u"0.00E+00"_s);
    EXPECT_EQ(designer.layout(), original);
    EXPECT_FALSE(designer.isModified());
    // After the rejection, the mask editor shows the model's value again.
    EXPECT_EQ(editor<QLineEdit>(designer, u"mask"_s)->text(), u"#,0.00"_s);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith(u"Editor de Layout: "_s)) << prompter.messages[0].toStdString();
}

TEST(Designer, UnnamedAndRepeatedElementsGetTheirOwnNames)
{
    ReportLayout layout = smallLayout();
    // saldo now shares conta's name, and the line regua loses its name.
    layout.bands[1].elements[1].name = u"conta"_s;
    layout.bands[0].elements[1].name.clear();
    ScriptedPrompter prompter;
    LayoutDesigner designer(layout, u"/nao/usado.json"_s, prompter);
    // The blank name becomes elemento1. The later duplicate becomes elemento2 while the earlier
    // conta keeps its name, so one counter numbers both repairs in band order.
    EXPECT_EQ(designer.layout().bands[0].elements[1].name, u"elemento1"_s);
    EXPECT_EQ(designer.layout().bands[1].elements[0].name, u"conta"_s);
    EXPECT_EQ(designer.layout().bands[1].elements[1].name, u"elemento2"_s);
}

TEST(Designer, SavesWhatLayoutFileReadsBack)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"TCE_MV_05.RTM"_s);
    ScriptedPrompter prompter;
    LayoutDesigner designer(LayoutFile::load(Fixtures + u"/ledger.json"_s), path, prompter);
    designer.selectElement(u"titulo"_s);
    typeText(designer, u"text"_s, u"RAZÃO MENSAL"_s);
    // titulo is selected, so the line goes to band 0 of the ledger fixture.
    designer.addLine();
    designer.save();
    // A successful save clears the modified flag; reading the file back must give the same layout.
    EXPECT_FALSE(designer.isModified());
    const ReportLayout saved = LayoutFile::load(path);
    EXPECT_EQ(saved, designer.layout());
    // The layout already has linha1 and linha2.
    EXPECT_EQ(saved.bands[0].elements.back().name, u"linha3"_s);
}

TEST(Designer, SaveToAFolderThatDoesNotExistThrows)
{
    QTemporaryDir folder;
    ScriptedPrompter prompter;
    // The falta subfolder is never created, so writing the file fails.
    LayoutDesigner designer(smallLayout(), folder.filePath(u"falta/TCE_MV_05.RTM"_s), prompter);
    designer.selectElement(u"titulo"_s);
    designer.deleteSelected();
    // The failure reaches the caller as LayoutFileError, and the modified flag stays set.
    EXPECT_THROW(designer.save(), LayoutFileError);
    EXPECT_TRUE(designer.isModified());
}

// Closing with unsaved changes: the answer, whether the window closes, whether the
// template file is written.
struct CloseCase {
    const char* name;
    core::Answer answer;
    // Whether the window is hidden after reject.
    bool closes;
    // Whether the file exists afterwards, holding the new text.
    bool saves;
};

class DesignerClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(DesignerClose, AsksBeforeLosingChanges)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"TCE_MV_E1.RTM"_s);
    ScriptedPrompter prompter;
    prompter.answer = GetParam().answer;
    LayoutDesigner designer(smallLayout(), path, prompter);
    designer.show();
    designer.selectElement(u"titulo"_s);
    typeText(designer, u"text"_s, u"NOVO"_s);
    // reject is the close path; with unsaved changes it asks once, offering Cancel.
    designer.reject();
    EXPECT_EQ(prompter.messages,
              QStringList{u"Editor de Layout: Deseja salvar as alterações do layout? [Sim/Não/Cancelar]"_s});
    EXPECT_EQ(designer.isVisible(), !GetParam().closes);
    // ASSERT stops the test here, so the load below never runs on a missing file.
    ASSERT_EQ(QFile::exists(path), GetParam().saves);
    if (GetParam().saves) {
        EXPECT_EQ(LayoutFile::load(path).bands[0].elements[0].text, u"NOVO"_s);
    }
}

const CloseCase closeCases[] = {
    {"YesSavesAndCloses", core::Answer::Yes, true, true},
    {"NoClosesWithoutSaving", core::Answer::No, true, false},
    {"CancelStaysOpen", core::Answer::Cancel, false, false},
};

INSTANTIATE_TEST_SUITE_P(Designer, DesignerClose, ::testing::ValuesIn(closeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Designer, ClosingUnchangedOrSavedAsksNothing)
{
    QTemporaryDir folder;
    ScriptedPrompter prompter;
    LayoutDesigner designer(smallLayout(), folder.filePath(u"TCE_MV_E1.RTM"_s), prompter);
    designer.show();
    designer.selectElement(u"titulo"_s);
    typeText(designer, u"text"_s, u"NOVO"_s);
    // The save clears the modified flag, so reject closes without asking.
    designer.save();
    designer.reject();
    EXPECT_FALSE(designer.isVisible());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST(Designer, FailedSaveOnClosingKeepsTheWindowOpen)
{
    QTemporaryDir folder;
    ScriptedPrompter prompter;
    LayoutDesigner designer(smallLayout(), folder.filePath(u"falta/TCE_MV_E1.RTM"_s), prompter);
    designer.show();
    designer.selectElement(u"titulo"_s);
    typeText(designer, u"text"_s, u"NOVO"_s);
    // The default answer is Yes, so closing tries to save into the missing folder. The error
    // becomes a second message instead of an exception, and the window stays open.
    designer.reject();
    EXPECT_TRUE(designer.isVisible());
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_TRUE(prompter.messages[1].startsWith(u"Editor de Layout: Não foi possível salvar o layout.\n"_s))
        << prompter.messages[1].toStdString();
}

// The designer on a ledger layout, as the user first sees it.
TEST(Designer, ShowsALedgerLayout)
{
    ScriptedPrompter prompter;
    LayoutDesigner designer(LayoutFile::load(Fixtures + u"/ledger.json"_s), u"/nao/usado.json"_s, prompter);
    // [*] is Qt's placeholder: it shows the modified mark only while windowModified is set.
    EXPECT_EQ(designer.windowTitle(), u"Editor de Layout - Razão de Teste[*]"_s);
    designer.showNormal();
    designer.resize(1366, 740);
    designer.selectElement(u"titulo"_s);
    QApplication::processEvents();
    // Every editor of the panel gets the room it asks for.
    for (QWidget* widget : designer.findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() && widget->isVisible() && widget->parentWidget()
            && widget->parentWidget()->inherits("report::ElementPropertyPanel")) {
            EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << widget->objectName().toStdString();
        }
    }
    EXPECT_EQ(editor<QLineEdit>(designer, u"text"_s)->text(), u"RAZÃO DE TESTE"_s);
}

// The designer opens maximised, on the page's top-left corner, where the page's title
// and first columns are, not on the middle of the page.
TEST(Designer, OpensMaximisedOnTheTopLeftOfThePage)
{
    ScriptedPrompter prompter;
    LayoutDesigner designer(LayoutFile::load(Fixtures + u"/ledger.json"_s), u"/nao/usado.json"_s, prompter);
    designer.show();
    QApplication::processEvents();
    // The window has a maximize button, is maximized, and fills the screen's available area.
    EXPECT_TRUE(designer.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(designer.isMaximized());
    EXPECT_EQ(designer.frameGeometry(), designer.screen()->availableGeometry());
    QGraphicsView* view = designer.scene().views().front();
    // The page is wider than the view, so there is somewhere to scroll to.
    ASSERT_GT(view->horizontalScrollBar()->maximum(), view->horizontalScrollBar()->minimum());
    // Both scroll bars at their minimum put the page's top-left in view.
    EXPECT_EQ(view->horizontalScrollBar()->value(), view->horizontalScrollBar()->minimum());
    EXPECT_EQ(view->verticalScrollBar()->value(), view->verticalScrollBar()->minimum());
    // Scene point (0, 0), the page's corner, must fall inside the viewport.
    EXPECT_TRUE(view->viewport()->rect().contains(view->mapFromScene(QPointF(0, 0))));
}

// Dark pixels the designer draws left of a right-aligned field, for a field of
// `source` that is 12 mm wide.
int darkPixelsLeftOfField(const QString& source)
{
    ReportLayout layout;
    layout.pipeline = u"dados"_s;
    layout.bands = {
        band(BandKind::Detail, u"detalhe"_s, 6, {field(u"valor"_s, 100, 12, source, u"#,0.00"_s, HAlign::Right)})};
    ScriptedPrompter prompter;
    LayoutDesigner designer(layout, u"/nao/usado.json"_s, prompter);
    const QRectF frame = designer.scene().elementRect(u"valor"_s);
    // The strip is 60 mm wide and ends 3 scene units short of the field's left edge. It is inset
    // one unit at top and bottom, so the field's own frame stays outside and only text spilling
    // left can darken it.
    const QRectF left(frame.left() - 60 * PageView::pixelsPerMm(), frame.top() + 1, 60 * PageView::pixelsPerMm() - 3,
                      frame.height() - 2);
    QImage image(left.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Renders just that strip of the scene into the image, scaled to fill it.
    designer.scene().render(&painter, QRectF(QPointF(0, 0), left.size()), left);
    painter.end();
    int dark = 0;
    // Pixels whose gray value is below 128 count as dark, so light anti-aliasing at the edges is
    // ignored.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

// The tag of a field names where its amount comes from: a long field name in a narrow
// amount is shown whole, out of the field on the side away from its alignment, as the
// report prints a text wider than its cell; a short one stays inside.
TEST(Designer, ShowsALongFieldTagWhole)
{
    // A one-letter tag fits inside 12 mm, leaving the strip white; the long name of a
    // right-aligned field spills left and must darken well over 100 pixels.
    EXPECT_EQ(darkPixelsLeftOfField(u"X"_s), 0);
    EXPECT_GT(darkPixelsLeftOfField(u"VALOR_EMPENHADO_NO_MES_ANTERIOR"_s), 100);
}

}  // namespace

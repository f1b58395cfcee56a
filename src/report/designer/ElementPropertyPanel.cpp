/*
 * Builds a form with one row per element property, plus read-only labels for the element's name
 * and kind. Each row bundles a getter and setter on Element, a predicate for the kinds it applies
 * to, an optional check and an editor widget. showElement() copies the element into m_shown and
 * writes every row's value into its editor, enabling only the rows that apply. When the user
 * finishes with an editor, its row's commit() applies the editor value to a copy of m_shown,
 * ignores copies equal to it, runs the check and then emits edited or rejected. The panel waits
 * for the next showElement() call to refresh.
 */
#include "ElementPropertyPanel.h"

#include "ElementKinds_p.h"

#include "report/ValueFormatter.h"

#include <core/Error.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// One editing widget with the two ways to reach its value.
struct Editor {
    // value reads the widget's current value; show writes a value into the widget without
    // committing it.
    QWidget* widget = nullptr;
    std::function<QVariant()> value;
    std::function<void(const QVariant&)> show;
};

using Commit = std::function<void()>;

Editor textEditor(QWidget* parent, const Commit& commit)
{
    auto* edit = new QLineEdit(parent);
    // editingFinished comes from Return or loss of focus, never from setText, so show() never
    // triggers a commit.
    QObject::connect(edit, &QLineEdit::editingFinished, edit, commit);
    return {edit, [edit] { return QVariant(edit->text()); },
            [edit](const QVariant& v) { edit->setText(v.toString()); }};
}

// A spin box shows `decimals` places: a value it did not change keeps all of its own,
// so leaving the box never rounds a measure the user did not touch.
Editor numberEditor(QWidget* parent, const Commit& commit, double minimum, double maximum, int decimals,
                    const QString& suffix)
{
    auto* spin = new QDoubleSpinBox(parent);
    spin->setRange(minimum, maximum);
    spin->setDecimals(decimals);
    spin->setSuffix(suffix);
    spin->setKeyboardTracking(false);
    struct Shown {
        double exact = 0;    // the element's value
        double rounded = 0;  // as the box shows it
    };
    // Shared so that the reading and showing closures see the same pair for as long as the editor
    // lives.
    auto shown = std::make_shared<Shown>();
    QObject::connect(spin, &QDoubleSpinBox::editingFinished, spin, commit);
    // Example: a width of 12.345 shows as 12.35 with two decimals. If the box still holds 12.35,
    // this returns 12.345, commit finds the element unchanged and emits nothing.
    return {spin, [spin, shown] { return QVariant(spin->value() == shown->rounded ? shown->exact : spin->value()); },
            [spin, shown](const QVariant& v) {
                shown->exact = v.toDouble();
                spin->setValue(shown->exact);
                // Read back after setValue, which rounds to the box's decimals and clamps to its
                // range. A value of 1200 in a 0–1000 box therefore reads 1000 here while exact
                // keeps 1200.
                shown->rounded = spin->value();
            }};
}

Editor flagEditor(QWidget* parent, const Commit& commit)
{
    auto* box = new QCheckBox(parent);
    // clicked only comes from the user, not from setChecked in show.
    QObject::connect(box, &QCheckBox::clicked, box, commit);
    return {box, [box] { return QVariant(box->isChecked()); },
            [box](const QVariant& v) { box->setChecked(v.toBool()); }};
}

Editor alignmentEditor(QWidget* parent, const Commit& commit)
{
    auto* combo = new QComboBox(parent);
    combo->addItem(u"Esquerda"_s, static_cast<int>(HAlign::Left));
    combo->addItem(u"Centro"_s, static_cast<int>(HAlign::Center));
    combo->addItem(u"Direita"_s, static_cast<int>(HAlign::Right));
    // activated only fires on a user choice, so setCurrentIndex in show does not commit.
    QObject::connect(combo, &QComboBox::activated, combo, commit);
    // A value not in the list gives index -1, which leaves the combo with no selection.
    return {combo, [combo] { return combo->currentData(); },
            [combo](const QVariant& v) { combo->setCurrentIndex(combo->findData(v.toInt())); }};
}

QString kindCaption(ElementKind kind)
{
    static const QString captions[] = {u"Texto fixo"_s, u"Campo"_s, u"Memo"_s,      u"Total"_s,
                                       u"Variável"_s,   u"Linha"_s, u"Retângulo"_s, u"Figura"_s};
    // Indexed by the enum's integer value, so the eight captions must follow ElementKind's
    // declaration order.
    return captions[static_cast<int>(kind)];
}

}  // namespace

// One property: how to read it from an element, write it into one, whether the kind
// has it, an optional check of a new value (throws core::Error), and its editor.
struct ElementPropertyPanel::Row {
    QString key;
    QString caption;
    std::function<QVariant(const Element&)> get;
    std::function<void(Element&, const QVariant&)> set;
    std::function<bool(ElementKind)> applies;
    std::function<void(const Element&)> check;
    Editor editor;
};

ElementPropertyPanel::ElementPropertyPanel(QWidget* parent) : QWidget(parent)
{
    auto* form = new QFormLayout(this);
    m_name = new QLabel(this);
    m_kind = new QLabel(this);
    form->addRow(u"Nome"_s, m_name);
    form->addRow(u"Tipo"_s, m_kind);

    // Kind predicates: text fits Label and Memo, data fits Field, Memo and Total, and masked fits
    // Field and Total.
    const auto any = [](ElementKind) { return true; };
    const auto text = [](ElementKind k) { return k == ElementKind::Label || k == ElementKind::Memo; };
    const auto data = [](ElementKind k) {
        return k == ElementKind::Field || k == ElementKind::Memo || k == ElementKind::Total;
    };
    const auto masked = [](ElementKind k) { return k == ElementKind::Field || k == ElementKind::Total; };
    // Turns a pointer to a QString member into the getter and setter pair that row() expects.
    const auto textMember = [](QString Element::*member) {
        return std::pair{[member](const Element& e) { return QVariant(e.*member); },
                         [member](Element& e, const QVariant& v) { e.*member = v.toString(); }};
    };
    const auto measure = [](double Element::*member) {
        return std::pair{[member](const Element& e) { return QVariant(e.*member); },
                         [member](Element& e, const QVariant& v) { e.*member = v.toDouble(); }};
    };
    // makeEditor is given a commit closure bound to the new row.
    const auto row = [&](QString key, QString caption, auto access, auto applies, auto makeEditor,
                         std::function<void(const Element&)> check = {}) {
        auto r = std::make_unique<Row>(
            Row{std::move(key), std::move(caption), access.first, access.second, applies, std::move(check), {}});
        // The Row sits on the heap, so this pointer stays valid when the unique_ptr moves into
        // m_rows and the vector grows.
        Row* self = r.get();
        r->editor = makeEditor([this, self] { commit(*self); });
        // The editor's object name is the property key, so tests and callers can find it.
        r->editor.widget->setObjectName(r->key);
        form->addRow(r->caption, r->editor.widget);
        m_rows.push_back(std::move(r));
    };
    const auto lineEdit = [this](const Commit& c) { return textEditor(this, c); };
    const auto millimetres = [this](const Commit& c) { return numberEditor(this, c, 0, 1000, 2, u" mm"_s); };

    row(u"text"_s, u"Texto"_s, textMember(&Element::text), text, lineEdit);
    row(u"field"_s, u"Campo"_s, textMember(&Element::field), data, lineEdit);
    row(u"mask"_s, u"Máscara"_s, textMember(&Element::mask), masked, lineEdit,
        [](const Element& e) { ValueFormatter(e.mask, e.blankWhenZero); });
    row(u"fontSize"_s, u"Tamanho da fonte"_s,
        std::pair{[](const Element& e) { return QVariant(e.font.pointSize); },
                  [](Element& e, const QVariant& v) { e.font.pointSize = v.toDouble(); }},
        printsText, [this](const Commit& c) { return numberEditor(this, c, 4, 72, 1, u" pt"_s); });
    row(u"bold"_s, u"Negrito"_s,
        std::pair{[](const Element& e) { return QVariant(e.font.bold); },
                  [](Element& e, const QVariant& v) { e.font.bold = v.toBool(); }},
        printsText, [this](const Commit& c) { return flagEditor(this, c); });
    row(u"align"_s, u"Alinhamento"_s,
        std::pair{[](const Element& e) { return QVariant(static_cast<int>(e.align)); },
                  [](Element& e, const QVariant& v) { e.align = static_cast<HAlign>(v.toInt()); }},
        printsText, [this](const Commit& c) { return alignmentEditor(this, c); });
    row(u"x"_s, u"X"_s, measure(&Element::x), any, millimetres);
    row(u"y"_s, u"Y"_s, measure(&Element::y), any, millimetres);
    row(u"width"_s, u"Largura"_s, measure(&Element::width), any, millimetres);
    row(u"height"_s, u"Altura"_s, measure(&Element::height), any, millimetres);
    // Starts with every editor cleared and disabled until an element is shown.
    showElement(nullptr);
}

ElementPropertyPanel::~ElementPropertyPanel() = default;

void ElementPropertyPanel::showElement(const Element* element)
{
    // A copy, so the caller's pointer need not outlive this call; commit() edits copies of it.
    m_shown = element ? std::optional<Element>(*element) : std::nullopt;
    m_name->setText(element ? element->name : QString());
    m_kind->setText(element ? kindCaption(element->kind) : QString());
    for (const auto& row : m_rows) {
        const bool applies = element && row->applies(element->kind);
        // Rows that don't apply show a default Element's value instead of keeping the previous
        // element's.
        row->editor.show(applies ? row->get(*element) : row->get(Element{}));
        row->editor.widget->setEnabled(applies);
    }
}

void ElementPropertyPanel::commit(const Row& row)
{
    // Nothing to edit when no element is shown or the row is disabled for this kind.
    if (!m_shown || !row.applies(m_shown->kind))
        return;
    Element after = *m_shown;
    row.set(after, row.editor.value());
    // Leaving an editor without a change still fires its signal; this keeps such visits from
    // producing an empty command.
    if (after == *m_shown)
        return;
    try {
        if (row.check)
            row.check(after);
    } catch (const core::Error& error) {
        // The model is unchanged, so the editor goes back to the shown value.
        row.editor.show(row.get(*m_shown));
        Q_EMIT rejected(error.message());
        return;
    }
    // m_shown is not updated here; it changes only when showElement() is called again.
    Q_EMIT edited(after, row.caption);
}

}  // namespace report

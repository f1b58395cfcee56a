#pragma once

#include "report/Element.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;

namespace report {

// The properties of the selected element: name and kind (read only), text, field,
// mask, font size, bold, alignment, position and size in millimetres. Only the
// properties that matter for the element's kind are enabled. The panel never changes
// the model: when the user finishes editing a property it emits the shown element
// with the new value, and it shows the model again through showElement().
// Each editor's object name is the property's key ("text", "field", "mask", "fontSize",
// "bold", "align", "x", "y", "width", "height").
class ElementPropertyPanel : public QWidget {
    Q_OBJECT

public:
    explicit ElementPropertyPanel(QWidget* parent = nullptr);
    ~ElementPropertyPanel() override;

    // nullptr: no element selected; every editor is cleared and disabled.
    void showElement(const Element* element);

Q_SIGNALS:
    // what: the property's caption ("Texto", "Máscara"...).
    void edited(const report::Element& after, const QString& what);
    // The new value cannot be printed (a mask the formatter cannot compile); the panel
    // shows the element's value again.
    void rejected(const QString& message);

private:
    struct Row;

    void commit(const Row& row);

    std::vector<std::unique_ptr<Row>> m_rows;
    std::optional<Element> m_shown;
    QLabel* m_name = nullptr;
    QLabel* m_kind = nullptr;
};

}  // namespace report

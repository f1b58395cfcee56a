#pragma once

#include <QLabel>

namespace veror {

// A one-line label for a name that may not fit: it keeps the whole name as its text and
// tooltip and draws as much of it as its width allows, ending in "…" when cut, so that
// no letter is ever sliced and a narrow window never pushes its neighbours aside.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setName(const QString& name);
    // The text as drawn at the present width.
    QString shownText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace veror

#pragma once

#include "Page.h"

#include <QImage>
#include <QWidget>

namespace report {

// One page drawn on the screen at a zoom, as a sheet on a grey desk. The page is
// rendered once per page and zoom into an image whose resolution makes fonts and
// rules come out at the zoomed size.
class PageView : public QWidget {
public:
    explicit PageView(QWidget* parent = nullptr);

    void setPage(const Page* page, double zoom);
    // Width in device-independent pixels of a page at zoom 1.
    static double pixelsPerMm();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int Border = 12;

    const Page* m_page = nullptr;
    double m_zoom = 1.0;
    QImage m_image;
};

}  // namespace report

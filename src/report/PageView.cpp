/*
 * Renders a page into an off-screen image once per setPage call and copies that image on each
 * paint event, centred across and Border below the top.
 */
#include "PageView.h"

#include "PagePainter.h"

#include <QPainter>

namespace report {

namespace {

constexpr double ScreenDpi = 96.0;
constexpr double MmPerInch = 25.4;

}  // namespace

PageView::PageView(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Dark);
}

double PageView::pixelsPerMm()
{
    return ScreenDpi / MmPerInch;
}

void PageView::setPage(const Page* page, double zoom)
{
    m_page = page;
    m_zoom = zoom;
    m_image = QImage();
    if (m_page) {
        // Image pixels per millimetre: at zoom 1 and device ratio 2 this is 96 / 25.4 × 2 ≈ 7.56,
        // so a 210 mm wide page becomes 1587 pixels.
        const double scale = pixelsPerMm() * m_zoom * devicePixelRatioF();
        m_image = QImage(qRound(page->sizeMm.width() * scale), qRound(page->sizeMm.height() * scale),
                         QImage::Format_ARGB32_Premultiplied);
        // paintPage converts millimetres by the device's resolution, so this per-metre value makes
        // fonts and rules come out at the zoomed size.
        const int dotsPerMeter = qRound(scale * 1000.0);
        m_image.setDotsPerMeterX(dotsPerMeter);
        m_image.setDotsPerMeterY(dotsPerMeter);
        m_image.fill(Qt::white);
        QPainter painter(&m_image);
        paintPage(painter, *m_page);
        // Set only after painting, so paintPage drew in the image's real pixels; from here on,
        // sizes divide by it.
        m_image.setDevicePixelRatio(devicePixelRatioF());
    }
    resize(sizeHint());
    update();
}

QSize PageView::sizeHint() const
{
    // Without a page, only the border remains.
    const QSize page = m_image.isNull() ? QSize() : (QSizeF(m_image.size()) / m_image.devicePixelRatio()).toSize();
    return page + QSize(2 * Border, 2 * Border);
}

void PageView::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    const QSizeF sheet = QSizeF(m_image.size()) / m_image.devicePixelRatio();
    const QPointF origin((width() - sheet.width()) / 2, Border);
    // A translucent copy of the sheet, 3 pixels down and right, drawn first as its shadow.
    painter.fillRect(QRectF(origin + QPointF(3, 3), sheet), QColor(0, 0, 0, 90));
    painter.drawImage(origin, m_image);
}

}  // namespace report

#include "PagePainter.h"

#include "LineText.h"
#include "TextMeasure.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>

#include <optional>

using namespace Qt::StringLiterals;

namespace report {

namespace {

constexpr double MmPerInch = 25.4;

void drawPicture(QPainter& painter, const QString& source, const QRectF& target)
{
    if (source.endsWith(u".svg"_s, Qt::CaseInsensitive)) {
        QSvgRenderer renderer(source);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(&painter, target);
        return;
    }
    const QImage image(source);
    if (image.isNull())
        return;
    const QSizeF fitted = QSizeF(image.size()).scaled(target.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(target.topLeft(), fitted), image);
}

}  // namespace

void paintPage(QPainter& painter, const Page& page)
{
    const QPaintDevice* device = painter.device();
    const double sx = device->logicalDpiX() / MmPerInch;
    const double sy = device->logicalDpiY() / MmPerInch;
    const auto toDevice = [&](const QRectF& mm) {
        return QRectF(mm.left() * sx, mm.top() * sy, mm.width() * sx, mm.height() * sy);
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Fills first (shadings, chart bars), so that none covers a text or a rule laid out before it.
    for (const DrawItem& item : page.items)
        if (item.kind == DrawItem::Kind::Rectangle && item.fill.isValid())
            painter.fillRect(toDevice(item.rect), item.fill);
    painter.setBrush(Qt::NoBrush);
    // Building a QFont and switching to it is the costly part of a text run: skip it
    // while consecutive runs share a style, as the cells of a detail line do.
    std::optional<Font> currentFont;
    LineTextBatch texts(painter);
    for (const DrawItem& item : page.items) {
        const QRectF rect = toDevice(item.rect);
        if (item.kind != DrawItem::Kind::Text)
            texts.flush();
        switch (item.kind) {
        case DrawItem::Kind::Text:
            painter.setPen(Qt::black);
            if (currentFont != item.font) {
                painter.setFont(TextMeasure::qfont(item.font));
                currentFont = item.font;
            }
            // The layout has already made room for the whole text (fitText); a device whose
            // metrics differ a hair from the reference ones must not cut a digit off either:
            // LineTextBatch never clips.
            texts.add(item.font, rect, item.align, item.text);
            break;
        case DrawItem::Kind::Line:
            painter.setPen(QPen(Qt::black, item.penWidth * sx, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(rect.topLeft(), rect.bottomRight());
            break;
        case DrawItem::Kind::Rectangle:
            if (item.penWidth <= 0)
                break;
            painter.setPen(QPen(Qt::black, item.penWidth * sx, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.drawRect(rect);
            break;
        case DrawItem::Kind::Picture: drawPicture(painter, item.text, rect); break;
        }
    }
    texts.flush();
    painter.restore();
}

QPageLayout pageLayoutFor(const Page& page)
{
    const double shortSide = std::min(page.sizeMm.width(), page.sizeMm.height());
    const double longSide = std::max(page.sizeMm.width(), page.sizeMm.height());
    const auto orientation =
        page.sizeMm.width() > page.sizeMm.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(QPageSize(QSizeF(shortSide, longSide), QPageSize::Millimeter), orientation, QMarginsF());
}

}  // namespace report

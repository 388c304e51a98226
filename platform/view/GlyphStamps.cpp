/*
 * Paints small glyphs from images made once and kept, and fills the outlines of large ones
 * directly. The images are found by the glyph's address among other things, so a glyph must stay
 * where it is while this object is in use.
 */
#include "platform/view/GlyphStamps.h"

namespace {

constexpr double kLargestStamp = 48;  // pixels
constexpr int kPlacesInPixel = 3;     // along x, to keep the spacing of small letters even

// Its offset is where its corner lies from the origin.
QImage MakeStamp(const QPainterPath& outline, const QColor& color, double pixelRatio) {
    const QRect box = outline.controlPointRect().toAlignedRect();
    QImage stamp(box.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    // A blank character has an empty box and so a null image, on which no painter could start.
    if (stamp.isNull())
        return stamp;
    stamp.setDevicePixelRatio(pixelRatio);
    stamp.setOffset(box.topLeft());
    stamp.fill(Qt::transparent);
    QPainter painter(&stamp);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-box.topLeft());
    painter.fillPath(outline, color);
    return stamp;
}

}  // namespace

void GlyphStamps::Paint(const Glyph& glyph, const QTransform& cell, const QPointF& origin, const QColor& color) {
    const QSizeF size = cell.mapRect(QRectF(0, 0, 1, 1)).size();
    if (!(std::max(size.width(), size.height()) <= kLargestStamp)) {
        m_device.fillPath(cell.map(glyph.outline).translated(origin), color);
        return;
    }
    const QPointF pixel(std::floor(origin.x()), std::round(origin.y()));
    // An x of 10.7 gives pixel 10 and place 2, from 0.7 * 3 = 2.1 cut to a whole number. Only y is
    // rounded.
    const int place = static_cast<int>((origin.x() - pixel.x()) * kPlacesInPixel);
    const auto [entry, isNew] =
        m_stamps.try_emplace(Key(&glyph, color.rgb(), cell.m11(), cell.m12(), cell.m21(), cell.m22(), place));
    if (isNew) {
        // The outline is drawn at the middle of its third of a pixel: place 2 lies at 2.5 / 3 =
        // 0.83.
        const QPainterPath outline = cell.map(glyph.outline).translated((place + 0.5) / kPlacesInPixel, 0);
        entry->second = MakeStamp(outline, color, m_device.device()->devicePixelRatio());
    }
    m_device.drawImage(pixel + entry->second.offset(), entry->second);
}

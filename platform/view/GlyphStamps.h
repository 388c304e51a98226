#pragma once

#include <QImage>
#include <QPainter>
#include <map>

#include "platform/view/DrawingFont.h"

// Paints glyphs. Filling an outline is slow, and a plan repeats few characters in few sizes, so a small glyph is
// filled once into a picture and then stamped.
class GlyphStamps {
public:
    explicit GlyphStamps(QPainter& device) : m_device(device) {}

    // `cell` turns the glyph into pixels, around the origin.
    void Paint(const Glyph& glyph, const QTransform& cell, const QPointF& origin, const QColor& color);

private:
    // The glyph, its colour, the cell's four factors and the origin's place within a pixel.
    using Key = std::tuple<const Glyph*, QRgb, float, float, float, float, int>;

    QPainter& m_device;
    std::map<Key, QImage> m_stamps;
};

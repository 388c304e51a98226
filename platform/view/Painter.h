#pragma once

#include <QPainter>

#include "platform/drawing/AcGiWorldDraw.h"
#include "platform/view/GlyphStamps.h"
#include "platform/view/Viewport.h"

// Paints entities, of the database or of none, through a viewport. Use one for one picture: thin lines are collected,
// and the last of them reach the device when it is destroyed. So do the dots that stand for entities smaller than a
// pixel: they come last, over everything else, one colour after another in a fixed order, so that any part of the
// picture comes out the same whichever entities were painted with it.
class Painter : public AcGiWorldDraw {
public:
    enum class Look { Normal, Highlighted };

    // `placement` moves everything that is painted, as in a drag.
    Painter(QPainter& device, const Viewport& viewport, const AcDbDatabase& database, Look look = Look::Normal,
            const AcGeMatrix3d& placement = {});
    ~Painter() override;

    // What can be seen of the database's model space.
    void ModelSpace(const AcDbObjectIdSet& hidden = {});
    // The entities that ModelSpace paints, in its order, and erased ones among them. Where the model space's own list
    // serves, that one is given, which lasts while the drawing does not change; otherwise the list is made in `made`.
    static const AcDbObjectIdArray& ModelSpaceIds(const AcDbDatabase& database, const Viewport& viewport,
                                                  const AcDbObjectIdSet& hidden, AcDbObjectIdArray& made);
    void Entities(const AcDbObjectIdArray& ids);

    // What is smaller than this many pixels becomes a dot.
    static constexpr double kDotSize = 1.5;
    // Dots by colour.
    using Dots = std::vector<std::pair<QRgb, std::vector<QPoint>>>;
    // The dots set so far, which this painter then leaves to another; and dots that another has set, to be painted
    // with this painter's own.
    Dots TakeDots();
    void AddDots(const Dots& dots);

private:
    void OnCurve(std::span<const CurveSegment> segments, double width) override;
    void OnFill(std::span<const AcGePoint3dArray> outlines) override;
    void OnText(const TextRun& run) override;
    void OnPoint(const AcGePoint3d& position) override;
    bool OnEntity(const AcDbEntity& entity) override;
    bool OnKeptEntity(const AcDbExtents& box) override;
    bool PaintedAsDot(const AcDbExtents& box);

    QPointF ToPixel(const AcGePoint3d& point) const;
    QPolygonF ToPixels(std::span<const AcGePoint3d> points) const;
    void Trace(const CurveSegment& segment);
    void StrokeTrace(double pixelsWide);
    QList<qreal> DashPattern(double pixelsWide) const;
    void PaintGlyphs(const TextRun& run);
    bool IsWorthShaping(const AcDbExtents& pixelBox);

    void SelectColor();
    // A solid pen with flat ends, as wide as this or thin for 0.
    const QPen& LinePen(double pixelsWide);
    void AddLine(const QPointF& from, const QPointF& to, double pixelsWide = 0);
    void AddDot(const QPointF& at);
    void Flush();
    void FlushDots();

    QPainter& m_device;
    const Viewport m_viewport;
    const AcDbDatabase& m_drawing;
    const Look m_look;
    const AcGeMatrix3d m_toPixels;
    const AcDbExtents m_screen;
    const bool m_inPlace;  // nothing is moved
    const bool m_isPlan;
    GlyphStamps m_stamps;
    std::pair<int, int> m_colorKey{-1, -1};  // index and true colour
    QColor m_color;
    // Pens of the colours and widths met so far: making one takes longer than painting a dot.
    std::vector<std::tuple<QRgb, double, QPen>> m_pens;
    // The device's pen, when it is one of those.
    bool m_penSet = false;
    QRgb m_penRgb = 0;
    double m_penWide = 0;
    std::vector<QPointF> m_trace;
    std::vector<QLineF> m_lines;  // all of the present colour and as wide as this
    double m_linesWide = 0;
    Dots m_dots;
    std::vector<QPoint>* m_colorDots = nullptr;  // of the present colour
};

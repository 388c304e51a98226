/*
 * Receives curves, fills, texts and points in world coordinates and paints them as pixels. Lines
 * of one colour and width gather in a batch, which is flushed before the colour or width changes
 * and before anything is painted directly, so that later shapes still cover earlier ones. Shapes
 * too small to make out become dots, gathered by colour and painted last by the destructor.
 */
#include "platform/view/Painter.h"

#include "platform/drawing/AcDbDatabase.h"
#include "platform/view/Colors.h"

namespace {

// All in pixels.
constexpr double kThinLine = 1.2;
constexpr double kHighlightWidth = 2;
constexpr double kChordError = 0.2;
constexpr double kShortestPattern = 5;
constexpr double kLongestDash = 1e5;
constexpr double kSmallestLegibleText = 3;
constexpr double kPointMark = 1.5;

constexpr double kMostArcSteps = 4096;
constexpr double kMaskMargin = 0.2;  // of the text height
constexpr double kUnderlineDrop = 0.2;

AcDbExtents BoxOf(std::span<const QPointF> pixels) {
    AcDbExtents box;
    for (const QPointF& pixel : pixels)
        box.addPoint({pixel.x(), pixel.y()});
    return box;
}

// The last stretch of a trace, from its end backwards.
QPolygonF TailOf(std::span<const QPointF> trace, double length) {
    // The trace must not be empty. For points at 0, 10 and 14 and a length of 6, the tail runs
    // from 14 over 10 to 8, as 2 of the length remain after the first step.
    QPolygonF tail{trace.back()};
    for (size_t i = trace.size() - 1; i > 0 && length > 0; --i) {
        const QLineF step(trace[i], trace[i - 1]);
        tail << (step.length() > length ? step.pointAt(length / step.length()) : step.p2());
        length -= step.length();
    }
    return tail;
}

}  // namespace

// The viewport is copied, but the device and the database are kept by reference and must outlive
// the painter. The screen box reaches one pixel past each edge: -1 to 161 for a width of 160.
Painter::Painter(QPainter& device, const Viewport& viewport, const AcDbDatabase& database, Look look,
                 const AcGeMatrix3d& placement)
    : AcGiWorldDraw(database, Scope::Shown, placement),
      m_device(device),
      m_viewport(viewport),
      m_drawing(database),
      m_look(look),
      m_toPixels(viewport.WorldToPixels()),
      m_screen({-1, -1}, {viewport.width + 1.0, viewport.height + 1.0}),
      m_inPlace(placement == AcGeMatrix3d()),
      m_isPlan(viewport.IsPlan()),
      m_stamps(device) {
    m_device.save();
    m_device.setRenderHint(QPainter::Antialiasing);
    m_device.setBrush(Qt::NoBrush);
}

// The lines go first because Flush takes its pen from m_color, which FlushDots overwrites.
// Restoring the device comes last and undoes the pen, brush and hints set here.
Painter::~Painter() {
    Flush();
    FlushDots();
    m_device.restore();
}

void Painter::ModelSpace(const AcDbObjectIdSet& hidden) {
    AcDbObjectIdArray made;
    Entities(ModelSpaceIds(m_drawing, m_viewport, hidden, made));
}

// A plan that shows only part of the drawing asks the database for what lies in the visible box;
// any other view takes the whole model space. That list is copied only when hidden ids must be
// taken out of it. The result may refer to `made`, which must then live as long as the result is
// used.
const AcDbObjectIdArray& Painter::ModelSpaceIds(const AcDbDatabase& database, const Viewport& viewport,
                                                const AcDbObjectIdSet& hidden, AcDbObjectIdArray& made) {
    const AcDbExtents visible = viewport.VisibleBox();
    const auto* modelSpace = Peek<AcDbBlockTableRecord>(database.modelSpaceId());
    if (viewport.IsPlan() && !visible.contains2d(database.extents()))
        made = database.entitiesInBox(visible);
    else if (hidden.empty())
        return modelSpace->entityIdsWithErased();
    else
        made = modelSpace->entityIdsWithErased();
    if (!hidden.empty())
        std::erase_if(made, [&](AcDbObjectId id) { return hidden.contains(id); });
    return made;
}

void Painter::Entities(const AcDbObjectIdArray& ids) {
    for (const AcDbObjectId id : ids)
        entity(id);
}

void Painter::OnCurve(std::span<const CurveSegment> segments, double width) {
    SelectColor();
    const double pixelsWide = std::max(width / m_viewport.pixelSize, m_look == Look::Highlighted ? kHighlightWidth : 0);
    const AcGePoint3d* lastEnd = nullptr;
    for (const CurveSegment& segment : segments) {
        // A segment that does not start where the last one ended begins a new trace. Equal3d is
        // asked only when the two points are not exactly equal.
        if (!lastEnd || (*lastEnd != segment.start && !lastEnd->Equal3d(segment.start))) {
            StrokeTrace(pixelsWide);
            m_trace.push_back(ToPixel(segment.start));
        }
        Trace(segment);
        lastEnd = &segment.end;
    }
    StrokeTrace(pixelsWide);
}

void Painter::OnFill(std::span<const AcGePoint3dArray> outlines) {
    SelectColor();
    AcDbExtents box;
    for (const AcGePoint3dArray& outline : outlines) {
        for (const AcGePoint3d& point : outline)
            box.addPoint(m_toPixels * point);
    }
    if (!IsWorthShaping(box))
        return;
    // All outlines go into one path, whose default odd-even rule leaves a hole where one outline
    // lies inside another.
    QPainterPath area;
    for (const AcGePoint3dArray& outline : outlines) {
        area.addPolygon(ToPixels(outline));
        area.closeSubpath();
    }
    Flush();
    m_device.fillPath(area, m_color);
}

void Painter::OnText(const TextRun& run) {
    SelectColor();
    const AcGeVector3d along = run.advance * run.width;
    // Text less than 3 pixels high is replaced by a line along its middle, as long as the text.
    if ((m_toPixels * run.up).inPlan().length() < kSmallestLegibleText) {
        const AcGePoint3d middle = run.origin + run.up / 2;
        AddLine(ToPixel(middle), ToPixel(middle + along));
        return;
    }

    // The frame is the text box with a margin on each side. For a height of 10 the origin drops by
    // 2 and the height becomes 14, which leaves 2 above as well. It serves both the visibility
    // test and the mask.
    TextRun padded = run;
    padded.origin -= (run.advance + run.up) * kMaskMargin;
    padded.up *= 1 + 2 * kMaskMargin;
    padded.width += 2 * kMaskMargin;
    const QPolygonF frame = ToPixels(padded.Box());
    if (!IsWorthShaping(BoxOf(frame)))
        return;
    // Earlier lines must reach the device before the mask and the glyphs, or they would be painted
    // over them.
    Flush();
    if (run.masked) {
        QPainterPath mask;
        mask.addPolygon(frame);
        m_device.fillPath(mask, QColor(kBackgroundRgb));
    }
    PaintGlyphs(run);
    if (run.underlined) {
        const AcGePoint3d start = run.origin - run.up * kUnderlineDrop;
        AddLine(ToPixel(start), ToPixel(start + along));
    }
}

void Painter::OnPoint(const AcGePoint3d& position) {
    SelectColor();
    const QPointF at = ToPixel(position);
    // The mark is a cross 3 pixels wide and high at any zoom.
    for (const QPointF& arm : {QPointF(kPointMark, 0), QPointF(0, kPointMark)})
        AddLine(at - arm, at + arm);
}

bool Painter::OnEntity(const AcDbEntity& entity) {
    return !PaintedAsDot(m_drawing.extentsOf(entity.objectId()));
}

// The answer is the reverse of OnEntity's: true here means that a dot has taken the entity's
// place.
bool Painter::OnKeptEntity(const AcDbExtents& box) {
    return PaintedAsDot(box);
}

// An entity of the drawing that is smaller than a dot is a dot, in the colour of the entity itself. One on a layer that
// is off is painted part by part, since only its parts on other layers show.
bool Painter::PaintedAsDot(const AcDbExtents& box) {
    // The box is tested where the database has it, so nothing may be moved by a placement. Two
    // corners bound the pixels only in a plan; in a tilted view other corners could reach further.
    if (!m_inPlace || !m_isPlan || !box.isValid() || layerOff())
        return false;
    AcDbExtents pixels;
    pixels.addPoint(m_toPixels * box.minPoint());
    pixels.addPoint(m_toPixels * box.maxPoint());
    if (const AcGeVector3d size = pixels.size(); size.x >= kDotSize || size.y >= kDotSize)
        return false;
    // The dot takes m_color, so the colour must be selected first. An entity off the screen gets
    // no dot but still counts as done.
    SelectColor();
    if (m_screen.meets2d(pixels))
        AddDot({pixels.center().x, pixels.center().y});
    return true;
}

QPointF Painter::ToPixel(const AcGePoint3d& point) const {
    const AcGePoint3d pixel = m_toPixels * point;
    return {pixel.x, pixel.y};
}

QPolygonF Painter::ToPixels(std::span<const AcGePoint3d> points) const {
    QPolygonF pixels;
    for (const AcGePoint3d& point : points)
        pixels << ToPixel(point);
    return pixels;
}

void Painter::Trace(const CurveSegment& segment) {
    if (const double radius = segment.IsArc() ? segment.Radius() / m_viewport.pixelSize : 0; radius > kDotSize / 2) {
        // A chord over the angle a strays from its arc by about radius * a² / 8, which this keeps
        // within kChordError. A quarter circle of radius 100 pixels needs 1.571 * 7.91 = 12.4, so
        // 13 steps. The loop adds the 12 points between, and the end is added below.
        const double steps =
            std::min(kMostArcSteps, std::ceil(std::abs(segment.sweep) * std::sqrt(radius / (8 * kChordError))));
        for (int step = 1; step < steps; ++step)
            m_trace.push_back(ToPixel(segment.PointAt(step / steps)));
    }
    m_trace.push_back(ToPixel(segment.end));
}

// Paints the collected points as one line and empties the trace, even when nothing is painted.
// Thin solid lines and single wide pieces join the batch; dashed lines and wide bends need a
// stroke of their own, since dashes and corners must run on across the points.
void Painter::StrokeTrace(double pixelsWide) {
    if (IsWorthShaping(BoxOf(m_trace).expandedBy(pixelsWide / 2))) {
        const bool isThin = pixelsWide < kThinLine;
        const QList<qreal> dashes = DashPattern(isThin ? 1 : pixelsWide);
        if (isThin && dashes.isEmpty()) {
            for (size_t i = 1; i < m_trace.size(); ++i)
                AddLine(m_trace[i - 1], m_trace[i]);
        } else if (dashes.isEmpty() && m_trace.size() == 2) {
            // A straight piece of a wide pen is drawn with others like it, which is much faster than a stroke each.
            if (m_trace[0] != m_trace[1])
                AddLine(m_trace[0], m_trace[1], pixelsWide);
        } else {
            Flush();
            QPen pen(m_color, isThin ? 0 : pixelsWide, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
            pen.setDashPattern(dashes);
            m_device.setPen(pen);
            // The device now holds a pen that Flush did not choose, so Flush must set its own next
            // time.
            m_penSet = false;
            // A closed wide line is drawn as a polygon without its repeated last point, so that
            // the closing corner is mitred like the others. The empty brush set in the constructor
            // keeps it unfilled.
            if (const int count = std::ssize(m_trace); !isThin && count > 2 && m_trace.front() == m_trace.back())
                m_device.drawPolygon(m_trace.data(), count - 1);
            else
                m_device.drawPolyline(m_trace.data(), count);
            // A line that ended in a gap would look detached from what it joins.
            if (!dashes.isEmpty()) {
                pen.setStyle(Qt::SolidLine);
                m_device.setPen(pen);
                m_device.drawPolyline(TailOf(m_trace, dashes.front() * (isThin ? 1 : pixelsWide) / 2));
            }
        }
    }
    m_trace.clear();
}

// Alternating dashes and gaps in pen widths; none for a pattern too fine to be seen.
QList<qreal> Painter::DashPattern(double pixelsWide) const {
    if (!traits().linetype)
        return {};
    const double scale = traits().linetypeScale / m_viewport.pixelSize;
    QList<qreal> pattern;
    double total = 0;
    for (const double element : traits().linetype->dashes()) {
        const double length = std::min(std::abs(element) * scale, kLongestDash);
        total += length;
        // Qt reads the pattern as dash, gap, dash, gap. Where two dashes or two gaps meet, a zero
        // goes between: 5, 5, -3 becomes 5, 0, 5, 3 at one pixel a unit and a pen of width 1.
        if (const bool gapIsDue = pattern.size() % 2 == 1; gapIsDue != (element < 0))
            pattern << 0;
        // Even an element of length 0 gets one pixel, so that it can be seen.
        pattern << std::max(length, 1.0) / pixelsWide;
    }
    if (pattern.size() % 2 == 1)
        pattern << 0;
    // The total is in pixels. A repeat shorter than 5 pixels yields no pattern, and the line is
    // painted solid.
    return total >= kShortestPattern ? pattern : QList<qreal>();
}

void Painter::PaintGlyphs(const TextRun& run) {
    const AcGeVector3d right = m_toPixels * run.advance;
    const AcGeVector3d up = m_toPixels * run.up;
    // The cell has no translation, so it is the same for each glyph of the run and their stamps
    // can be shared. Only the origin moves on, by each glyph's advance.
    const QTransform cell(right.x, right.y, up.x, up.y, 0, 0);
    QPointF origin = ToPixel(run.origin);
    ForEachGlyph(run.text, [&](const Glyph& glyph) {
        m_stamps.Paint(glyph, cell, origin, m_color);
        origin += cell.map(QPointF(glyph.advance, 0));
    });
}

// False for what is off the screen, and for what is so small that a dot has been set in its place.
bool Painter::IsWorthShaping(const AcDbExtents& pixelBox) {
    if (!m_screen.meets2d(pixelBox))
        return false;
    if (const AcGeVector3d size = pixelBox.size(); size.x >= kDotSize || size.y >= kDotSize)
        return true;
    // Since the dot takes the present colour, callers select the colour before they ask, and ask
    // once for a shape.
    AddDot({pixelBox.center().x, pixelBox.center().y});
    return false;
}

void Painter::SelectColor() {
    const std::pair key(traits().colorIndex, traits().trueColor);
    if (key == m_colorKey)
        return;
    // The waiting lines belong to the old colour and must go out before m_color changes.
    Flush();
    m_colorKey = key;
    m_colorDots = nullptr;
    const int rgb = traits().trueColor != kNoTrueColor ? traits().trueColor : RgbOfColorIndex(traits().colorIndex);
    m_color = QColor(m_look == Look::Highlighted ? kHighlightRgb : LegibleOnBackground(rgb));
}

void Painter::AddLine(const QPointF& from, const QPointF& to, double pixelsWide) {
    // One sum tests all four numbers, as an infinite or undefined one makes the sum so too.
    if (!qIsFinite(from.x() + from.y() + to.x() + to.y()))
        return;
    if (pixelsWide != m_linesWide) {
        // Flush reads m_linesWide, so the waiting lines must leave before it changes.
        Flush();
        m_linesWide = pixelsWide;
    }
    m_lines.emplace_back(from, to);
}

void Painter::AddDot(const QPointF& at) {
    if (!m_colorDots) {
        const QRgb rgb = m_color.rgba();
        const auto known = std::ranges::find(m_dots, rgb, &Dots::value_type::first);
        // Dots are looked up by the painted colour, so different indexes that look the same share
        // one list.
        m_colorDots = &(known != m_dots.end() ? *known : m_dots.emplace_back(rgb, std::vector<QPoint>())).second;
    }
    // Only a repeat of the latest dot is dropped.
    if (const QPoint dot = at.toPoint(); m_colorDots->empty() || m_colorDots->back() != dot)
        m_colorDots->push_back(dot);
}

Painter::Dots Painter::TakeDots() {
    m_colorDots = nullptr;
    return std::exchange(m_dots, {});
}

void Painter::AddDots(const Dots& dots) {
    for (const auto& [rgb, points] : dots) {
        if (points.empty())
            continue;
        // Adding a colour may move the lists in memory, so the pointer to the present one is given
        // up and looked up again by AddDot.
        m_colorDots = nullptr;
        const auto known = std::ranges::find(m_dots, rgb, &Dots::value_type::first);
        std::vector<QPoint>& mine =
            known != m_dots.end() ? known->second : m_dots.emplace_back(rgb, std::vector<QPoint>()).second;
        mine.insert(mine.end(), points.begin(), points.end());
    }
}

void Painter::FlushDots() {
    // Sorting by colour makes the result independent of the order in which the colours were met.
    std::ranges::sort(m_dots, {}, &Dots::value_type::first);
    for (const auto& [rgb, dots] : m_dots) {
        m_color = QColor::fromRgba(rgb);
        m_device.setPen(LinePen(0));
        m_device.drawPoints(dots.data(), static_cast<int>(dots.size()));
    }
    m_dots.clear();
    m_colorDots = nullptr;
    m_penSet = false;
}

void Painter::Flush() {
    if (m_lines.empty())
        return;
    if (const QRgb rgb = m_color.rgba(); !m_penSet || m_penRgb != rgb || m_penWide != m_linesWide) {
        m_device.setPen(LinePen(m_linesWide));
        m_penSet = true;
        m_penRgb = rgb;
        m_penWide = m_linesWide;
    }
    m_device.drawLines(m_lines.data(), static_cast<int>(m_lines.size()));
    m_lines.clear();
}

// The reference points into m_pens, where a later call may move it, so it must be used at once.
const QPen& Painter::LinePen(double pixelsWide) {
    const QRgb rgb = m_color.rgba();
    for (const auto& [known, wide, pen] : m_pens) {
        if (known == rgb && wide == pixelsWide)
            return pen;
    }
    // A thin pen keeps the square ends that give a line its last pixel.
    const QPen pen = pixelsWide == 0 ? QPen(m_color, 0) : QPen(m_color, pixelsWide, Qt::SolidLine, Qt::FlatCap);
    return std::get<QPen>(m_pens.emplace_back(rgb, pixelsWide, pen));
}

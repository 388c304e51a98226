/*
 * Paints one frame of the editor: the kept picture of the drawing first, then blinking entities,
 * the preview and the marks, which are drawn anew on each call. Changes to the drawing just set a
 * flag, which the next paint or timer slice acts upon. m_plain holds the drawing alone and
 * m_withSelection the same with the highlighted entities; both belong to m_viewport, which lags
 * behind the screen's view while m_coming is being painted. PaintOnward puts the finished picture
 * in their place and asks for another paint.
 */
#include "platform/ui/ScreenPainter.h"

#include <QPainterPath>

#include "platform/editor/Selection.h"
#include "platform/editor/SystemVariables.h"
#include "platform/view/Colors.h"
#include "platform/view/Painter.h"
#include "platform/view/Picture.h"

namespace {

constexpr QColor kCursorColor(0xe6, 0xe6, 0xe6);
constexpr QColor kRubberBandColor(0xe0, 0xa8, 0x40);
constexpr QColor kSnapColor(0x30, 0xd8, 0x60);
constexpr QColor kGripColor(0x1e, 0x78, 0xff);
// The fourth number is the opacity: 0x40 is 64 of 255, about a quarter, so the drawing shows
// through the area.
constexpr QColor kWindowFill(0x30, 0x70, 0xe0, 0x40);
constexpr QColor kCrossingFill(0x40, 0xc0, 0x60, 0x40);
constexpr QColor kAxisColor(0x9a, 0xa4, 0xb0);

// In pixels.
constexpr double kCrosshairArm = 48;
constexpr double kGripSize = 8;
constexpr double kSnapMarkRadius = 6;
constexpr double kAxisInset = 28;
constexpr double kAxisLength = 44;
constexpr double kAxisLetterSize = 18;

QRectF SquareAround(const QPointF& center, double side) {
    return {center.x() - side / 2, center.y() - side / 2, side, side};
}

// The usual mark of each kind of snap, around the origin and of radius 1.
QPainterPath SnapMark(SnapPoint::Kind kind) {
    // Pixel rows count downwards, so y = -1 is the upper edge.
    const QPointF topLeft(-1, -1), topRight(1, -1), bottomLeft(-1, 1), bottomRight(1, 1);
    QPainterPath mark;
    const auto add = [&](const QList<QPointF>& corners) { mark.addPolygon(corners); };
    // A node gets its cross below in addition to this circle; a center has the circle alone.
    if (kind == SnapPoint::kCenter || kind == SnapPoint::kNode)
        mark.addEllipse(QPointF(), 1, 1);
    switch (kind) {
        case SnapPoint::kCenter: break;
        // The first corner is repeated at the end, as a polygon added to a path is not closed by
        // itself.
        case SnapPoint::kMiddle: add({bottomLeft, {0, -1}, bottomRight, bottomLeft}); break;
        case SnapPoint::kNode:
        case SnapPoint::kIntersection:
            add({topLeft, bottomRight});
            add({topRight, bottomLeft});
            break;
        case SnapPoint::kPerpendicular:
            add({topLeft, bottomLeft, bottomRight});
            add({{-1, 0}, {0, 0}, {0, 1}});
            break;
        case SnapPoint::kNearest: add({topLeft, topRight, bottomLeft, bottomRight, topLeft}); break;
        default: mark.addRect({topLeft, bottomRight});
    }
    return mark;
}

// What lies over the drawing and is no entity.
class Marks {
public:
    // The viewport is kept by reference and must outlive the marks; the matrix is worked out once
    // for all points.
    Marks(QPainter& device, const Viewport& viewport)
        : m_device(device), m_viewport(viewport), m_toPixels(viewport.WorldToPixels()) {}

    void Vectors(const std::vector<TemporaryVector>& vectors) {
        for (const TemporaryVector& vector : vectors) {
            const QColor color(LegibleOnBackground(RgbOfColorIndex(vector.colorIndex)));
            // A pen of width 0 draws lines one pixel wide whatever the transform.
            m_device.setPen(QPen(color, 0, vector.highlighted ? Qt::DashLine : Qt::SolidLine));
            m_device.drawLine(ToPixel(vector.from), ToPixel(vector.to));
        }
    }

    void Grips(const AcGePoint3dArray& grips) {
        for (const AcGePoint3d& grip : grips)
            m_device.fillRect(SquareAround(ToPixel(grip), kGripSize), kGripColor);
    }

    void Prompt(const PromptDisplay& prompt, const AcGePoint3d& cursor) {
        if (prompt.rubberBandBase) {
            m_device.setPen(QPen(kRubberBandColor, 0, Qt::DashLine));
            m_device.drawLine(ToPixel(*prompt.rubberBandBase), ToPixel(cursor));
        }
        if (const auto& selection = prompt.selectionBox) {
            // World y grows upwards and pixel y downwards, so in plan the box's minimum lands
            // below its maximum and the raw rectangle has a negative height.
            const QRectF area =
                QRectF(ToPixel(selection->box.minPoint()), ToPixel(selection->box.maxPoint())).normalized();
            m_device.fillRect(area, selection->crossing ? kCrossingFill : kWindowFill);
            m_device.setPen(QPen(kCursorColor, 0, selection->crossing ? Qt::DashLine : Qt::SolidLine));
            m_device.drawRect(area);
        }
        if (prompt.snap) {
            const QPointF at = ToPixel(prompt.snap->point);
            // Scales the mark by 6 and moves it to the snap: with the snap at (100, 50), corner
            // (1, -1) comes to (106, 44). The path is mapped and not the painter, so the pen stays
            // 2 pixels wide.
            const QTransform placement(kSnapMarkRadius, 0, 0, kSnapMarkRadius, at.x(), at.y());
            m_device.strokePath(placement.map(SnapMark(prompt.snap->kind)), QPen(kSnapColor, 2));
        }
    }

    void UcsAxes() {
        const QPointF corner(kAxisInset, m_viewport.height - kAxisInset);
        m_device.setPen(QPen(kAxisColor, 0));
        for (const auto& [letter, axis] :
             {std::pair("X", AcGeVector3d::kXAxis), std::pair("Y", AcGeVector3d::kYAxis)}) {
            const QPointF along = Direction(axis);
            m_device.drawLine(corner, corner + along * kAxisLength);
            // The letter's square begins where the axis ends: its center is 44 + 18 / 2 = 53
            // pixels from the corner.
            const QPointF beyond = corner + along * (kAxisLength + kAxisLetterSize / 2);
            m_device.drawText(SquareAround(beyond, kAxisLetterSize), Qt::AlignCenter, letter);
        }
    }

    void Cursor(const QPointF& at, CursorShape shape) {
        m_device.setPen(QPen(kCursorColor, 0));
        // The crosshair shape has no square, the pick box has nothing else, and any other shape
        // gets both. The size comes in world units: 5 units at 0.5 per pixel make 10 pixels.
        if (shape != CursorShape::Crosshair)
            m_device.drawRect(SquareAround(at, GetPickBoxWcsSize() / m_viewport.pixelSize));
        if (shape == CursorShape::PickBox)
            return;
        for (const AcGeVector3d& axis : {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis})
            m_device.drawLine(at - Direction(axis) * kCrosshairArm, at + Direction(axis) * kCrosshairArm);
    }

private:
    QPointF ToPixel(const AcGePoint3d& point) const {
        const AcGePoint3d pixel = m_toPixels * point;
        return {pixel.x, pixel.y};
    }

    // The direction of a UCS axis on the screen, seen in plan: z is dropped and y turned over, as
    // pixel rows count downwards.
    static QPointF Direction(const AcGeVector3d& ucsAxis) {
        const AcGeVector3d world = UcsToWcs(ucsAxis);
        return {world.x, -world.y};
    }

    QPainter& m_device;
    const Viewport& m_viewport;
    const AcGeMatrix3d m_toPixels;
};

}  // namespace

ScreenPainter::ScreenPainter(AcDbDatabase& drawing, std::function<void()> onNewPicture)
    : m_drawing(drawing), m_onNewPicture(std::move(onNewPicture)) {
    // The drawing is given the address of this object, so it must outlive the painter, whose
    // destructor signs off again.
    m_drawing.addReactor(this);
    m_slices.callOnTimeout([this] { PaintOnward(); });
}

ScreenPainter::~ScreenPainter() {
    m_drawing.removeReactor(this);
}

void ScreenPainter::Paint(QPainter& device, const Screen& screen, const std::optional<QPointF>& pointer, bool blinkOn) {
    // Must come first: it decides whether m_coming is set, and so which of the two ways below is
    // taken.
    RefreshPictures(screen, device.device()->devicePixelRatio());
    if (m_coming) {
        device.fillRect(QRect(0, 0, screen.view.width, screen.view.height), QColor(kBackgroundRgb));
        device.save();
        device.setTransform(FromShownPicture());
        device.drawImage(0, 0, m_withSelection);
        device.restore();
    } else {
        device.drawImage(0, 0, m_withSelection);
    }
    const Viewport& view = screen.view;
    if (blinkOn)
        Painter(device, view, m_drawing, Painter::Look::Highlighted).Entities(screen.blinking);
    {
        Painter preview(device, view, m_drawing, Painter::Look::Normal, screen.prompt.previewTransform);
        for (const AcDbEntity* entity : screen.prompt.preview)
            preview.entity(*entity);
    }

    // Drawn last, so that no entity covers the marks, and the cursor lies over them all.
    Marks marks(device, view);
    marks.UcsAxes();
    marks.Vectors(screen.vectors);
    marks.Grips(screen.grips);
    marks.Prompt(screen.prompt, screen.cursor);
    if (pointer)
        marks.Cursor(*pointer, screen.prompt.cursorShape);
}

void ScreenPainter::RefreshPictures(const Screen& screen, double pixelRatio) {
    const Viewport& viewport = screen.view;
    // True if the kept picture still has the right content and size, and can at worst stand in for
    // another view. Both views must be plan, since a flat transform cannot turn one viewing
    // direction into another.
    const bool onlyMoved = !m_stale && !m_plain.isNull() && screen.hidden == m_hidden &&
                           pixelRatio == m_plain.devicePixelRatio() && viewport.width == m_viewport.width &&
                           viewport.height == m_viewport.height && viewport.IsPlan() && m_viewport.IsPlan();
    if (!onlyMoved) {
        // A picture under way shows the old content or size, so it is dropped before the new one
        // is painted in one go.
        m_coming.reset();
        m_slices.stop();
        m_viewport = viewport;
        m_hidden = screen.hidden;
        m_plain = RenderDrawing(m_drawing, m_viewport, m_hidden, pixelRatio);
        m_stale = false;
        return ShowSelection(screen.highlighted);
    }
    // The view has come back to the one at hand, as after zooming in and out again, so nothing
    // more needs painting.
    if (viewport == m_viewport) {
        m_coming.reset();
        m_slices.stop();
    } else if (!m_coming || m_coming->View() != viewport) {
        // A further change of view starts over; a repaint of the same view, as on a cursor move,
        // lets the slices go on.
        m_coming.emplace(m_drawing, viewport, m_hidden, pixelRatio);
        // With an interval of 0 the timer fires whenever the event loop has dealt with its waiting
        // events.
        m_slices.start(0);
    }
    if (screen.highlighted.Version() != m_highlightedVersion)
        ShowSelection(screen.highlighted);
}

void ScreenPainter::ShowSelection(const EntitySet& highlighted) {
    m_highlightedVersion = highlighted.Version();
    m_highlighted = highlighted.Ids();
    // Hidden entities are missing from m_plain and must not come back through their highlighting.
    // m_hidden has to be up to date by now.
    if (!m_hidden.empty())
        std::erase_if(m_highlighted, [&](AcDbObjectId id) { return m_hidden.contains(id); });
    ShowSelection();
}

void ScreenPainter::ShowSelection() {
    if (m_highlighted.empty()) {
        m_withSelection = m_plain;
        return;
    }
    // Only the highlighted entities are painted here. m_plain stays free of them, so the next
    // selection can start from it again.
    TiledPicture selection(m_drawing, m_viewport, {}, m_plain.devicePixelRatio(), m_plain, m_highlighted,
                           Painter::Look::Highlighted);
    selection.Advance();
    m_withSelection = selection.Image();
}

// One slice of the exact picture; it takes the stand-in's place once it is whole.
void ScreenPainter::PaintOnward() {
    constexpr std::chrono::milliseconds kSlice(12);
    // The drawing changed between slices, so the tiles would mix old and new content. The repaint
    // asked for below then renders it afresh.
    if (!m_coming || m_stale) {
        m_coming.reset();
        m_slices.stop();
    } else if (m_coming->Advance(kSlice)) {
        // The view and its picture change together, and before ShowSelection, which paints the
        // selection for m_viewport over m_plain.
        m_viewport = m_coming->View();
        m_plain = m_coming->Image();
        m_coming.reset();
        m_slices.stop();
        ShowSelection();
    } else {
        return;
    }
    // Reached when the picture is whole and also when it was dropped. An empty std::function would
    // throw if called.
    if (m_onNewPicture)
        m_onNewPicture();
}

// From the pixels of the picture at hand to those of the view that is coming, in plan.
QTransform ScreenPainter::FromShownPicture() const {
    const AcGeMatrix3d toPixels = m_coming->View().WorldToPixels();
    const auto place = [&](double x, double y) {
        const AcGePoint3d pixel = toPixels * m_viewport.PointAt(x, y);
        return QPointF(pixel.x, pixel.y);
    };
    // Three points settle the whole mapping. Zoomed in twice about the top left corner, origin is
    // (0, 0), right (2, 0) and down (0, 2), so pixel (10, 5) goes to (20, 10).
    const QPointF origin = place(0, 0), right = place(1, 0) - origin, down = place(0, 1) - origin;
    return {right.x(), right.y(), down.x(), down.y(), origin.x(), origin.y()};
}

/*
 * Paints a drawing or a loose list of entities into a small widget, scaled to fit. Both ways of
 * showing content clear the old content first and then store the new. Clearing only asks Qt for a
 * repaint, which comes later as an event and ends in Paint, so content stored after the request is
 * what appears.
 */
#include "platform/ui/controls/Picture.h"

#include <QPainter>

#include "platform/dxf/Dxf.h"
#include "platform/ui/Widgets.h"
#include "platform/view/Colors.h"
#include "platform/view/Painter.h"

namespace ui {

namespace {

constexpr int kPictureWidth = 160;
constexpr int kPictureHeight = 120;
constexpr int kSlotWidth = 84;
constexpr int kSlotHeight = 56;
constexpr int kMarkWidth = 2;
constexpr double kPictureZoom = 0.92;

}  // namespace

Picture::Picture(KyUiDialog& dialog, int id)
    : Chained(dialog, id, new Compact<QWidget>(kPictureWidth, kPictureHeight)) {
    Widget().setFocusPolicy(Qt::ClickFocus);
    Widget().setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    WatchEvents(Widget(), [this](QEvent& event) {
        switch (event.type()) {
            case QEvent::Paint: {
                // Qt lets a widget be painted only during its paint event, so the painter is made
                // here and ends with the event.
                QPainter device(&Widget());
                Paint(device);
                return true;
            }
            case QEvent::MouseButtonRelease: NotifyClick(m_onChange); return true;
            case QEvent::MouseButtonDblClick: NotifyClick(m_onDoubleClick); return true;
            default: return false;
        }
    });
}

Picture& Picture::From(const AcGeVector3d& direction) {
    Widget().update();
    return With(m_direction, direction);
}

Picture& Picture::AsSlot() {
    Widget().setCursor(Qt::PointingHandCursor);
    return Size(kSlotWidth, kSlotHeight);
}

void Picture::SetMarked(bool marked) {
    m_marked = marked;
    Widget().update();
}

void Picture::ShowEntities(EntityList entities) {
    Clear();
    m_entities = std::move(entities);
}

void Picture::ShowDrawing(std::shared_ptr<const AcDbDatabase> drawing) {
    Clear();
    m_drawing = std::move(drawing);
}

bool Picture::ShowLibraryDrawing(const CString& path) {
    const CString slide = ".slb";
    const bool isSlide = path.Lower().EndsWith(slide);
    // The ending is compared in lower case but cut from the path as given: "Door.SLB" has 8
    // characters, keeps the first 4 and becomes "Door.dwg".
    ShowDrawing(ReadLibraryDrawing(isSlide ? path.Left(path.GetLength() - slide.GetLength()) + ".dwg" : path));
    // ShowDrawing has just emptied m_path, so after a failed read it stays empty. Otherwise it
    // holds the name asked for, .slb included.
    if (m_drawing)
        m_path = path;
    return m_drawing != nullptr;
}

void Picture::Clear() {
    m_entities.clear();
    m_drawing.reset();
    m_path.Empty();
    Widget().update();
}

Refusal Picture::Play(const ControlAction& action) {
    if (action.verb != ControlAction::Verb::Click)
        return Control::Play(action);
    Notify(m_onChange);
    return {};
}

void Picture::Paint(QPainter& device) const {
    device.fillRect(Widget().rect(), QColor(kBackgroundRgb));
    if (m_marked) {
        // Half of the pen lies outside the widget.
        device.setPen(QPen(Qt::red, 2 * kMarkWidth));
        device.drawRect(Widget().rect());
    }
    AcDbExtents box = m_drawing ? m_drawing->extents() : AcDbExtents();
    for (const auto& entity : m_entities)
        box.addExt(entity->getGeomExtents());
    Viewport viewport{.width = Widget().width(), .height = Widget().height(), .direction = m_direction};
    viewport.Fit(box);
    // A larger pixelSize puts more of the world into each pixel, so the fitted content takes 92
    // percent of the frame and leaves a margin.
    viewport.pixelSize /= kPictureZoom;

    // Painter copies the viewport, so its size, direction and zoom must be final by now. Its last
    // lines and dots are painted when it is destroyed at the end of this method.
    Painter painter(device, viewport, m_drawing ? *m_drawing : WorkingDatabase());
    if (m_drawing)
        painter.ModelSpace();
    for (const auto& entity : m_entities)
        painter.entity(*entity);
}

}  // namespace ui

#include "kernel/preview/CQvAcGsPreviewCtrl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

#include "platform/ui/PopupMenu.h"
#include "platform/view/Picture.h"

namespace {

using Preview = CQvAcGsPreviewCtrl;

constexpr double kZoomOut = 0.9;
constexpr double kZoomIn = 1.1;
constexpr int kHighlightColor = 1;
constexpr unsigned kModeBits = Preview::kRealTimeZoom | Preview::kWindowZoom | Preview::kPan | Preview::kOrbit;

struct ModeInfo {
    Preview::Style mode;
    Preview::Command command;
    const char* title;
    Qt::CursorShape idleCursor;
    Qt::CursorShape dragCursor;
};
constexpr ModeInfo kModes[] = {
    {Preview::kRealTimeZoom, Preview::Command::RealTimeZoom, "实时缩放", Qt::SizeVerCursor, Qt::SizeVerCursor},
    {Preview::kWindowZoom, Preview::Command::WindowZoom, "窗口放大", Qt::ArrowCursor, Qt::CrossCursor},
    {Preview::kPan, Preview::Command::Pan, "平移视图", Qt::OpenHandCursor, Qt::ClosedHandCursor},
    {Preview::kOrbit, Preview::Command::Orbit, "旋转视图", Qt::ArrowCursor, Qt::SizeAllCursor}};

const ModeInfo& InfoOf(Preview::Style mode) {
    return *std::ranges::find(kModes, mode, &ModeInfo::mode);
}

// The point of a ball behind the control that lies under a pixel, as the screen's right, up and out.
AcGeVector3d OnTrackball(const QPoint& pixel, const QSize& size) {
    const double radius = (std::min(size.width(), size.height()) + 1) * 0.4;
    const AcGeVector3d flat =
        AcGeVector3d(pixel.x() - (size.width() + 1) / 2, (size.height() + 1) / 2 - pixel.y()) / radius;
    const double squared = flat.dotProduct(flat);
    return squared > 1 ? flat.normal() : AcGeVector3d(flat.x, flat.y, std::sqrt(1 - squared));
}

// The width and height to show of a model, with a margin; nothing for a point.
std::optional<AcGeVector3d> FieldFor(const AcDbExtents& model) {
    constexpr double kMargin = 1.1, kAspectOfALine = 1.5;
    const AcGeVector3d field = model.size() * kMargin;
    if (field.x <= g_distZero && field.y <= g_distZero)
        return std::nullopt;
    return AcGeVector3d(field.x <= g_distZero ? field.y * kAspectOfALine : field.x,
                        field.y <= g_distZero ? field.x / kAspectOfALine : field.y);
}

void ShowField(Viewport& view, const AcGePoint3d& center, const AcGeVector3d& field) {
    view.center = center.inPlan();
    view.pixelSize = std::max(field.x / std::max(view.width, 1), field.y / std::max(view.height, 1));
}

AcDbExtents WithoutFlatSides(AcDbExtents box) {
    if (box.size().x <= g_fZero)
        box.addPoint(box.minPoint() - AcGeVector3d::kXAxis);
    if (box.size().y <= g_fZero)
        box.addPoint(box.minPoint() - AcGeVector3d::kYAxis);
    return box;
}

}  // namespace

CQvAcGsPreviewCtrl::CQvAcGsPreviewCtrl(KyUiDialog& dialog, int id)
    : Chained(dialog, id, new QWidget), m_zoomWindow(new QRubberBand(QRubberBand::Rectangle, &Widget())) {
    Size(320, 240);
    Widget().setFocusPolicy(Qt::ClickFocus);
    Widget().setContextMenuPolicy(Qt::PreventContextMenu);
    Widget().setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Widget().installEventFilter(this);
    m_zoomWindow->hide();
}

bool CQvAcGsPreviewCtrl::init(std::unique_ptr<AcDbDatabase> database) {
    if (!init(database.get()))
        return false;
    m_ownedDatabase = std::move(database);
    return true;
}

bool CQvAcGsPreviewCtrl::init(AcDbDatabase* database) {
    if (!database)
        return false;
    if (database != m_database)
        clearAll();
    m_database = database;
    m_highlighted.clear();
    return flush(true);
}

void CQvAcGsPreviewCtrl::clearAll() {
    m_highlighted.clear();
    m_database = nullptr;
    m_ownedDatabase.reset();
    Widget().update();
}

bool CQvAcGsPreviewCtrl::flush(bool resetView) {
    if (resetView)
        ReSetDrawView();
    Widget().update();
    return m_database != nullptr;
}

bool CQvAcGsPreviewCtrl::flush(const AcDbExtents& extents) {
    if (m_database && extents.size().x > 0 && extents.size().y > 0 && !m_view.VisibleBox().contains2d(extents)) {
        ShowField(m_view, extents.center(), extents.size());
        ViewMoved();
    }
    return flush(false);
}

bool CQvAcGsPreviewCtrl::HighLight(const AcDbObjectIdArray& ids) {
    if (!m_database)
        return false;
    RestoreHighlighted();
    AcDbExtents total;
    AcDbObjectIdSet seen;
    for (const AcDbObjectId id : ids) {
        if (const auto entity = OpenForWrite<AcDbEntity>(id); entity && seen.insert(id).second) {
            total.addExt(entity->getGeomExtents());
            m_highlighted.emplace_back(id, entity->traits());
            entity->setColorIndex(kHighlightColor);
        }
    }
    return flush(WithoutFlatSides(total));
}

void CQvAcGsPreviewCtrl::RestoreHighlighted() {
    for (const auto& [id, before] : std::exchange(m_highlighted, {})) {
        if (const auto entity = OpenForWrite<AcDbEntity>(id)) {
            EntityTraits traits = entity->traits();
            traits.colorIndex = before.colorIndex;
            traits.trueColor = before.trueColor;
            entity->setTraits(traits);
        }
    }
}

void CQvAcGsPreviewCtrl::ReSetDrawView() {
    m_showsInitialView = true;
    FitView();
    Widget().update();
}

void CQvAcGsPreviewCtrl::FitView() {
    m_view.width = Widget().width();
    m_view.height = Widget().height();
    if (!m_showsInitialView || !m_database)
        return;
    const AcDbExtents model = m_database->extents();
    if (const auto field = FieldFor(model)) {
        m_view = {Widget().width(), Widget().height()};
        ShowField(m_view, model.center(), *field);
    }
}

void CQvAcGsPreviewCtrl::ViewMoved() {
    m_showsInitialView = false;
    Widget().update();
}

void CQvAcGsPreviewCtrl::SetCtrlStyle(unsigned style) {
    m_style = style;
    SetCurCursor();
}

std::optional<Preview::Style> CQvAcGsPreviewCtrl::Mode() const {
    for (const ModeInfo& info : kModes) {
        if (m_style & info.mode)
            return info.mode;
    }
    return std::nullopt;
}

void CQvAcGsPreviewCtrl::SetCurCursor() {
    if (m_drag)
        Widget().setCursor(InfoOf(m_drag->mode).dragCursor);
    else
        Widget().setCursor(Mode() ? InfoOf(*Mode()).idleCursor : Qt::ArrowCursor);
}

void CQvAcGsPreviewCtrl::OnCommandBtn(Command command) {
    if (command == Command::InitialView)
        ReSetDrawView();
    else if (const auto* info = std::ranges::find(kModes, command, &ModeInfo::command); info != std::end(kModes))
        SetCtrlStyle((m_style & ~kModeBits) | info->mode);
}

void CQvAcGsPreviewCtrl::OpenMenu() {
    std::vector<MenuEntry> entries;
    for (const ModeInfo& info : kModes) {
        if (info.mode != kOrbit || m_orbitEnabled)
            entries.push_back({static_cast<int>(info.command), info.title, Mode() == info.mode});
    }
    entries.emplace_back();
    entries.push_back({static_cast<int>(Command::InitialView), "初始视图"});
    if (const std::optional<int> chosen = TrackPopupMenu(entries))
        OnCommandBtn(static_cast<Command>(*chosen));
}

void CQvAcGsPreviewCtrl::Zoom(double factor) {
    m_view.ZoomAt(m_view.width / 2.0, m_view.height / 2.0, factor);
    ViewMoved();
}

void CQvAcGsPreviewCtrl::ZoomToWindow(const QPoint& corner, const QPoint& opposite) {
    const QRectF window = QRectF(corner, opposite).normalized();
    if (window.isEmpty())
        return;
    m_view.center = m_view.PointAt(window.center().x(), window.center().y());
    Zoom(std::min(Widget().width() / window.width(), Widget().height() / window.height()));
}

void CQvAcGsPreviewCtrl::Orbit(const QPoint& from, const QPoint& to) {
    const AcGeVector3d axis = OnTrackball(from, Widget().size()).crossProduct(OnTrackball(to, Widget().size()));
    if (axis.isZeroLength())
        return;
    m_view.Orbit(axis, std::asin(std::min(1.0, axis.length())));
    ViewMoved();
}

bool CQvAcGsPreviewCtrl::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::Paint: Paint(); break;
        case QEvent::Resize: FitView(); break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: OnButtonDown(static_cast<QMouseEvent&>(*event)); break;
        case QEvent::MouseMove: OnMouseMove(static_cast<QMouseEvent&>(*event).pos()); break;
        case QEvent::MouseButtonRelease: OnButtonUp(); break;
        case QEvent::Wheel:
            if (m_style & (kRealTimeZoom | kWindowZoom))
                Zoom(static_cast<QWheelEvent&>(*event).angleDelta().y() < 0 ? kZoomOut : kZoomIn);
            break;
        default: return false;
    }
    return true;
}

void CQvAcGsPreviewCtrl::Paint() {
    QPainter painter(&Widget());
    if (m_database)
        painter.drawImage(0, 0, RenderDrawing(*m_database, m_view, {}, Widget().devicePixelRatio()));
    else
        painter.fillRect(Widget().rect(), Qt::black);
}

void CQvAcGsPreviewCtrl::OnButtonDown(const QMouseEvent& event) {
    const bool right = event.button() == Qt::RightButton;
    const bool middle = event.button() == Qt::MiddleButton;
    if (right && (m_style & kMenu) && Mode()) {
        OpenMenu();
    } else if (right || (middle && event.type() == QEvent::MouseButtonDblClick)) {
        ReSetDrawView();
    } else if (const std::optional<Style> mode = middle ? kPan : Mode()) {
        m_drag = {*mode, event.pos(), event.pos()};
        SetCurCursor();
    }
}

void CQvAcGsPreviewCtrl::OnMouseMove(const QPoint& now) {
    if (!m_drag)
        return;
    const QPoint last = std::exchange(m_drag->last, now);
    if (m_drag->mode == kPan) {
        m_view.Pan(now.x() - last.x(), now.y() - last.y());
        ViewMoved();
    } else if (m_drag->mode == kOrbit) {
        Orbit(last, now);
    } else if (m_drag->mode == kRealTimeZoom) {
        Zoom(now.y() < last.y() ? kZoomOut : kZoomIn);
    } else {
        m_zoomWindow->setGeometry(QRect::span(m_drag->start, now));
        m_zoomWindow->show();
    }
}

void CQvAcGsPreviewCtrl::OnButtonUp() {
    if (m_drag && m_drag->mode == kWindowZoom)
        ZoomToWindow(m_drag->start, m_drag->last);
    m_drag.reset();
    m_zoomWindow->hide();
    SetCurCursor();
}

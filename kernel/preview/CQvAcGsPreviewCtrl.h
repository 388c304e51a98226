#pragma once

#include <QObject>
#include <QPoint>
#include <memory>
#include <optional>

#include "platform/base/Export.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/ui/controls/Control.h"
#include "platform/view/Viewport.h"

class QMouseEvent;
class QRubberBand;

// A dialog control that shows the model space of a side database, with zoom, pan and orbit by mouse.
class TALMIRO_EXPORT CQvAcGsPreviewCtrl : public ui::Chained<CQvAcGsPreviewCtrl>, private QObject {
public:
    // What a drag with the left button does (one at a time), and whether the right button opens the menu.
    enum Style : unsigned { kRealTimeZoom = 1, kWindowZoom = 2, kPan = 4, kOrbit = 8, kMenu = 16 };
    enum class Command { RealTimeZoom = 1, WindowZoom, Pan, Orbit, InitialView };

    // Made by KyUiDialog::Add<CQvAcGsPreviewCtrl>(id).
    CQvAcGsPreviewCtrl(KyUiDialog& dialog, int id);

    // Shows a database in place of the one before, fitted. The first form owns it; with the second it must outlive
    // the control or the next clearAll. False for null.
    bool init(std::unique_ptr<AcDbDatabase> database);
    bool init(AcDbDatabase* database);
    void clearAll();
    AcDbDatabase* GetDatabase() const { return m_database; }
    const Viewport& GetGsView() const { return m_view; }

    // Paints the changes of the database. These are false without one.
    bool flush(bool resetView);
    // Also zooms to the extents when they are not all in view.
    bool flush(const AcDbExtents& extents);
    // Colours these entities red, in place of those before, and brings them into view.
    bool HighLight(const AcDbObjectIdArray& ids);
    // The plan view of everything.
    void ReSetDrawView();

    unsigned GetCtrlStyle() const { return m_style; }
    void SetCtrlStyle(unsigned style);
    void SetEnableOrbiting(bool enable) { m_orbitEnabled = enable; }
    void OnCommandBtn(Command command);

private:
    struct Drag {
        Style mode;
        QPoint start;
        QPoint last;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void Paint();
    void OnButtonDown(const QMouseEvent& event);
    void OnMouseMove(const QPoint& now);
    void OnButtonUp();

    std::optional<Style> Mode() const;
    void SetCurCursor();
    void OpenMenu();
    void RestoreHighlighted();
    void Zoom(double factor);
    void ZoomToWindow(const QPoint& corner, const QPoint& opposite);
    void Orbit(const QPoint& from, const QPoint& to);
    void FitView();
    void ViewMoved();

    std::unique_ptr<AcDbDatabase> m_ownedDatabase;
    AcDbDatabase* m_database = nullptr;
    Viewport m_view;
    // The initial view follows the control's size, which a layout sets only when the dialog is shown.
    bool m_showsInitialView = true;
    unsigned m_style = kWindowZoom | kMenu;
    bool m_orbitEnabled = true;
    std::optional<Drag> m_drag;
    QRubberBand* m_zoomWindow;
    std::vector<std::pair<AcDbObjectId, EntityTraits>> m_highlighted;  // with their looks before
};

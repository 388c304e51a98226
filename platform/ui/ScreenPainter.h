#pragma once

#include <QImage>
#include <QPointF>
#include <QTimer>
#include <functional>
#include <optional>

#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/Screen.h"
#include "platform/view/Picture.h"
#include "platform/view/Viewport.h"

// Paints a drawing with all that the editor shows over it. The drawing and the selection are kept as pictures until
// they or the view change, so a cursor move costs the same on any drawing. When only the view changes, the last
// picture is shown moved and scaled at once, and the exact one is painted in slices between the turns of the event
// loop, so input is never held up; `onNewPicture` asks for a repaint when it is whole.
class ScreenPainter : private AcDbDatabaseReactor {
public:
    explicit ScreenPainter(AcDbDatabase& drawing, std::function<void()> onNewPicture = {});
    ScreenPainter(const ScreenPainter&) = delete;
    ~ScreenPainter() override;

    // `pointer` is the mouse's pixel while it is over the drawing; `blinkOn` the phase of blinking entities.
    void Paint(QPainter& device, const Screen& screen, const std::optional<QPointF>& pointer, bool blinkOn);
    // True while a stand-in is shown and the exact picture is still being painted.
    bool IsPainting() const { return m_coming.has_value(); }

private:
    void objectAppended(AcDbObjectId) override { m_stale = true; }
    void objectModified(AcDbObjectId) override { m_stale = true; }
    void objectErased(AcDbObjectId, bool) override { m_stale = true; }
    void graphicsModified(AcDbObjectId) override { m_stale = true; }
    void objectsRestored(const AcDbObjectIdArray&) override { m_stale = true; }

    void RefreshPictures(const Screen& screen, double pixelRatio);
    void ShowSelection(const EntitySet& highlighted);
    void ShowSelection();
    void PaintOnward();
    QTransform FromShownPicture() const;

    AcDbDatabase& m_drawing;
    bool m_stale = true;
    Viewport m_viewport;
    AcDbObjectIdSet m_hidden;
    std::uint64_t m_highlightedVersion = 0;
    AcDbObjectIdArray m_highlighted;
    QImage m_plain;
    QImage m_withSelection;
    std::optional<TiledPicture> m_coming;  // of the view on the screen, while it is not `m_viewport`
    QTimer m_slices;
    std::function<void()> m_onNewPicture;
};

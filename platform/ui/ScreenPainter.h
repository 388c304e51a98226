#pragma once

#include <QImage>
#include <QPointF>

#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/Screen.h"
#include "platform/view/Viewport.h"

// Paints a drawing with all that the editor shows over it. The drawing and the selection are kept as pictures until
// they or the view change, so a cursor move costs the same on any drawing.
class ScreenPainter : private AcDbDatabaseReactor {
public:
    explicit ScreenPainter(AcDbDatabase& drawing);
    ScreenPainter(const ScreenPainter&) = delete;
    ~ScreenPainter() override;

    // `pointer` is the mouse's pixel while it is over the drawing; `blinkOn` the phase of blinking entities.
    void Paint(QPainter& device, const Screen& screen, const std::optional<QPointF>& pointer, bool blinkOn);

private:
    void objectAppended(AcDbObjectId) override { m_stale = true; }
    void objectModified(AcDbObjectId) override { m_stale = true; }
    void objectErased(AcDbObjectId, bool) override { m_stale = true; }
    void graphicsModified(AcDbObjectId) override { m_stale = true; }
    void objectsRestored(const AcDbObjectIdArray&) override { m_stale = true; }

    void RefreshPictures(const Screen& screen, double pixelRatio);

    AcDbDatabase& m_drawing;
    bool m_stale = true;
    Viewport m_viewport;
    AcDbObjectIdSet m_hidden;
    AcDbObjectIdSet m_highlighted;
    QImage m_plain;
    QImage m_withSelection;
};

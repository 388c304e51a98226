#pragma once

#include "platform/drawing/KyDbEntity.h"

// An angle dial: a ring of ticks, of a fixed size on the screen. Angles are in degrees from its direction.
struct KyDbSymbScalePan {
    AcGePoint3d center;
    AcGeVector3d direction = AcGeVector3d::kXAxis;
    double unitAngle = 15;
    double textUnitAngle = 45;

    // The point turned about the centre onto the nearest tick; its distance and its height stay.
    AcGePoint3d Snap(const AcGePoint3d& point) const;
    void Draw(EntityList& parts) const;
};

// The base of drag previews that an angle dial steers. A derived Explode2d calls this one's first.
class KyMyPipeEntAndScalePan : public KyDbEntity {
    DB_BASE_CLASS(KyMyPipeEntAndScalePan)

    // The dial is shown, and snaps, only while it is locked.
    void LockDial(const KyDbSymbScalePan& dial) { m_dial = dial; }
    void UnlockDial() { m_dial.reset(); }
    // For the point that a jig has just acquired. One that was typed, or that an object snap holds, stays as it is.
    AcGePoint3d SnapToDial(const AcGePoint3d& cursor) const;

    void Explode2d(EntityList& parts) const override;

private:
    std::optional<KyDbSymbScalePan> m_dial;
};

/*
 * Turns points onto the ticks of an angle dial and draws that dial in grey at a fixed pixel size.
 * While a dial is locked, the preview passes cursor points through its Snap and adds its ring,
 * ticks and labels to the picture; with none, points come back unchanged and nothing is drawn.
 */
#include "platform/hvac/preview/KyMyPipeEntAndScalePan.h"

#include "platform/base/Numbers.h"
#include "platform/drawing/Entities.h"
#include "platform/editor/Screen.h"

DB_DEFINE_BASE_CLASS(KyMyPipeEntAndScalePan, KyDbEntity)

namespace {

// In pixels.
constexpr double kRadius = 90;
constexpr double kTickLength = 6;
constexpr double kTextHeight = 9;

constexpr double kFinestStep = 1;  // degrees
constexpr double kFullTurn = 360;
constexpr int kGrey = 8;

void AddGrey(EntityList& parts, std::unique_ptr<AcDbEntity> part) {
    part->setTraits({.layer = "0", .colorIndex = kGrey});
    parts.push_back(std::move(part));
}

}  // namespace

AcGePoint3d KyDbSymbScalePan::Snap(const AcGePoint3d& point) const {
    // The floor of one degree keeps a zero unit angle from dividing by zero here and from looping
    // forever in Draw, and makes both use the same ticks.
    const double step = ToRadians(std::max(unitAngle, kFinestStep));
    const double turn = GetStdAngle((point - center).angle() - direction.angle());
    // With direction 0 and a 15 degree step, a point at 52 degrees gives 3.47 steps, rounds to 3
    // and lands at 45.
    const AcGeVector3d tick = AcGeVector3d::FromAngle(direction.angle() + std::round(turn / step) * step);
    return center.atZ(point.z) + tick * center.Distance2d(point);
}

void KyDbSymbScalePan::Draw(EntityList& parts) const {
    const double pixel = CurrentScreen().view.pixelSize;
    const auto at = [&](double degrees, double pixels) {
        return acutPolar(center, direction.angle() + ToRadians(degrees), pixels * pixel);
    };
    AddGrey(parts, std::make_unique<AcDbCircle>(center, kRadius * pixel));
    for (double angle = 0; angle < kFullTurn; angle += std::max(unitAngle, kFinestStep))
        AddGrey(parts, std::make_unique<AcDbLine>(at(angle, kRadius - kTickLength), at(angle, kRadius)));
    // The end is left out, so that 360 is not printed over 0.
    for (double angle = 0; angle < kFullTurn; angle += std::max(textUnitAngle, kFinestStep)) {
        auto text = std::make_unique<AcDbText>(center, NT::ftoa(angle), kTextHeight * pixel);
        text->alignAt(at(angle, kRadius + 2 * kTextHeight), AcDb::kTextCenter, AcDb::kTextVertMid);
        AddGrey(parts, std::move(text));
    }
}

AcGePoint3d KyMyPipeEntAndScalePan::SnapToDial(const AcGePoint3d& cursor) const {
    return m_dial && !CurrentScreen().cursorIsExact ? m_dial->Snap(cursor) : cursor;
}

void KyMyPipeEntAndScalePan::Explode2d(EntityList& parts) const {
    if (m_dial)
        m_dial->Draw(parts);
}

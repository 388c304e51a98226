/*
 * Moves the defining points of entities to give a flat symbol its oblique look. Both entry points
 * share Shear: one applies it in place to entities of the drawing, the other to the exploded parts
 * of a valve, which then become the valve's new block.
 */
#include "tools/shell/valves/DiagramShear.h"

#include "kernel/nt/Blocks.h"
#include "platform/editor/Prompts.h"

namespace {

// Y itself is not scaled: with base (0, 0), scale 0.5 and 45°, the point (10, 4) has an offset of
// 5 and goes to (5, 9). Entities of kinds not listed here stay as they are.
void Shear(AcDbEntity* entity, double radians, const AcGePoint3d& base, double scale) {
    const auto sheared = [&](const AcGePoint3d& point) {
        const double offset = (point.x - base.x) * scale;
        return AcGePoint3d(base.x + offset, point.y + offset * std::tan(radians), point.z);
    };
    if (auto* polyline = AcDbPolyline::cast(entity)) {
        for (int i = 0; i < polyline->numVerts(); ++i)
            polyline->setPointAt(i, sheared(polyline->getPointAt(i)));
    } else if (auto* point = AcDbPoint::cast(entity)) {
        point->setPosition(sheared(point->position()));
    } else if (auto* line = AcDbLine::cast(entity)) {
        line->setStartPoint(sheared(line->startPoint()));
        line->setEndPoint(sheared(line->endPoint()));
    } else if (auto* round = dynamic_cast<RoundCurve*>(entity)) {
        round->setCenter(sheared(round->center()));
    } else if (auto* text = AcDbText::cast(entity)) {
        text->setPosition(sheared(text->position()));
    }
}

}  // namespace

int NT::TransEntsToSys(const AcDbObjectIdArray& ids, double radians, const AcGePoint3d& base, double scale) {
    for (const AcDbObjectId id : ids)
        Shear(OpenForWrite<AcDbEntity>(id).get(), radians, base, scale);
    return RTNORM;
}

int NT::TransValveToSys(AcDbBlockReference& valve, double radians, double scale) {
    EntityList parts;
    // The parts come out with the reference's rotation and scale already applied. Both are
    // therefore reset below, or they would act twice.
    if (valve.explode(parts) != Acad::eOk)
        return RTERROR;
    for (const auto& part : parts)
        Shear(part.get(), radians, valve.position(), scale);
    // Noted before the switch, because the old block can be erased only once this reference no
    // longer uses it.
    const AcDbObjectId former = valve.blockTableRecord();
    valve.setBlockTableRecord(DefineAnonymousBlock(std::move(parts), valve.position()));
    valve.setNormal(AcGeVector3d::kZAxis);
    valve.setRotation(0);
    valve.setScaleFactors({1, 1, 1});
    valve.setColorIndex(kColorByLayer);
    EraseAnonymousBlockIfUnused(former);
    return RTNORM;
}

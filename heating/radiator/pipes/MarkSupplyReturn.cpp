// Splits a plain curve into a supply and a return part.

#include "heating/common/OrvoFhFunction.h"
#include "kernel/equipment/radiator/RadiatorParts.h"
#include "kernel/nt/NT.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/editor/Editor.h"

namespace {

CString LayerOf(FlowSide side) {
    return HVAC::GetPropPipeLayer(NameOf(side), true, SystemId::FloorHeating).layer;
}

// The whole curve supplies only the kind of entity and the width; the geometry comes from the
// course.
AcDbObjectId AddPiece(const AcDbCurve& whole, const CurvePath& course) {
    std::unique_ptr<AcDbCurve> piece;
    if (const AcDbPolyline* polyline = AcDbPolyline::cast(&whole)) {
        auto part = std::make_unique<AcDbPolyline>(KyGePolyline2d::FromPath(course));
        part->setConstantWidth(polyline->getConstantWidth());
        piece = std::move(part);
    } else if (AcDbArc::cast(&whole)) {
        // Part of an arc is still a single arc, so the first segment is all of it.
        piece = std::make_unique<AcDbArc>(course.segments.front());
    } else {
        piece = std::make_unique<AcDbLine>(course.StartPoint(), course.EndPoint());
    }
    // Provisional for both pieces: AskSupplyReturn sets the final layers once the user has
    // answered.
    piece->setLayer(LayerOf(FlowSide::Supply));
    return AddToCurrentSpace(std::move(piece));
}

// The first piece is proposed as the supply.
void AskSupplyReturn(PerSide<AcDbObjectId> pieces) {
    NT::Highlight(pieces.supply);
    // No answer counts as yes.
    const bool confirmed = KyPtAskYesNo("\n是否高亮段为供水段", true).value_or(true);
    NT::EntityRedraw(pieces.supply, RedrawMode::Unhighlight);
    // After the swap each id stands under its true side, so the loop below needs no further case.
    if (!confirmed)
        std::swap(pieces.supply, pieces.back);
    for (const FlowSide side : kFlowSides) {
        const Opened<AcDbEntity> piece(pieces[side], AcDb::kForWriteOnAnyLayer);
        piece->setLayer(LayerOf(side));
        NT::SetXdata(piece.get(), "Sysname", NameOf(side));
    }
    acutPrintf("\n设置供回成功!");
}

// The pick lies only near the curve. False when it is at one of its ends.
bool SplitCurveAtPoint(const AcDbCurve& curve, const AcGePoint3d& pick) {
    const CurvePath course = curve.path();
    // Curve and pick are both flattened, so the height of the pick has no influence. The parameter
    // found in plan is then applied to the unflattened course.
    const double param = course.InPlan().ClosestParam(pick.inPlan());
    const CurvePath first = course.Part(0, param), second = course.Part(param, course.EndParam());
    // Tested before any piece is added, so a refused pick leaves nothing behind in the drawing.
    if (first.Length() <= g_distZero || second.Length() <= g_distZero)
        return false;
    // Braces evaluate from left to right, so the first part is added first and becomes the
    // proposed supply.
    AskSupplyReturn({AddPiece(curve, first), AddPiece(curve, second)});
    return true;
}

}  // namespace

void OrvoFhFunction::MarkSupplyReturn() {
    AcDbObjectId id;
    AcGePoint3d pick;
    // A pick that misses asks again; only a hit or a cancel leaves the loop.
    for (SelectStatus status = SelectStatus::None; status != SelectStatus::Normal;) {
        status = OrvoSelect::GetInstance()->PointSelectEntity("\n请选取一条直线、多段线或弧线<退出>", id, pick,
                                                              {{AcDb::kDxfStart, "LINE,ARC,POLYLINE,LWPOLYLINE"}});
        if (status == SelectStatus::Cancel)
            return acutPrintf("取消选择!");
    }
    const auto curve = OpenForWrite<AcDbCurve>(id);
    // The original goes only after both pieces have been added. Old-style 2D polylines pass the
    // selection filter but are left as they are.
    if (curve && !AcDb2dPolyline::cast(curve.get()) && SplitCurveAtPoint(*curve, pick))
        curve->erase();
}

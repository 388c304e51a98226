/*
 * Finds the pipes under a point and puts a finished valve on them. PipesThrough gives the pipes
 * and AngleAlong the rotation for one of them; PlaceOnPipes then gathers the data, writes it to
 * the valve, adds the valve to the drawing and cuts the pipes if the settings ask for it. The
 * symbol's block decides how: either BreakLine works with the valve's id, or SplitAt divides the
 * pipe at the insertion point.
 */
#include "tools/shell/valves/ValvePlacement.h"

#include "companions/pipekeeper/CNTPipe.h"
#include "kernel/nt/CNTManagerLayer.h"
#include "kernel/nt/NT.h"
#include "platform/catalog/Materials.h"
#include "platform/editor/Editor.h"
#include "tools/shell/crossings/BreakLine.h"
#include "tools/shell/crossings/CurveCutting.h"

namespace {

constexpr double kSearchRadius = 200;
constexpr double kOnPipe = 0.0001;
constexpr double kTurnOverAngle = ToRadians(120);

struct ValveData {
    CString layerId;  // empty: the current layer
    CString elevation;
    double diameter = 0;
    CString diameterPrefix;
};

// "DN" of "DN100".
CString PrefixOf(const CString& sizeName) {
    // The number is turned back into text and searched for in the name, so this relies on ftoa
    // writing it as the name does.
    return sizeName.Left(sizeName.ReverseFind(NT::ftoa(NT::GetCStringRightNumber(sizeName))));
}

CString PrefixOfMaterial(const CString& name) {
    const CNTPipeMaterial* material = CNTPipeMaterialManager::GetInstance().GetPipeMaterial(name);
    return material && !material->sizes.empty() ? PrefixOf(material->GetAllPipeName().front()) : CString();
}

// Each pipe of the layer scheme overrules the one before, until one gives the diameter.
ValveData DataFrom(const AcDbObjectIdArray& pipes, const ValveSettings& settings) {
    ValveData data{.elevation = NT::ftoa(settings.elevation),
                   .diameter = NT::GetCStringRightNumber(settings.diameter),
                   .diameterPrefix = PrefixOf(settings.diameter)};
    // If the first pipe has a layer of the scheme but no diameter and the second has both, with
    // 50, the valve gets the second's layer and 50. With takesPipeDiameter off the loop does not
    // stop early, and the last pipe of the scheme decides.
    for (const AcDbObjectId id : pipes) {
        const CNTMainPipe pipe(id);
        CString layerId, material;
        if (!pipe.GetLayerId(layerId) || !CNTManagerLayer::GetInstance()->IsExist(layerId + "上设备"))
            continue;
        data.layerId = layerId + "上设备";
        pipe.GetText(plain::kElevation, data.elevation);
        if (settings.takesPipeDiameter && pipe.GetMaterial(material) && pipe.GetDN(data.diameter)) {
            data.diameterPrefix = PrefixOfMaterial(material);
            break;
        }
    }
    return data;
}

// One entity marked "0" under CoverPipe is enough for false; a block that cannot be opened counts
// as covering.
bool CoversPipe(const AcDbBlockReference& valve) {
    const auto block = OpenForRead<AcDbBlockTableRecord>(valve.blockTableRecord());
    return !block || std::ranges::none_of(block->entityIds(), [](AcDbObjectId id) {
        CString covers;
        return NT::GetXdata(id, "CoverPipe", covers) && covers == "0";
    });
}

// The risers of a diagram form a group with their radiators.
bool IsDiagramRiser(AcDbObjectId pipe) {
    CString layer;
    NT::GetEntityLayer(pipe, layer);
    return layer == NT::GetMngUserLayer("垂直-系统图供水立管") || layer == NT::GetMngUserLayer("垂直-系统图回水立管");
}

void SplitAt(AcDbObjectId id, const AcGePoint3d& point) {
    const auto pipe = OpenForWrite<AcDbCurve>(id);
    // At an end there is nothing to divide: one of the two pieces would have no length.
    if (!pipe || !CanCut(*pipe) || IsEndOf(*pipe, point))
        return;
    // The rest must be taken while the pipe still has its full length: for 1000 with the point at
    // 300, the new piece runs from 300 to 1000.
    AddToCurrentSpace(PieceOf(*pipe, DistanceAlong(*pipe, point), pipe->getLength()));
    NT::ChangeCurveEnd(pipe.get(), point);
}

}  // namespace

AcDbObjectIdArray PipesThrough(const AcGePoint3d& point) {
    const AcGeVector3d reach(kSearchRadius, kSearchRadius);
    // The window, 400 wide and high, is only a coarse choice; the test below keeps the curves that
    // pass within kOnPipe of the point.
    AcDbObjectIdArray ids =
        SelectCrossing(WcsToUcs(point) - reach, WcsToUcs(point) + reach, {{AcDb::kDxfStart, "LINE,LWPOLYLINE"}});
    std::erase_if(ids, [&](AcDbObjectId id) {
        const auto curve = OpenForRead<AcDbCurve>(id);
        return !curve || !curve->getClosestPointTo(point).Equal3d(point, kOnPipe);
    });
    return ids;
}

double AngleAlong(const AcDbCurve& pipe, const AcGePoint3d& point) {
    const double angle = pipe.getFirstDeriv(point).angle();
    // From 120° on, half a turn is taken off: 180° becomes 0°, while 90° stays. The tolerance lets
    // a direction a hair below 360° count as 0°, which is left as it is.
    return angle >= kTurnOverAngle - g_angleZero && angle < kTwoPi - g_angleZero ? angle - kPi : angle;
}

void PlaceOnPipes(std::unique_ptr<AcDbBlockReference> valve, const AcDbObjectIdArray& pipes,
                  const ValveSettings& settings) {
    const ValveData data = DataFrom(pipes, settings);
    if (!data.layerId.IsEmpty())
        valve->setLayer(NT::GetUserLayer(data.layerId));
    NT::SetXdata(valve.get(), plain::kValveName, settings.chosen.name);
    NT::SetXdata(valve.get(), plain::kElevation, data.elevation);
    NT::SetXdata(valve.get(), plain::kValveDiameter, NT::ftoa(data.diameter));
    NT::SetXdata(valve.get(), plain::kDiameterPrefix, data.diameterPrefix);
    NT::SetXdata(valve.get(), plain::kSymbolScale, NT::ftoa(settings.DrawnScale()));

    // Position and block are read before the move below, which leaves the pointer empty. The pipes
    // are cut after it because BreakLine takes the id that the valve gets in the drawing.
    const AcGePoint3d position = valve->position();
    const bool covers = CoversPipe(*valve);
    const AcDbObjectId valveId = AddToCurrentSpace(std::move(valve));
    if (!settings.breaksPipes)
        return;
    for (const AcDbObjectId pipe : pipes) {
        if (covers)
            NT::BreakLine(pipe, valveId, IsDiagramRiser(pipe), 0);
        else
            SplitAt(pipe, position);
    }
}

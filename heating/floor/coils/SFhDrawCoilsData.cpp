/*
 * Carries the settings of a rectangular coil between the history, a coil and the panel. Loading
 * and saving the history share one field list, while LoadFromCoil and WriteTo copy to and from the
 * coil's own properties. The side records travel as a group through GetCoilSides and SetCoilSides,
 * which the jig also uses to turn them.
 */
#include "heating/floor/coils/SFhDrawCoilsData.h"

#include "heating/floor/common/FloorHistory.h"

namespace {

constexpr char kPanel[] = "DRAWCOILS";

StoredFields HistoryFields(SFhDrawCoilsData& data) {
    // Elevation is not in the list, so a new drawing panel starts at 0.
    StoredFields fields{{"COILTYPE", data.pattern},         {"COILSPACE", data.spacing},
                        {"SPACETOWALL", data.wallDistance}, {"RADIUS", data.radius},
                        {"MATERIALS", data.material},       {"DIAMETER", data.diameter},
                        {"ISSIMPLE", data.simpleSpacing}};
    const auto addSide = [&](const CString& group, SCoilPipeBdData& side) {
        // Each side has its own subgroup, giving keys such as TOPBDDATA\SPACEIN.
        fields.insert(fields.end(), {{group + "\\HAVEBD", side.haveBoundary},
                                     {group + "\\BOUNDARY", side.boundary},
                                     {group + "\\SPACEOUT", side.spaceOut},
                                     {group + "\\SPACEIN", side.spaceIn}});
    };
    addSide("TOPBDDATA", data.sides.top);
    addSide("BOTBDDATA", data.sides.bottom);
    addSide("LEFTBDDATA", data.sides.left);
    addSide("RIGHTBDDATA", data.sides.right);
    return fields;
}

}  // namespace

void SFhDrawCoilsData::LoadHistory() {
    ::LoadHistory(FloorHistoryGroup(kPanel), HistoryFields(*this));
}

void SFhDrawCoilsData::SaveHistory() {
    ::SaveHistory(FloorHistoryGroup(kPanel), HistoryFields(*this));
}

void SFhDrawCoilsData::LoadFromCoil(const KyDbHvacCoilPipe& coil) {
    // The coil's side records are taken as they stand, which only detailed mode shows. The member
    // spacing is not read from the coil and keeps its value.
    simpleSpacing = false;
    sides = GetCoilSides(coil);
    diameter = coil.GetDiameter();
    elevation = coil.GetElevation();
    radius = coil.GetRadius();
    wallDistance = coil.GetSpaceToWall();
    pattern = coil.GetRectCoilType();
    material = coil.GetMaterial();
}

void SFhDrawCoilsData::WriteTo(KyDbHvacCoilPipe& coil) const {
    coil.SetRectCoilType(pattern);
    coil.SetRadius(radius);
    coil.SetMaterial(material);
    coil.SetDiameter(diameter);
    coil.SetSpaceToWall(wallDistance);
    coil.SetElevation(elevation);
    const auto effective = [&](const SCoilPipeBdData& side) {
        // Simple mode switches the boundary zone off and puts the one spacing inside. With spacing
        // 200, a side of {true, 0.5, 100, 150} is written as {false, 0.5, 100, 200}; the record in
        // sides stays unchanged, so the detailed values are not lost.
        return simpleSpacing ? SCoilPipeBdData{false, side.boundary, side.spaceOut, spacing} : side;
    };
    SetCoilSides(coil, {effective(sides.top), effective(sides.bottom), effective(sides.left), effective(sides.right)});
}

CoilSides GetCoilSides(const KyDbHvacCoilPipe& coil) {
    // The values are matched by position, so their order must follow the members of CoilSides.
    return {coil.GetTopBdData(), coil.GetBotBdData(), coil.GetLeftBdData(), coil.GetRightBdData()};
}

void SetCoilSides(KyDbHvacCoilPipe& coil, const CoilSides& sides) {
    coil.SetTopBdData(sides.top);
    coil.SetBotBdData(sides.bottom);
    coil.SetLeftBdData(sides.left);
    coil.SetRightBdData(sides.right);
}

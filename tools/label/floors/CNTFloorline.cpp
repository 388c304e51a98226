/*
 * Draws a building's floors as a stack of short level lines with names and elevation marks.
 * DrawFloorLines takes the floors from the dialog, lowest first, turns them into CNTFloorline
 * values and adds one more for the roof. Draw already puts its entities into the drawing, laid out
 * from the origin, and returns their ids, which NT::DragGenEntity then gets with the origin as
 * base point.
 */
#include "tools/label/floors/CNTFloorline.h"

#include "kernel/nt/NT.h"
#include "platform/hvac/core/HvacGeometry.h"
#include "tools/label/common/LabelFont.h"
#include "tools/label/common/LabelLayers.h"
#include "tools/label/floors/CNTCreateFloorlineDlg.h"
#include "tools/label/marks/PlainMarks.h"
#include "tools/res/KyUtPushResource.h"

namespace {

constexpr char kRoofName[] = "RF";  // has no mark
// Paper mm.
constexpr double kLineLength = 20;
constexpr AcGeVector3d kNameOffset(0.625, 1);
// 20 / 1.2 puts the mark about 16.7 mm along the 20 mm line, clear of the name at its start.
constexpr AcGeVector3d kMarkOffset(kLineLength / 1.2, 0);

}  // namespace

AcGePoint3d CNTFloorline::Start() const {
    // At a drawing scale of 100, 3 m gives y = 3000 / 100 = 30.
    return {0, elevation * kMmPerMetre / NT::GetDrawingScale()};
}

AcDbObjectIdArray CNTFloorline::Draw() const {
    const double scale = NT::GetOutDwgScale();
    const PipeSegment line{Start(), Start() + AcGeVector3d(kLineLength * scale, 0)};
    EntityList parts;
    parts.push_back(std::make_unique<AcDbLine>(line.start, line.end));
    parts.push_back(LabelFont(LabelFont::kWestern).TextAt(line.start + kNameOffset * scale, name));
    if (name != kRoofName) {
        const CNTHeightLabel mark{.text = NT::ftoa(elevation), .floorLine = true};
        std::ranges::move(mark.Draw(line, line.start + kMarkOffset * scale), std::back_inserter(parts));
    }
    return AddOnLayer(std::move(parts), {});
}

void DrawFloorLines() {
    const KyUtPushResource resources;
    CNTCreateFloorlineDlg dialog;
    if (dialog.DoModal() != IDOK)
        return;
    dialog.SaveFloorData();

    std::vector<CNTFloorline> lines;
    for (const SFloorlineData& floor : dialog.m_floors)
        lines.push_back({floor.name, floor.elevation});
    // The roof lies on top of the last floor: one at 6 m with a height of 3 m puts it at 9 m.
    // back() needs at least one floor, which IDOK guarantees.
    lines.push_back({kRoofName, dialog.m_floors.back().elevation + dialog.m_floors.back().height});

    AcDbObjectIdArray ids;
    for (const CNTFloorline& line : lines)
        std::ranges::copy(line.Draw(), std::back_inserter(ids));
    NT::CreateLine(AcGePoint3d::kOrigin, lines.back().Start(), ids.emplace_back());
    NT::DragGenEntity(ids, AcGePoint3d::kOrigin, true);
}

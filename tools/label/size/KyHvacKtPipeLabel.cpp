/*
 * Labels custom pipes with label entities that are attached to them. A single pipe is labelled at
 * once at the picked point; a group is built from ids, moved by Update and finished by Commit.
 * Update rebuilds the labels when the settings change and otherwise moves them, either beside
 * their pipes or stacked at a leader. The group's labels and pipes are parallel lists, so the same
 * index must mean the same pipe in both. Commit attaches the labels while it still holds them,
 * then hands them over.
 */
#include "tools/label/size/KyHvacKtPipeLabel.h"

#include <map>
#include <ranges>

#include "platform/base/Numbers.h"
#include "platform/editor/Selection.h"
#include "platform/geometry/BoxIndex.h"
#include "platform/hvac/attached/PipeLabelItems.h"
#include "tools/label/common/LabelJig.h"
#include "tools/label/common/LabelLayers.h"

namespace {

constexpr char kRefrigerantName[] = "冷媒";

// Typed values are used as they stand when automatic reading is off; otherwise the item is
// completed from the pipe. Refrigerant pipes have an item name of their own and, when read, the
// prefix %%C, which AutoCAD shows as the diameter sign.
KyHvacDuctLabelData DiameterItem(const KyDbHvacPipe& pipe, const PipeLabelSettings& settings) {
    const bool refrigerant = pipe.GetSystemName() == kRefrigerantName;
    const CString name = refrigerant ? LabelItem::kRefrigerantDiameters : LabelItem::kDiameter;
    if (!settings.m_bAutoRead)
        return {name, settings.m_strDiameter, settings.m_strPrefix};
    return ReadFromPipe({name, "", refrigerant ? "%%C" : ""}, pipe);
}

// Comes from the pipe even when automatic reading is off; only the prefix and the precision are
// settings.
KyHvacDuctLabelData ElevationItem(const KyDbHvacPipe& pipe, const PipeLabelSettings& settings) {
    return ReadFromPipe({LabelItem::kElevation, "", settings.m_strElevationPrefix, "m", settings.m_nElevationPrecision},
                        pipe);
}

void AddItems(KyDbHvacPipeLabel& label, const KyDbHvacPipe& pipe, const PipeLabelSettings& settings) {
    // The code is looked up only when wanted. An empty one is passed to Shows along with the part,
    // which decides whether the part appears.
    const CString code = settings.m_bAddCode ? GetPipeCode(pipe.objectId()) : CString();
    for (const LabelPart part : settings.Order()) {
        if (!settings.Shows(part, code))
            continue;
        KyHvacDuctLabelData item = part == LabelPart::Code       ? KyHvacDuctLabelData{LabelItem::kCode, code}
                                   : part == LabelPart::Diameter ? DiameterItem(pipe, settings)
                                                                 : ElevationItem(pipe, settings);
        item.precision = settings.m_nElevationPrecision;
        // False in one case alone: a leader label that reads its values from the pipe.
        item.flag = !(settings.m_bAutoRead && label.GetPipeLabelType() == PipeLabelType::Leader);
        label.AddLabelData(item);
    }
    label.SetRelateData(settings.m_bAutoRead);
}

// Another id between those of the trades counts as that of a diagram.
SystemId LayerSystemOf(const KyDbHvacPipe& pipe) {
    using enum SystemId;
    constexpr int kDiagramOffset = 10;
    constexpr SystemId kTrades[] = {Water, AirConditioningWater, Refrigerant, FloorHeating, HouseholdHeating};
    const SystemId type = pipe.GetSystemType();
    const bool between = type > Air && type < BuildingHeating && std::ranges::count(kTrades, type) == 0;
    // Only types strictly between Air and BuildingHeating that are not in the list are shifted,
    // and the shift applies to the system id, not to the type: an id of 25 would give 15.
    return between ? static_cast<SystemId>(static_cast<int>(pipe.GetSystemId()) - kDiagramOffset) : type;
}

PipeSegment LeftToRight(const PipeSegment& segment) {
    // Equal x counts as not less, so a pipe along Y is turned round: one drawn from (0, 0) to (0,
    // 10) comes back running down. PlaceBeside allows for both directions.
    return NT::Less(segment.start.x, segment.end.x) ? segment : PipeSegment{segment.end, segment.start};
}

// Above the pipe, or left of one that runs along Y, unless the settings say below.
void PlaceBeside(KyDbHvacPipeLabel& label, const PipeSegment& segment, const AcGePoint3d& attach,
                 const PipeLabelSettings& settings) {
    const PipeSegment ordered = LeftToRight(segment);
    const AcGeVector3d course = ordered.end - ordered.start;
    const bool downwards = std::abs(course.x) <= g_fZero && course.y < -g_fZero;
    // The sign is plus when both flags agree. For a gap of 3 and a pipe that runs down, not below,
    // it is -3: the perpendicular of a downward course points right, so the label lands 3 to the
    // left.
    const double offset = settings.m_dTextLineGap * (downwards == settings.m_bBelowLine ? 1 : -1);
    label.SetAngle(SlopeAngle(ordered));
    label.SetPtAttach(attach);
    label.SetLocation(attach + ordered.Along().perpVector() * offset);
}

}  // namespace

AcDbObjectIdArray KyHvacKtPipeLabel::FindCrossedHvacPipes(const AcGePoint3d& from, const AcGePoint3d& to) {
    // Both the line and the pipes are flattened, so a pipe is found whatever its height.
    const CurveSegment leader = CurveSegment::Line(from.inPlan(), to.inPlan());
    std::multimap<double, AcDbObjectId> byDistance;
    for (const AcDbObjectId id : SelectAll({{AcDb::kDxfStart, KyDbHvacPipe::kDxfName}})) {
        const auto pipe = OpenForRead<KyDbHvacPipe>(id);
        // A pipe that cannot be opened is given an empty path, which has no crossings. The
        // distance is that of the first crossing returned, and equal distances are kept side by
        // side.
        if (const auto crossings = Intersect(leader, pipe ? pipe->path().InPlan() : CurvePath()); !crossings.empty())
            byDistance.emplace(from.Distance2d(crossings.front()), id);
    }
    const auto ids = std::views::values(byDistance);
    return {ids.begin(), ids.end()};
}

void KyHvacKtPipeLabel::LabelAlongHvacPipe(AcDbObjectId id, const AcGePoint3d& point,
                                           const PipeLabelSettings& settings) {
    auto pipe = OpenForRead<KyDbHvacPipe>(id);
    if (!pipe)
        return;
    const bool plan = !HVAC::IsHvacSysDiagramID(pipe->GetSystemId());
    auto label = NewPipeLabel(*pipe, PipeLabelType::AlongLine, plan, LayerSystemOf(*pipe));
    AddItems(*label, *pipe, settings);
    const CNTLabelPipe course(*pipe);
    // The course was taken from the pipe beforehand, so the pipe can be closed before the label is
    // attached to it.
    pipe.close();
    PlaceBeside(*label, course.GetSegment(point), course.GetFootPoint(point), settings);
    // Otherwise the alignment stays as NewPipeLabel set it.
    if (settings.m_bBelowLine)
        label->SetTextAlign(LabelAlign::TopLeft);
    AttachLabelToPipe(*label, course);
    AddCustomLabels(ListOf(std::move(label)));
}

void KyHvacKtPipeLabel::Update(const PipeLabelSettings& settings, const AcGePoint3d& cursor) {
    // Moving the cursor does not rebuild anything; only settings other than those the labels were
    // built with do.
    if (m_settings != settings)
        BuildLabels(settings);
    m_type == PipeLabelType::Leader ? StackLabels(cursor) : PlaceLabels(cursor);
}

bool KyHvacKtPipeLabel::Commit() {
    // Has to come first: the next line empties m_parts, and with it the labels to attach.
    AttachLabels();
    AddCustomLabels(std::exchange(m_parts, {}));
    return true;
}

void KyHvacKtPipeLabel::BuildLabels(const PipeLabelSettings& settings) {
    m_settings = settings;
    m_parts.clear();
    m_pipes.clear();
    for (const AcDbObjectId id : m_ids) {
        // A pipe that cannot be opened adds neither a label nor a course, which keeps the two
        // lists in step.
        if (const auto pipe = OpenForRead<KyDbHvacPipe>(id)) {
            auto label = NewPipeLabel(*pipe, m_type, true, pipe->GetSystemType());
            AddItems(*label, *pipe, settings);
            m_parts.push_back(std::move(label));
            m_pipes.emplace_back(*pipe);
        }
    }
}

void KyHvacKtPipeLabel::PlaceLabels(const AcGePoint3d& cursor) {
    for (size_t i = 0; i < m_pipes.size(); ++i) {
        const PipeSegment segment = m_atMiddle ? m_pipes[i].GetSegment() : m_pipes[i].GetSegment(cursor);
        // At the middle, the cursor plays no part. Otherwise each label stands at the foot of the
        // cursor on its own pipe.
        PlaceBeside(LabelAt(i), segment, m_atMiddle ? segment.Middle() : segment.Foot(cursor), *m_settings);
        LabelAt(i).SetTextAlign(m_settings->m_bBelowLine ? LabelAlign::TopCenter : LabelAlign::BottomCenter);
    }
}

// The label of the farthest pipe stands at the cursor, or at the fixed distance from the nearest pipe.
void KyHvacKtPipeLabel::StackLabels(const AcGePoint3d& cursor) {
    AcGePoint3dArray feet;
    for (const CNTLabelPipe& pipe : m_pipes)
        feet.push_back(pipe.GetFootPoint(cursor));
    // Without this the farthest foot below would be read from an empty list.
    if (feet.empty())
        return;
    const auto distance = [&](const AcGePoint3d& foot) { return cursor.Distance2d(foot); };
    const int farthest = std::ranges::max_element(feet, {}, distance) - feet.begin();
    const AcGeVector3d outwards = (cursor - feet[farthest]).inPlan().normal();
    // The fixed distance is counted from the nearest foot, in the direction that leads from the
    // farthest foot to the cursor.
    const AcGePoint3d base = m_settings->m_bFixedDistance
                                 ? std::ranges::min(feet, {}, distance) + outwards * m_settings->m_dFixedDistance
                                 : cursor;
    for (int i = 0; i < std::ssize(feet); ++i) {
        KyDbHvacPipeLabel& label = LabelAt(i);
        // Steps of one printed text height. With three pipes, farthest at index 0 gives 0, 1, 2
        // steps and farthest at index 2 gives 2, 1, 0, so the farthest pipe's label is at the base
        // either way and the others lie outwards.
        const double offset = label.GetTextHeight() * label.GetPrintScale() * (farthest == 0 ? i : farthest - i);
        label.SetAngle(SlopeAngle(LeftToRight(m_pipes[i].GetSegment(cursor))));
        label.SetPtAttach(feet[i]);
        // Stacked in plan, but each label takes the height of the foot on its own pipe.
        label.SetLocation((base + outwards * offset).atZ(feet[i].z));
        label.SetHasSlash(m_settings->m_bSlash);
        label.SetLeadLineDistance(m_settings->m_dLeaderGap);
        label.SetRedirection(m_reversed);
    }
}

// A label that stands beyond the ends of its own pipe goes to the first of the others under it.
void KyHvacKtPipeLabel::AttachLabels() {
    std::vector<BoxIndex::Entry> boxes;
    // The key of each box is the number of boxes before it, which is the index of its pipe.
    for (const CNTLabelPipe& pipe : m_pipes)
        boxes.emplace_back(pipe.Path().Extents(), boxes.size());
    const BoxIndex index(boxes);
    for (size_t i = 0; i < m_pipes.size(); ++i) {
        if (AttachLabelToPipe(LabelAt(i), m_pipes[i]))
            continue;
        // The boxes only narrow the choice to pipes near the attachment point; AttachLabelToPipe
        // makes the real test. If none accepts, the label stays unattached and Commit adds it all
        // the same.
        for (const BoxIndex::Key other : index.Find(AcDbExtents::Around(LabelAt(i).GetPtAttach(), g_distZero))) {
            if (AttachLabelToPipe(LabelAt(i), m_pipes[other]))
                break;
        }
    }
}

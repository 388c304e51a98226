/*
 * Counts the parts of plans drawn with plain lines and blocks, taking what each entity is from the
 * id of its layer. PlanCounter walks the ids once: a member of a riser group has its whole group
 * counted by StatPerpRiser, and other entities go by their layer's role to a counting method. On
 * the way, straight pieces of pipe gather in m_lines and riser blocks in m_risers.
 * CountJunctionFittings reads both only after the walk, because the fitting at a place depends on
 * all the pipes that meet there.
 */
#include "tools/material/counting/LineDrawnPlans.h"

#include "companions/pipekeeper/CNTPipe.h"
#include "kernel/nt/NT.h"
#include "platform/catalog/CustomProject.h"
#include "platform/drawing/Entities.h"
#include "tools/material/counting/CountFilter.h"
#include "tools/material/counting/PipeSizes.h"
#include "tools/material/counting/PlainFittings.h"
#include "tools/material/counting/RiserGroups.h"

namespace {

enum class Part { None, FloorValve, Coil, Manifold, Radiator, FanCoil, Valve, Riser, Pipe };

// What a layer's id says of its entities.
struct LayerRole {
    Part part = Part::None;
    CString system;  // the remark that keeps its pipes apart from others
    // Set by 系统图 in the id; CountBend judges angles by other limits for such lines.
    bool inDiagram = false;
};

// The prefix picks the family, and then the first test that fits decides: 地板-盘管 is a floor coil,
// while 空调-风机盘管 is a fan coil. An id that fits no test gives None, which CountEntity adds to the
// uncountable ones.
Part PartOn(const CString& id) {
    if (id.StartsWith("地板-")) {
        if (id.Contains("设备"))
            return Part::FloorValve;
        if (id.EndsWith("盘管"))
            return Part::Coil;
        return id.Contains("分集水器") ? Part::Manifold : Part::None;
    }
    if (!id.StartsWith("分户-") && !id.StartsWith("垂直-") && !id.StartsWith("空调-"))
        return Part::None;
    if (id.EndsWith("散热器"))
        return Part::Radiator;
    if (id.EndsWith("风机盘管"))
        return Part::FanCoil;
    if (id.Contains("管上设备"))
        return Part::Valve;
    // This has to come before the test for pipes: 扣弯 may stand anywhere in the id, so one that
    // also ends in 干管 is still a riser.
    if (id.Contains("扣弯") || id.EndsWith("竖管") || id.EndsWith("立管"))
        return Part::Riser;
    return id.EndsWith("干管") || id.EndsWith("支管") ? Part::Pipe : Part::None;
}

CString SystemOn(const CString& id) {
    if (id.Contains("分户") || id.Contains("垂直"))
        return id.Contains("供水") ? "采暖-供水" : id.Contains("回水") ? "采暖-回水" : "其他";
    if (id.Contains("地板"))
        return "采暖-地热盘管";
    // The first medium found in the id wins. 空调-冷却水供水干管 gives 空调水-冷却水供水, because 冷水供水, though
    // tried earlier, is not a part of that text.
    for (const CString medium : kAirConditioningMedia) {
        if (id.Contains(medium))
            return "空调水-" + medium;
    }
    return "其他";
}

// That of the pipe on which it sits, or else its own.
CString GetValvePipeSize(const AcDbBlockReference& block) {
    const PlainRecord valve(block.objectId());
    const double level = LeadingDouble(valve.TextOf(plain::kElevation));
    for (const AcDbObjectId id : GetPipesThroughBlock(block)) {
        const CNTMainPipe pipe(id);
        CString material;
        double elevation = 0, diameter = 0;
        // In plan, pipes of several elevations can cross at the valve. Only one at the valve's own
        // level, with a readable material and size, may name the size, and the first such pipe
        // does.
        if (pipe.GetElevation(elevation) && NT::IsEqual(elevation, level, kLevelTolerance) &&
            pipe.GetMaterial(material) && pipe.GetDN(diameter))
            return PlainPipeSize(id);
    }
    return valve.TextOf(plain::kDiameterPrefix) + valve.TextOf(plain::kValveDiameter);
}

class PlanCounter {
public:
    PlanCounter(const SMaterialListOptions& options, Tally& tally) : m_options(options), m_tally(tally) {}

    void Count(const AcDbObjectIdArray& ids) {
        for (const AcDbObjectId id : ids) {
            // Without this test the members of a counted riser would be counted a second time,
            // singly, by their layers.
            if (CountWithRiserGroup(id))
                continue;
            if (const auto entity = OpenForRead<AcDbEntity>(id))
                CountEntity(*entity);
        }
        CountJunctionFittings(m_risers, m_lines, m_tally);
    }

private:
    const LayerRole& RoleOf(const AcDbEntity& entity) {
        // Each layer is looked up once. One without an id keeps the default role, whose part is
        // None. The returned reference stays valid while the map grows, since unordered_map does
        // not move its elements.
        const auto [role, isNew] = m_roles.try_emplace(entity.layer());
        if (CString id; isNew && NT::GetKNtLayer(entity.layer(), id))
            role->second = {PartOn(id), SystemOn(id), id.Contains("系统图")};
        return role->second;
    }

    // A riser group is counted whole, when the first of its members comes up. False for an entity that is in none.
    bool CountWithRiserGroup(AcDbObjectId id) {
        AcDbObjectId group;
        if (!NT::GetGroupID(id, group))
            return false;
        const auto [isRiser, isNew] = m_isRiserGroup.try_emplace(group, false);
        // Only the first member to come up is tried, and its answer is kept for the group. The
        // members of a group that is no riser all get false and are counted singly.
        if (CRHPerpRiser riser; isNew && riser.Attach(id)) {
            isRiser->second = true;
            StatPerpRiser(riser.GetAllInfo(), m_tally);
            AddEndsOfRiser(riser, group);
        }
        return isRiser->second;
    }

    // What meets the mains: a stub at each link's end, or without a link the riser's own last pipe.
    void AddEndsOfRiser(const CRHPerpRiser& riser, AcDbObjectId group) {
        // The stub gives the link's end a direction along Y, so a main along X that ends there
        // meets it at 90° and gets an elbow.
        constexpr AcGeVector3d kStub(0, 1.1);
        // Supply and return can end in the same pipe. Its lines go in once, as a second copy would
        // add an arm to every junction they touch.
        std::set<AcDbObjectId> endPipes;
        for (const auto& [link, endPipe] : {std::pair(riser.GetAllInfo().supplyLink, riser.GetFirstSupPipeId()),
                                            std::pair(riser.GetAllInfo().returnLink, riser.GetLastRetPipeId())}) {
            if (link.IsValid()) {
                const PlainRecord record(link.pipe);
                // The size is put together from prefix and number as in AddLines, because
                // AddReducer compares sizes as texts.
                const CString size = GetSizePrefix(record.TextOf(plain::kLinkMaterial)) +
                                     NT::ftoa(NT::GetCStringRightNumber(record.TextOf(plain::kLinkSize)));
                m_lines.push_back({link.point, link.point + kStub, size, false, group});
            } else if (endPipes.insert(endPipe).second) {
                AddLines(*OpenForRead<AcDbEntity>(endPipe), group);
            }
        }
    }

    void AddLines(const AcDbEntity& pipe, AcDbObjectId riserGroup = {}) {
        if (!AcDbLine::cast(&pipe) && !AcDbPolyline::cast(&pipe))
            return;
        const PlainRecord record(pipe.objectId());
        const CString size = GetSizePrefix(record.TextOf(plain::kMaterial)) + record.TextOf(plain::kDiameter);
        const CurvePath path = AcDbCurve::cast(&pipe)->path();
        for (const CurveSegment& segment : path.segments) {
            // Pieces of no length are left out because they have no direction, which MeetAt and
            // CountBend need. The corner of an L-shaped polyline becomes the shared end of two
            // lines, and so gets its elbow like any other bend.
            if (!segment.IsArc() && !segment.start.isEqualTo(segment.end))
                m_lines.push_back({segment.start, segment.end, size, RoleOf(pipe).inDiagram, riserGroup});
        }
    }

    void CountEntity(const AcDbEntity& entity) {
        const AcDbObjectId id = entity.objectId();
        switch (RoleOf(entity).part) {
            case Part::None: ++m_tally.uncountable; return;
            case Part::FloorValve: return CountFloorValve(entity);
            case Part::Coil: return CountCoil(entity);
            case Part::Manifold: return CountManifold(id);
            case Part::Radiator: return CountRadiator(id);
            case Part::FanCoil: return AddPieces("风机盘管", PlainRecord(id).TextOf(plain::kModel));
            case Part::Valve: return CountValve(entity);
            case Part::Riser: return CountRiser(entity);
            case Part::Pipe: return CountPipe(entity);
        }
    }

    // Pieces join an equal article that is already in the tally, whatever its remark.
    void AddPieces(const CString& name, const CString& specification = {}, int count = 1, const CString& unit = "个") {
        m_tally.AddMaterial(Pieces(name, specification, count, unit), Tally::Compare::WithoutRemark);
    }

    // The length is in metres.
    void AddPipe(const AcDbEntity& entity, double length) {
        if (!NT::Greater(length, 0))
            return;
        const CNTPipe pipe(entity.objectId());
        const CString material = pipe.TextOf(plain::kMaterial);
        double diameter = 0;
        pipe.GetDN(diameter);
        SMaterialList item = PipeItem(material, GetSizeLabelText(material, diameter), diameter, length, m_options);
        if (m_options.pipes.bySystemName)
            item.remark = RoleOf(entity).system;
        m_tally.AddMaterial(std::move(item));
    }

    void CountPipe(const AcDbEntity& entity) {
        const CNTMainPipe pipe(entity.objectId());
        CString material;
        double length = 0, diameter = 0;
        if (!pipe.GetLength(length))
            return;
        // A pipe without a material or size is not measured, but its lines are still recorded
        // below, since its neighbours' fittings depend on it.
        if (pipe.GetMaterial(material) && pipe.GetDN(diameter))
            AddPipe(entity, length);
        else
            ++m_tally.uncountable;
        AddLines(entity);
    }

    // Only the length counts: a coil's lines are not recorded, so its many bends yield no elbows.
    void CountCoil(const AcDbEntity& entity) {
        if (double length = 0; CNTMainPipe(entity.objectId()).GetLength(length))
            AddPipe(entity, length);
    }

    void CountRiser(const AcDbEntity& entity) {
        const CNTRiserPipe riser(entity.objectId());
        double start = 0, end = 0;
        const bool hasStart = riser.GetStartElevation(start), hasEnd = riser.GetEndElevation(end);
        // A riser whose two elevations are equal within the tolerance adds no pipe and is not
        // uncountable either. The length does not depend on direction: 0 to 3 and 3 to 0 both give
        // 3 m.
        if (!hasStart && !hasEnd)
            ++m_tally.uncountable;
        else if (!NT::IsEqual(start, end, kLevelTolerance))
            AddPipe(entity, std::abs(end - start));
        // Also done for a riser that added no length, because the pipes that meet at its block may
        // still need fittings.
        m_risers.push_back(entity.objectId());
    }

    void CountValve(const AcDbEntity& entity) {
        if (const auto* block = AcDbBlockReference::cast(&entity))
            AddPieces(PlainRecord(block->objectId()).TextOf(plain::kValveName), GetValvePipeSize(*block));
    }

    void CountFloorValve(const AcDbEntity& entity) {
        // With manifold kits, CountManifold adds the valves to each manifold, so counting the
        // drawn ones too would double them.
        if (CString name; !m_manifoldKits && PlainRecord(entity.objectId()).GetText(plain::kValveName, name))
            CountValve(entity);
    }

    void CountManifold(AcDbObjectId id) {
        CString pairs;
        // Five port pairs give 5路分集水器; manifolds with different numbers of pairs are therefore
        // different articles.
        AddPieces(PlainRecord(id).GetText(plain::kPortPairs, pairs) ? pairs + "路分集水器" : "分集水器", "", 1, "套");
        if (m_manifoldKits) {
            AddPieces("活接式过滤球阀");
            AddPieces("阳活接球阀");
            AddPieces("排气阀", "", 2);
        }
    }

    void CountRadiator(AcDbObjectId id) {
        const CHKRadiator radiator(id);
        std::vector<SHKRadPieceNum> groups;
        if (!radiator.GetPiecesNum(groups))
            ++m_tally.uncountable;
        for (const SHKRadPieceNum& group : groups)
            m_tally.AddMaterial(RadiatorGroupItem(radiator, group));
    }

    const SMaterialListOptions& m_options;
    Tally& m_tally;
    // Read once, so that CountFloorValve and CountManifold follow the same rule throughout a
    // count.
    const bool m_manifoldKits = HVAC::GetCustomProject() == CustomProject::ManifoldKits;
    std::unordered_map<CString, LayerRole> m_roles;
    // Whether each group met so far is a riser; an entry also means that the group has been dealt
    // with.
    std::unordered_map<AcDbObjectId, bool> m_isRiserGroup;
    AcDbObjectIdArray m_risers;
    // Pieces of single pipes and the ends of riser groups together, so that a riser's joint with a
    // main is found like any other.
    std::vector<PipeLine> m_lines;
};

}  // namespace

void CountLineDrawnPlans(const AcDbObjectIdArray& ids, const SMaterialListOptions& options, Tally& tally) {
    // The counter lives for this call only. Pipes that meet, and the members of a riser group,
    // must therefore come in the same ids.
    PlanCounter(options, tally).Count(ids);
}

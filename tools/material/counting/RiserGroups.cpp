/*
 * Counts a line-drawn riser: links, pipes, radiators with their branches, and the fittings where
 * these meet. RiserCounter adds lengths and pieces to the tally at once, but stores the pipes'
 * paths and all open ends. CountJunctions then gathers the ends that share a point and picks a
 * fitting for each such point, so it must run after every pipe and radiator has been recorded.
 */
#include "tools/material/counting/RiserGroups.h"

#include "companions/pipekeeper/CNTPipe.h"
#include "platform/base/Numbers.h"
#include "platform/drawing/Entities.h"
#include "tools/material/counting/PipeSizes.h"
#include "tools/material/counting/PlainFittings.h"

namespace {

// The usual material and link size stand where the link's record names none.
constexpr char kUsualMaterial[] = "镀锌钢管";
constexpr char kUsualLinkSize[] = "DN20";
constexpr char kBranchSize[] = "DN15";

// The end of a pipe with its size, or that of a radiator's branch with none.
struct End {
    AcGePoint3d point;
    CString size;
};

class RiserCounter {
public:
    explicit RiserCounter(Tally& tally) : m_tally(tally) {}

    void CountLink(const CRHPerpLink& link) {
        if (!link.IsValid())
            return;
        CString material = kUsualMaterial, size = kUsualLinkSize;
        PlainRecord(link.pipe).GetText(plain::kLinkMaterial, material);
        PlainRecord(link.pipe).GetText(plain::kLinkSize, size);
        // Without a length the link's valve and elbows are listed with no size, and Add drops the
        // 0 metres.
        if (link.length <= 0)
            size.Empty();
        Add(Metres(material, size, link.length));
        AddValve(link.valve, size);
        Add(Pieces(kRightElbow, size, link.elbows));
    }

    void CountPipe(AcDbObjectId id) {
        const CNTRiserPipe pipe(id);
        CString material, size;
        double length = 0, diameter = 0;
        if (!pipe.GetLength(length) || !pipe.GetMaterial(material) || !pipe.GetDN(diameter)) {
            // Such a pipe still leaves its path and ends below, with an empty size, so that
            // junctions along it are found.
            ++m_tally.uncountable;
        } else if (length > 0) {
            size = PlainPipeSize(id);
            Add(Metres(material, size, length));
        }
        const CurvePath path = OpenForRead<AcDbCurve>(id)->path();
        m_pipes.push_back({path, size});
        m_ends.insert(m_ends.end(), {{path.StartPoint(), size}, {path.EndPoint(), size}});
    }

    void CountRadiator(AcDbObjectId id) {
        const CRHPerpRadiator radiator(id);
        std::vector<SHKRadPieceNum> groups;
        if (!radiator.GetPiecesNum(groups))
            ++m_tally.uncountable;
        for (const SHKRadPieceNum& group : groups) {
            const SMaterialList item = RadiatorGroupItem(radiator, group);
            // In any other unit the number of pieces is taken as a length in metres.
            const bool isInPieces = radiator.GetUnit() == "片" || radiator.GetUnit() == "组";
            Add(isInPieces ? item : Metres(item.name, item.specification, group.pieces));
        }

        // A valve takes the place of one of the bypass's two tees.
        const SRHDrawRiserRadSet parts = radiator.GetSettings();
        AddValve(parts.inletValve, kBranchSize);
        AddValve(parts.outletValve, kBranchSize);
        Add(Pieces(kRightElbow, kBranchSize, parts.elbows));
        // The two comparisons count the missing valves: with a valve at the inlet only, one tee
        // remains, and with both there is none to add.
        if (parts.hasBypass)
            Add(Pieces(kTee, kBranchSize, parts.inletValve.IsEmpty() + parts.outletValve.IsEmpty()));
        Add(Metres(kUsualMaterial, kBranchSize, radiator.GetRadPipeLength()));

        // The branches' ends carry no size, so a junction takes its size from the pipe.
        for (const auto& port : {radiator.GetRSK(), radiator.GetCSK()}) {
            if (port)
                m_ends.push_back({*port});
        }
    }

    void CountJunctions() {
        for (auto first = m_ends.begin(); first != m_ends.end();) {
            const AcGePoint3d point = first->point;
            // Moves the ends at this point to the front, so each end falls into exactly one
            // junction. Being stable, it keeps the pipes' ends ahead of the radiators', and the
            // first end names the size.
            const auto rest = std::stable_partition(first + 1, m_ends.end(),
                                                    [&](const End& end) { return end.point.isEqualTo(point); });
            CountJunction({first, rest});
            first = rest;
        }
    }

private:
    struct Pipe {
        CurvePath path;
        CString size;
    };

    void Add(SMaterialList item) {
        // Callers may pass counts and lengths of 0; these leave no line in the list.
        if (item.quantity > 0)
            m_tally.AddMaterial(std::move(item));
    }

    void AddValve(const CString& name, const CString& size) {
        if (!name.IsEmpty())
            Add(Pieces(name, size));
    }

    void CountJunction(std::span<const End> ends) {
        const AcGePoint3d& point = ends.front().point;
        CString size = ends.front().size, otherSize = kBranchSize;
        // The last sized end after the first one is the other side of a possible reducer.
        for (const End& end : ends.subspan(1)) {
            if (!end.size.IsEmpty())
                otherSize = end.size;
        }

        int arms = static_cast<int>(ends.size());
        std::vector<AcGeVector3d> courses;
        for (const Pipe& pipe : m_pipes) {
            if (!pipe.path.ClosestPoint(point).isEqualTo(point))
                continue;
            const AcGePoint3d start = pipe.path.StartPoint(), end = pipe.path.EndPoint();
            courses.push_back(end - start);
            // A pipe that passes the point adds two arms. One branch on it makes 1 + 2, a tee with
            // the pipe's size, and two opposite branches make 2 + 2, a cross.
            if (ends.size() <= 2 && !start.isEqualTo(point) && !end.isEqualTo(point)) {
                arms += 2;
                if (size.IsEmpty())
                    size = pipe.size;
            }
        }
        // Two ends of parallel pipes form a straight joint, which needs at most a reducer; any
        // other two arms make an elbow. The end of a lone pipe has one arm and gets nothing.
        if (arms == 2 && courses.size() >= 2 && courses[0].isParallelTo(courses[1]))
            AddReducer(m_tally, size, otherSize);
        else
            AddJunction(m_tally, arms, size);
    }

    Tally& m_tally;
    std::vector<Pipe> m_pipes;
    std::vector<End> m_ends;
};

}  // namespace

// Pipes must come before radiators, because CountJunction takes the size of the first end recorded
// at a point. The links leave no ends here; the caller joins them to the mains.
void StatPerpRiser(const SRHRiserSys& system, Tally& tally) {
    RiserCounter counter(tally);
    counter.CountLink(system.supplyLink);
    counter.CountLink(system.returnLink);
    for (const AcDbObjectId id : system.pipes)
        counter.CountPipe(id);
    for (const AcDbObjectId id : system.radiators)
        counter.CountRadiator(id);
    counter.CountJunctions();
}

SMaterialList RadiatorGroupItem(const CHKRadiator& radiator, const SHKRadPieceNum& group) {
    SMaterialList item = Pieces("散热器", radiator.TextOf(plain::kRadiatorType), 1, "组");
    // The number of pieces goes into the remark, so a group of 10 reads 每组10片 with a quantity of
    // 1.
    item.remark = "每组" + NT::ftoa(group.pieces) + "片";
    return item;
}

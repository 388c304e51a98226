/*
 * Works out the fittings of line-drawn pipes from the number of arms at each point: a pipe that
 * ends there has one arm, and a pipe that runs through has two. CountJunctionFittings first
 * handles the riser blocks, level by level, and remembers the places where several pipes meet. It
 * then takes the ends of all lines and skips those places. Both passes end in AddJunction, except
 * that two lines meeting end to end go to CountBend, which looks at their angle.
 */
#include "tools/material/counting/PlainFittings.h"

#include "companions/pipekeeper/CNTPipe.h"
#include "platform/base/Numbers.h"
#include "platform/drawing/Entities.h"
#include "platform/geometry/BoxIndex.h"
#include "tools/material/counting/PipeSizes.h"

namespace {

void AddFitting(Tally& tally, const CString& name, const CString& size) {
    tally.AddMaterial(Pieces(name, size), Tally::Compare::WithoutRemark);
}

// Those on frozen layers are not counted, so they join nothing.
bool IsPlainCurve(const AcDbCurve* curve) {
    if (!AcDbLine::cast(curve) && !AcDbPolyline::cast(curve) && !AcDbArc::cast(curve))
        return false;
    const auto* layer = Peek<AcDbLayerTableRecord>(curve->layerId());
    return !layer || !layer->isFrozen();
}

int ArmsAt(AcDbObjectId pipe, const AcGePoint3d& point) {
    const CurvePath path = OpenForRead<AcDbCurve>(pipe)->path();
    // A pipe that would reach the point only if extended does not run through it, so it has one
    // arm.
    const bool runsThrough = path.ClosestPoint(point).isEqualTo(point) && !path.StartPoint().isEqualTo(point) &&
                             !path.EndPoint().isEqualTo(point);
    return runsThrough ? 2 : 1;
}

// The pipes of one elevation at a riser.
struct Level {
    double elevation;
    CString size;  // of the first
    int arms = 0;
};

std::vector<Level> LevelsAt(const AcGePoint3d& point, const AcDbObjectIdArray& pipes) {
    std::vector<Level> levels;
    for (const AcDbObjectId pipe : pipes) {
        double elevation = 0;
        if (!CNTMainPipe(pipe).GetElevation(elevation))
            continue;
        // In plan, pipes of different elevations seem to meet at the riser; grouping them by level
        // keeps them from being joined with each other.
        auto level = std::ranges::find_if(
            levels, [&](const Level& known) { return NT::IsEqual(known.elevation, elevation, kLevelTolerance); });
        if (level == levels.end())
            level = levels.insert(level, {elevation, PlainPipeSize(pipe)});
        level->arms += ArmsAt(pipe, point);
    }
    return levels;
}

// Returns the place when several pipes meet there, whose lines then need no fitting of their own.
std::optional<AcGePoint3d> CountFittingsAtRiser(AcDbObjectId id, Tally& tally) {
    const CNTRiserPipe riser(id);
    const auto block = OpenForRead<AcDbBlockReference>(id);
    double start = 0, end = 0;
    if (!block || !riser.GetStartElevation(start) || !riser.GetEndElevation(end))
        return std::nullopt;
    const auto [bottom, top] = std::minmax(start, end);

    const AcDbObjectIdArray pipes = GetPipesThroughBlock(*block);
    for (const Level& level : LevelsAt(block->position(), pipes)) {
        if (NT::Less(level.elevation, bottom) || NT::Greater(level.elevation, top))
            continue;
        const bool riserRunsThrough = NT::Greater(level.elevation, bottom) && NT::Less(level.elevation, top);
        // For a riser from 0 to 3 m, a main that ends at 0 makes 1 + 1 arms, an elbow. A branch
        // that ends at 1.5 makes 1 + 2, a tee, and a main running through there 2 + 2, a cross.
        AddJunction(tally, level.arms + (riserRunsThrough ? 2 : 1), level.size);
    }
    return pipes.size() > 1 ? std::optional(block->position()) : std::nullopt;
}

// Of two lines that both touch the point. Lines that overlap meet only at a shared end, and only at one.
bool MeetAt(const PipeLine& earlier, const PipeLine& later, const AcGePoint3d& point) {
    // Once a shared end is found, the answer is final: the lines meet there and nowhere else.
    for (const AcGePoint3d& end : {later.start, later.end}) {
        if (earlier.EndsAt(end))
            return end.isEqualTo(point);
    }
    // With no shared end, lines of different directions meet, as a branch does on a main, while
    // parallel ones merely overlap.
    return !(earlier.end - earlier.start).isParallelTo(later.end - later.start);
}

bool IsJunction(const std::vector<const PipeLine*>& lines, const AcGePoint3d& point) {
    for (size_t i = 0; i < lines.size(); ++i) {
        for (size_t j = i + 1; j < lines.size(); ++j) {
            // StatPerpRiser has already counted the fittings within a group. A null group means no
            // riser, so two single pipes are not taken for members of one.
            const bool inOneRiser = lines[i]->riserGroup && lines[i]->riserGroup == lines[j]->riserGroup;
            if (!inOneRiser && MeetAt(*lines[i], *lines[j], point))
                return true;
        }
    }
    return false;
}

// In a diagram the plan's Y runs at 45°, which halves a bend's angle; a right angle drawn there counts as straight.
void CountBend(const PipeLine& first, const PipeLine& second, Tally& tally) {
    const bool inDiagram = first.inDiagram || second.inDiagram;
    const double straightUpTo = ToRadians(inDiagram ? 13 : 22.5), halfBendUpTo = ToRadians(inDiagram ? 32 : 67.5);
    double angle = (first.end - first.start).angleTo(second.end - second.start);
    // Lines may be drawn either way, so 170° counts as 10°.
    angle = std::min(angle, kPi - angle);
    // A drawn 45° stays 45°, which is above 32° and gives a right elbow; 22.5° gives a 45° elbow.
    if (inDiagram)
        angle = std::min(angle, kHalfPi - angle);

    if (NT::LessOrEqual(angle, straightUpTo))
        AddReducer(tally, first.size, second.size);
    else
        AddFitting(tally, NT::LessOrEqual(angle, halfBendUpTo) ? "45度弯头" : kRightElbow, first.size);
}

// The first of the lines that end at a point answers for the junction there, and gives it its size.
void CountJunctionAtEnd(const PipeLine& line, const AcGePoint3d& point, const std::vector<const PipeLine*>& touching,
                        Tally& tally) {
    const auto endsHere = [&](const PipeLine* other) { return other->EndsAt(point); };
    // Every line that ends here arrives with the same point, and this lets just one of them
    // through, so the junction is counted once. The search cannot fail, because the line itself is
    // among those touching.
    if (*std::ranges::find_if(touching, endsHere) != &line || !IsJunction(touching, point))
        return;
    // A branch ending on a main that runs through gives 2 * 2 - 1 = 3 arms, a tee. Two arms are
    // possible only when exactly two lines touch and both end here, so the last one is the other
    // line.
    const auto arms = static_cast<int>(2 * std::ssize(touching) - std::ranges::count_if(touching, endsHere));
    if (arms == 2)
        CountBend(line, *touching.back(), tally);
    else
        AddJunction(tally, arms, line.size);
}

}  // namespace

void AddJunction(Tally& tally, int arms, const CString& size) {
    constexpr std::array kNames = {kRightElbow, kTee, "四通"};
    // A single arm is an open end, and more than four have no name in the table.
    if (arms >= 2 && arms - 2 < std::ssize(kNames))
        AddFitting(tally, kNames[arms - 2], size);
}

void AddReducer(Tally& tally, const CString& size, const CString& otherSize) {
    // The order of the two texts is fixed, so DN20 to DN25 and DN25 to DN20 are the same article,
    // DN25-DN20.
    if (size != otherSize)
        AddFitting(tally, "变径", std::max(size, otherSize) + "-" + std::min(size, otherSize));
}

AcDbObjectIdArray GetPipesThroughBlock(const AcDbBlockReference& block) {
    constexpr double kMargin = 2;
    const AcDbDatabase& drawing = WorkingDatabase();
    // The box only narrows the search and brings entities of all kinds. IsPlainCurve has to be
    // tested first below, because the other two tests use the curve.
    AcDbObjectIdArray pipes = drawing.entitiesInBox(drawing.extentsOf(block.objectId()).expandedBy(kMargin));
    std::erase_if(pipes, [&](AcDbObjectId id) {
        const auto curve = OpenForRead<AcDbCurve>(id);
        return !IsPlainCurve(curve.get()) ||
               !curve->getClosestPointTo(block.position(), true).Equal3d(block.position()) ||
               curve->intersectWith(block, AcDb::kOnBothOperands, AcGePlane::kXYPlane).empty();
    });
    return pipes;
}

void CountJunctionFittings(const AcDbObjectIdArray& risers, const std::vector<PipeLine>& lines, Tally& tally) {
    BoxIndex riserPlaces;
    for (const AcDbObjectId riser : risers) {
        if (const auto place = CountFittingsAtRiser(riser, tally))
            riserPlaces.Insert({*place, *place}, riser.handle());
    }

    std::vector<BoxIndex::Entry> boxes;
    // The key of each box is the line's place in the list, by which the loop below finds it again.
    for (const PipeLine& line : lines)
        boxes.emplace_back(AcDbExtents(line.start, line.end), boxes.size());
    const BoxIndex index(boxes);

    for (const PipeLine& line : lines) {
        for (const AcGePoint3d& point : {line.start, line.end}) {
            const AcDbExtents spot = AcDbExtents::Around(point, g_distZero);
            std::vector<const PipeLine*> touching;
            for (const BoxIndex::Key key : index.Find(spot)) {
                if (lines[key].EndsAt(point) || lines[key].Touches(point))
                    touching.push_back(&lines[key]);
            }
            // At a place that the risers' pass has settled, the same pipes would otherwise get a
            // second fitting.
            if (touching.size() > 1 && riserPlaces.Find(spot).empty())
                CountJunctionAtEnd(line, point, touching, tally);
        }
    }
}

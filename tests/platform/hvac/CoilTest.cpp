/*
 * Lays floor heating coils in many rectangles and polygons and checks the pipe as a whole instead
 * of comparing it with stored drawings. Rectangle and Polygon build a coil, Inspection samples its
 * path once, and ExpectLayable turns the measurements into expectations. Other tests fix exact
 * places: ports, the distances between runs, the smallest room that takes a pipe, and the path
 * after mirroring and saving. The random rooms repeat from run to run.
 */
#include <random>

#include "platform/drawing/AcGiWorldDraw.h"
#include "platform/geometry/BoxIndex.h"
#include "tests/platform/hvac/HvacDrawing.h"

namespace {

using Coil = std::unique_ptr<KyDbHvacCoilPipe>;

// The room reaches from the origin to width, height. No side has an edge zone of its own, so one
// spacing holds throughout until a test sets other side data.
Coil Rectangle(int pattern, double width, double height, double spacing, double port) {
    auto coil = std::make_unique<KyDbHvacCoilPipe>();
    const SCoilPipeBdData side{.haveBoundary = false, .spaceIn = spacing};
    coil->SetRectCoilType(static_cast<CoilPattern>(pattern));
    coil->SetTopRightPoint({width, height});
    coil->SetCoilsDist(spacing);
    coil->SetPortDist(port);
    coil->SetTopBdData(side);
    coil->SetBotBdData(side);
    coil->SetLeftBdData(side);
    coil->SetRightBdData(side);
    return coil;
}

// Corners are handed over one at a time, and their order matters: the ports are placed by the
// first one.
Coil Polygon(const AcGePoint3dArray& outline, double spacing, CoilDrawType type = CoilDrawType::DoubleLine) {
    auto coil = std::make_unique<KyDbHvacCoilPipe>();
    coil->SetCoilPipeType(CoilPipeType::Polygon);
    coil->SetCoilsDrawType(type);
    coil->SetCoilsDist(spacing);
    for (const AcGePoint3d& corner : outline)
        coil->SetCoilsAllPoint(corner);
    return coil;
}

AcGePoint3dArray Box(double width, double height) {
    return {{0, 0}, {width, 0}, {width, height}, {0, height}};
}

// What a fitter would check, with distances in spacings.
class Inspection {
public:
    Inspection(const KyDbHvacCoilPipe& coil, const AcGePoint3dArray& room)
        : m_path(coil.path()), m_room(room), m_walls(ClosedPathThrough(room)), m_spacing(coil.GetCoilsDist()) {
        double along = 0;
        for (const CurveSegment& segment : m_path.segments) {
            // The key is the segment's number, so this has to come before the start is appended to
            // m_starts.
            m_index.Insert(segment.Extents(), m_starts.size());
            m_starts.push_back(along);
            // Arcs are sampled at most 30 mm apart and straight segments at most one spacing: 950
            // mm at 300 gives 1 + 3 = 4 samples, 237.5 mm apart. A segment's end is left to the
            // next segment, whose start it is.
            const int steps = 1 + static_cast<int>(segment.Length() / (segment.IsArc() ? 30 : m_spacing));
            for (int i = 0; i < steps; ++i)
                m_samples.emplace_back(segment.PointAt(1.0 * i / steps), along + segment.Length() * i / steps);
            along += segment.Length();
        }
    }

    bool IsOneUncrossedLine() const {
        const std::vector<CurveSegment>& segments = m_path.segments;
        for (size_t i = 0; i < segments.size(); ++i) {
            if (i > 0 && !segments[i].start.Equal3d(segments[i - 1].end))
                return false;
            for (const size_t other : m_index.Find(segments[i].Extents())) {
                // Each pair is tested once, from its earlier segment, and direct neighbours are
                // skipped because they share an end. So is a segment that starts within 1 mm of
                // this one's end, as happens after a tiny piece. The first comparison also keeps i
                // + 1 in range.
                if (other > i + 1 && m_starts[other] > m_starts[i + 1] + 1 &&
                    !Intersect(segments[i], segments[other]).empty())
                    return false;
            }
        }
        return !segments.empty();
    }

    // In mm, apart from the leads; negative outside.
    double LeastWallDistance(double leadLength) const {
        const double length = m_path.Length();
        double least = 1e9;
        for (const auto& [point, along] : m_samples) {
            if (along > leadLength && along < length - leadLength)
                least = std::min(least, WallDistance(point));
        }
        return least;
    }

    // Between stretches that are not one bend.
    double NarrowestGap() const {
        double least = 1;
        for (const auto& [point, along] : m_samples) {
            for (const size_t other : m_index.Find(AcDbExtents::Around(point, m_spacing))) {
                const CurveSegment& segment = m_path.segments[other];
                const double fraction = segment.ClosestFraction(point);
                // Distance along the pipe tells a neighbouring run from the same bend: at a
                // spacing of 300 only places more than 1200 mm further along or back are compared.
                // The result is at most 1.
                if (std::abs(m_starts[other] + fraction * segment.Length() - along) > 4 * m_spacing)
                    least = std::min(least, point.distanceTo(segment.PointAt(fraction)) / m_spacing);
            }
        }
        return least;
    }

    // The farthest that a place of the floor lies from the pipe, leaving aside the strip along the walls.
    double BarestSpot() const {
        const AcDbExtents box = m_walls.Extents();
        double farthest = 0;
        for (AcGePoint3d spot = box.minPoint(); spot.y < box.maxPoint().y; spot.y += 0.7 * m_spacing) {
            for (spot.x = box.minPoint().x; spot.x < box.maxPoint().x; spot.x += 0.7 * m_spacing) {
                // Spots outside the room or within the strip count as 0; at a spacing of 300 the
                // strip is 100 + 100 = 200 mm wide. The 9 remains when the index finds no pipe
                // near the spot, and so fails the limits used here.
                double nearest = WallDistance(spot) > 100 + m_spacing / 3 ? 9 : 0;
                for (const size_t i : m_index.Find(AcDbExtents::Around(spot, 2 * m_spacing)))
                    nearest = std::min(nearest, m_path.segments[i].DistanceTo(spot) / m_spacing);
                farthest = std::max(farthest, nearest);
            }
        }
        return farthest;
    }

    // Area divided by spacing is the ideal length: 4000 by 3000 at 300 needs 40000 mm. The area's
    // sign depends on the direction of the outline and is dropped.
    double LengthOverIdeal() const { return m_path.Length() * m_spacing / std::abs(m_walls.SignedArea()); }

private:
    double WallDistance(const AcGePoint3d& point) const {
        return point.distanceTo(m_walls.ClosestPoint(point)) * (IsInsidePolygon(m_room, point) ? 1 : -1);
    }

    CurvePath m_path;
    AcGePoint3dArray m_room;
    CurvePath m_walls;
    double m_spacing;
    BoxIndex m_index;
    std::vector<double> m_starts;
    std::vector<std::pair<AcGePoint3d, double>> m_samples;
};

void ExpectLayable(const KyDbHvacCoilPipe& coil, const AcGePoint3dArray& room, double leadLength, double barest) {
    const Inspection pipe(coil, room);
    // Stops here if the path is broken or crosses itself, as the measurements below would mean
    // little. The wall distance is in mm, the gap and the bare spot in spacings.
    ASSERT_TRUE(pipe.IsOneUncrossedLine());
    EXPECT_GE(pipe.LeastWallDistance(leadLength), coil.GetSpaceToWall() - 0.05);
    EXPECT_GE(pipe.NarrowestGap(), 0.5);
    EXPECT_LE(pipe.BarestSpot(), barest);
    EXPECT_NEAR(pipe.LengthOverIdeal(), 1, 0.25);
}

// Where the pipe crosses the line through the point, along that line.
std::vector<double> Crossings(const KyDbHvacCoilPipe& coil, const AcGePoint3d& from, const AcGePoint3d& to) {
    std::vector<double> places;
    for (const AcGePoint3d& point : Intersect(coil.path(), CurveSegment::Line(from, to)))
        places.push_back(std::round(point.distanceTo(from)));
    std::ranges::sort(places);
    return places;
}

class Coils : public HvacDrawing {
protected:
    // Gives least plus a multiple of 10, always below most: 150 to 350 yields 150 up to 340. The
    // range must span at least 10, or the remainder would be taken by 0.
    double Between(int least, int most) { return least + 10.0 * (m_random() % ((most - least) / 10)); }

private:
    // Starts from its default seed in every test, so adding or reordering calls of Between changes
    // all rooms drawn after them.
    std::minstd_rand m_random;
};

TEST_F(Coils, EveryPatternCanBeLaidInAnyRectangle) {
    for (int round = 0; round < 12 * kCoilPatternCount; ++round) {
        const int pattern = round % kCoilPatternCount;
        const double spacing = Between(150, 350), width = Between(2200, 5000), height = Between(2200, 5000);
        const double port = round % 2 ? Between(-200, 400) : Between(0, 5000);
        SCOPED_TRACE(Format("pattern %d, %g x %g at %g, port %g", pattern, width, height, spacing, port).ToUtf8());
        const Coil coil = Rectangle(pattern, width, height, spacing, port);
        coil->SetRadius(Between(0, 400));
        ExpectLayable(*coil, Box(width, height), 160, 1.2);
        // The inlet is kept 100 from the side walls: a port at -200 moves to 100. The outlet lies
        // one spacing towards the farther side, so that it stays in the room.
        const double inlet = std::clamp(port, 100.0, width - 100);
        EXPECT_THAT(coil->GetPortEnter(), IsAt({inlet, 0}));
        EXPECT_THAT(coil->GetPortExit(), IsAt({inlet + (inlet <= width / 2 ? spacing : -spacing), 0}));
    }
}

TEST_F(Coils, SpiralsFillConcaveAndPointedRooms) {
    for (int round = 0; round < 120; ++round) {
        const double spacing = Between(150, 320), w = Between(4500, 6500), h = Between(3500, 5500);
        const double a = Between(1100, 2000), b = Between(1100, 2500), c = Between(1100, 2000);
        const AcGePoint3dArray shapes[] = {
            {{0, 0}, {w, 0}, {w, b}, {a, b}, {a, h}, {0, h}},
            {{0, 0}, {w, 0}, {w, h}, {w - c, h}, {w - c, b}, {a, b}, {a, h}, {0, h}},
            {{0, 0}, {w, 0}, {2 * a - 2200, h}},
            {{0, 0}, {w, 0}, {w + a, b}, {w - c, h}, {a, h - 700}},
        };
        AcGePoint3dArray room = shapes[round % std::size(shapes)];
        // Moves the first corner on every 8 rounds, which over 120 rounds starts the pipe at each
        // corner of every shape. The direction below changes every 4 rounds.
        std::rotate(room.begin(), room.begin() + round / 8 % room.size(), room.end());
        if (round / 4 % 2)
            std::ranges::reverse(room);
        SCOPED_TRACE(Format("round %d at %g in ", round, spacing).ToUtf8() + testing::PrintToString(room));
        ExpectLayable(*Polygon(room, spacing, round % 3 ? CoilDrawType::DoubleLine : CoilDrawType::SingleLine), room,
                      400, 2);
    }
}

TEST_F(Coils, NarrowArmsAreFilledFromEveryCorner) {
    const std::pair<AcGePoint3dArray, double> rooms[] = {
        {{{0, 0}, {5500, 0}, {5500, 1700}, {1800, 1700}, {1800, 4300}, {0, 4300}}, 350},
        {{{0, 0}, {5000, 0}, {5000, 1000}, {720, 1000}, {720, 4500}, {0, 4500}}, 270},
        {{{0, 0}, {4200, 0}, {4200, 5300}, {2700, 5300}, {2700, 740}, {1900, 740}, {1900, 5300}, {0, 5300}}, 290},
        {{{0, 0}, {4500, 0}, {4500, 3300}, {2900, 3300}, {2900, 3700}, {0, 3700}}, 350},
    };
    for (auto [room, spacing] : rooms) {
        for (size_t start = 0; start < 2 * room.size(); ++start) {
            // The room is a copy and turns one corner per round. After a full turn it is reversed,
            // so every corner is tried in both directions.
            std::ranges::rotate(room, room.begin() + 1);
            if (start == room.size())
                std::ranges::reverse(room);
            SCOPED_TRACE(testing::PrintToString(room));
            ExpectLayable(*Polygon(room, spacing), room, 400, 1.2);
        }
    }
}

TEST_F(Coils, LinksIntoAThinCentreMeetTheRingAroundSteeply) {
    const std::pair<AcGePoint3dArray, double> rooms[] = {
        {{{1110, 4400}, {6980, 5100}, {9250, 1330}, {8140, 0}, {0, 0}}, 150},
        {{{0, 0}, {8850, 0}, {10140, 2060}, {7390, 5670}, {1290, 4970}}, 120},
    };
    for (const auto& [room, spacing] : rooms) {
        SCOPED_TRACE(testing::PrintToString(room));
        ExpectLayable(*Polygon(room, spacing), room, 400, 2);
    }
}

TEST_F(Coils, RunsKeepThePitchOfTheirZone) {
    const Coil coil = Rectangle(2, 2600, 3000, 300, 0);
    coil->SetLeftBdData({true, 0.5, 100, 300});
    coil->SetRightBdData({true, 0.3, 200, 300});
    coil->SetTopBdData({true, 9, 50, 50});
    // The left zone of 0.5 m has runs 100 apart up to 500, the right one of 0.3 m a last step of
    // 200 from 2300 to 2500, and between them the pitch is 300. The count is even because the pipe
    // enters and leaves through the bottom side.
    EXPECT_THAT(Crossings(*coil, {0, 1500}, {2600, 1500}),
                ElementsAre(100, 200, 300, 400, 500, 800, 1100, 1400, 1700, 2000, 2300, 2500));
    coil->SetRectCoilType(CoilPattern::UTurnSpiral);
    coil->SetTopBdData(coil->GetBotBdData());
    EXPECT_THAT(Crossings(*coil, {0, 1500}, {2600, 1500}), ElementsAre(100, 400, 700, 1000, 1600, 1900, 2200, 2500));
}

TEST_F(Coils, PolygonPortsLieByTheFirstCorner) {
    const Coil coil = Polygon({{4000, 0}, {0, 0}, {0, 3000}, {4000, 3000}, {3900, 50}}, 300);
    coil->SetElevation(1.5);
    EXPECT_THAT(coil->GetCoilsGsPoint(), IsAt({4000, 100, 1500}));
    EXPECT_THAT(coil->GetCoilsHsPoint(), IsAt({4000, 400, 1500}));
    EXPECT_TRUE(coil->GetDirection().isEqualTo({0, 1}));
    coil->SetCoilsDrawType(CoilDrawType::SingleLine);
    EXPECT_THAT(coil->GetCoilsGsPoint(), IsAt({4000, 100, 1500}));
    // A single line ends in the middle of the room, so its return point is not beside the supply.
    EXPECT_LT(coil->GetCoilsHsPoint().Distance2d({2000, 1500}), 1000);

    // The room bends inwards at its first corner, and the ports then lie 200 along the first wall
    // instead of right at the corner.
    const Coil inward = Polygon({{0, 0}, {3000, 0}, {3000, 3000}, {-3000, 3000}, {-3000, -2000}, {0, -2000}}, 300);
    EXPECT_THAT(inward->GetCoilsGsPoint(), IsAt({200, 100}));
    EXPECT_THAT(inward->GetCoilsHsPoint(), IsAt({200, 400}));
}

TEST_F(Coils, NonsenseGivesNoPipe) {
    const double nan = std::nan("");
    for (const double spacing : {0.0, -300.0, nan, 1e-4, 0.01, 1e300}) {
        EXPECT_FALSE(Rectangle(0, 4000, 3000, spacing, 0)->IsValidArea()) << spacing;
        EXPECT_FALSE(Polygon(Box(4000, 3000), spacing)->IsValidArea()) << spacing;
    }
    for (const double width : {0.0, -4000.0, 300.0, nan, 1e300}) {
        EXPECT_FALSE(Rectangle(0, width, 3000, 300, 0)->IsValidArea()) << width;
        // A negative width only mirrors the polygon, which remains a proper room, whereas a
        // rectangle needs its corner above and to the right of the origin.
        EXPECT_EQ(Polygon(Box(width, 3000), 300)->IsValidArea(), width == -4000) << width;
    }
    EXPECT_FALSE(Polygon({{0, 0}, {5000, 0}, {0, 3000}, {3000, 3000}}, 300)->IsValidArea());
    for (int pattern = 0; pattern < kCoilPatternCount; ++pattern) {
        // The smallest side is 500 at a spacing of 300, one spacing with 100 left on either side;
        // 499 is refused.
        EXPECT_FALSE(Rectangle(pattern, 3000, 499, 300, 0)->IsValidArea());
        for (const double height : {500, 1100, 3000})
            EXPECT_TRUE(Inspection(*Rectangle(pattern, 500, height, 300, 250), Box(500, height)).IsOneUncrossedLine());
    }
}

TEST_F(Coils, AMirroredCoilIsTheMirrorImageAndIsSaved) {
    const AcGeMatrix3d map = AcGeMatrix3d::translation({5, 7, 900}) * AcGeMatrix3d::mirroring({}, {1, 2});
    for (const Coil& coil : {Rectangle(1, 4000, 3000, 200, 2000), Polygon({{0, 0}, {5000, 0}, {1000, 4000}}, 200)}) {
        coil->SetLeftBdData({true, 0.6, 100, 200});
        // Computed before transformBy, which changes the coil itself.
        const CurvePath expected = coil->path().TransformedBy(map);
        coil->transformBy(map);
        AddToCurrentSpace(coil->clone());
        SaveAndReopen();
        // The coil of the first round is still in the drawing, so the newest is taken from the
        // back.
        const CurvePath saved = All<KyDbHvacCoilPipe>().back()->path();
        for (double along = 0; along < expected.Length() + 1000; along += 1000)
            EXPECT_LT(saved.PointAt(saved.ParamAtDistance(along))
                          .distanceTo(expected.PointAt(expected.ParamAtDistance(along))),
                      0.01);
    }
}

}  // namespace

#include "platform/hvac/floor/RectangleCoil.h"

#include "platform/drawing/FieldTable.h"

// Two lanes each way make a cell. A pattern is a tree through all cells, and the pipe is the outline of that tree,
// which is always one loop that passes every crossing of two lanes and never crosses itself. Each tree holds the whole
// bottom row, so the loop runs straight along the bottom wall and can be cut open wherever the ports are.
// Column 0 is on the inlet's side.

namespace {

constexpr double kWidestGap = 1.25;     // in pitches
constexpr double kWidestUTurn = 2;      // in pitches
constexpr double kSlant = 0.3;          // of the pitch, at either end of the centre link
constexpr double kSmallStep = 2.0 / 3;  // of the pitch: a lead that is less aside of a run gets no right angles
constexpr int kCellsInStrip = 3;

struct Place {
    int column = 0, row = 0;

    Place operator+(const Place& step) const { return {column + step.column, row + step.row}; }
    bool operator==(const Place&) const = default;
};

// Counter-clockwise.
enum Heading { kRight, kUp, kLeft, kDown };
constexpr Place kSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

Heading Turned(Heading heading, int leftTurns) {
    return static_cast<Heading>((heading + leftTurns + 4) % 4);
}

class CellTree {
public:
    // Begins with the bottom row.
    CellTree(int columns, int rows) : m_last{columns - 1, rows - 1}, m_links(static_cast<size_t>(columns) * rows) {
        StartAt({m_last.column, 0});
        GoTo({0, 0});
    }

    const Place& Last() const { return m_last; }
    const Place& Tip() const { return m_tip; }
    Heading TipHeading() const { return m_heading; }

    void StartAt(const Place& cell) { m_tip = cell; }

    // First along the row, then along the column.
    void GoTo(const Place& cell) {
        while (m_tip.column != cell.column)
            Step(m_tip.column < cell.column ? kRight : kLeft);
        while (m_tip.row != cell.row)
            Step(m_tip.row < cell.row ? kUp : kDown);
    }

    // The corners, as lane numbers, counter-clockwise from the bottom left.
    std::vector<Place> Outline() const {
        constexpr Heading kAlongOwnSide[2][2] = {{kRight, kUp}, {kDown, kLeft}};
        std::vector<Place> corners;
        Place node;
        Heading former = kDown;
        do {
            Heading heading = kAlongOwnSide[node.row % 2][node.column % 2];
            if (m_links[IndexOf({node.column / 2, node.row / 2})] & 1 << Turned(heading, -1))
                heading = Turned(heading, -1);
            if (heading != former)
                corners.push_back(node);
            former = heading;
            node = node + kSteps[heading];
        } while (node != Place());
        return corners;
    }

private:
    size_t IndexOf(const Place& cell) const {
        return static_cast<size_t>(cell.row) * (m_last.column + 1) + cell.column;
    }

    void Step(Heading heading) {
        m_links[IndexOf(m_tip)] |= 1 << heading;
        m_tip = m_tip + kSteps[heading];
        m_links[IndexOf(m_tip)] |= 1 << Turned(heading, 2);
        m_heading = heading;
    }

    Place m_last;
    std::vector<std::uint8_t> m_links;  // of each cell, a bit for each heading
    Place m_tip;
    Heading m_heading = kLeft;
};

// Clockwise into the columns from `left` to `right`, above the bottom row.
void WindInto(CellTree& tree, int left, int right) {
    int bottom = 1, top = tree.Last().row;
    const auto goOnTo = [&](const Place& cell) {
        if (left <= right && bottom <= top)
            tree.GoTo(cell);
    };
    tree.StartAt({left, 0});
    while (left <= right && bottom <= top) {
        goOnTo({left, top});
        ++left;
        goOnTo({right, top});
        --top;
        goOnTo({right, bottom});
        --right;
        goOnTo({left, bottom});
        ++bottom;
    }
}

void GrowSpiral(CellTree& tree) {
    WindInto(tree, 0, tree.Last().column);
}

void GrowStrips(CellTree& tree) {
    for (int left = 0; left <= tree.Last().column;) {
        const int rest = tree.Last().column + 1 - left;
        const int cells = rest == kCellsInStrip + 1 ? 2 : std::min(rest, kCellsInStrip);
        WindInto(tree, left, left + cells - 1);
        left += cells;
    }
}

void GrowCombAlongY(CellTree& tree) {
    for (int column = 0; column <= tree.Last().column; ++column) {
        tree.StartAt({column, 0});
        tree.GoTo({column, tree.Last().row});
    }
}

void GrowCombAlongX(CellTree& tree) {
    for (int row = 1; row <= tree.Last().row; ++row) {
        tree.StartAt({tree.Last().column, row - 1});
        tree.GoTo({tree.Last().column, row});
        tree.GoTo({0, row});
    }
}

void GrowSnakeAlongY(CellTree& tree) {
    for (int column = 0; tree.Last().row > 0 && column <= tree.Last().column; ++column)
        tree.GoTo({column, column % 2 == 0 ? tree.Last().row : 1});
}

void GrowSnakeAlongX(CellTree& tree) {
    for (int row = 1; row <= tree.Last().row; ++row) {
        tree.GoTo({tree.Tip().column, row});
        tree.GoTo({row % 2 == 1 ? tree.Last().column : 0, row});
    }
}

enum Pitches { kLeftAndRight = 1, kTopAndBottom = 2, kAllSides = 3, kZones = 4 };

struct PatternRule {
    void (*grow)(CellTree&);
    int pitches;
    bool turnsAtTip;
};

constexpr PatternRule kRules[kCoilPatternCount] = {
    {GrowSpiral, kAllSides | kZones, true},
    {GrowSpiral, kAllSides | kZones, true},
    {GrowCombAlongY, kLeftAndRight | kZones, false},
    {GrowCombAlongX, kTopAndBottom | kZones, false},
    {GrowSnakeAlongY, kLeftAndRight | kZones, true},
    {GrowSnakeAlongX, kTopAndBottom | kZones, true},
    {GrowStrips, kLeftAndRight | kZones, false},
    {GrowSpiral, kAllSides, true},
    {GrowSpiral, kAllSides, true},
};

const PatternRule* RuleOf(CoilPattern pattern) {
    const auto index = static_cast<size_t>(pattern);
    return index < std::size(kRules) ? &kRules[index] : nullptr;
}

bool Uses(CoilPattern pattern, Pitches pitches) {
    return RuleOf(pattern) && (RuleOf(pattern)->pitches & pitches);
}

// Where a pattern only turns, the pipes lie as far apart as its runs do.
CoilSides SidesOf(CoilPattern pattern, CoilSides sides) {
    if (!UsesTopAndBottom(pattern))
        sides.top =
            sides.bottom = {.haveBoundary = false, .spaceIn = std::min(sides.left.spaceIn, sides.right.spaceIn)};
    if (!UsesLeftAndRight(pattern))
        sides.left =
            sides.right = {.haveBoundary = false, .spaceIn = std::min(sides.top.spaceIn, sides.bottom.spaceIn)};
    if (!UsesBoundaryZones(pattern))
        sides.top.haveBoundary = sides.bottom.haveBoundary = sides.left.haveBoundary = sides.right.haveBoundary = false;
    return sides;
}

double NarrowestGap(const Lanes& lanes) {
    double narrowest = std::numeric_limits<double>::infinity();
    for (size_t i = 1; i < lanes.size(); ++i)
        narrowest = std::min(narrowest, std::abs(lanes[i] - lanes[i - 1]));
    return narrowest;
}

// Of the two lanes of a cell, the one ahead of a step along this axis; between them when the step goes across.
double FrontOfCell(const Lanes& lanes, int cell, int step) {
    return std::lerp(lanes[2 * cell], lanes[2 * cell + 1], (step + 1) / 2.0);
}

// The link is the side after the last corner that turns against the loop's own sense.
void SlantCentreLink(AcGePoint3dArray& loop) {
    const auto turn = [&](size_t i) { return (loop[i] - loop[i - 1]).cross2d(loop[i + 1] - loop[i]); };
    for (size_t i = loop.size() - 3; i > 1; --i) {
        if (turn(i) * turn(1) < 0) {
            const AcGeVector3d in = loop[i] - loop[i - 1], out = loop[i + 2] - loop[i + 1];
            const AcGeVector3d shift = in.normal() * (kSlant * std::min(in.length(), out.length()));
            loop[i] += shift;
            loop[i + 1] -= shift;
            return;
        }
    }
}

// A port just beside the run up the side wall would need two bends too tight to make. The pipe drifts over to that
// run instead or, where the run is only the end of a hairpin, the hairpin ends at the port.
void EaseLead(double portX, AcGePoint3d& bottomCorner, AcGePoint3d& nextCorner, double pitch) {
    if (std::abs(portX - bottomCorner.x) >= kSmallStep * pitch)
        return;
    if (nextCorner.y - bottomCorner.y > 2 * pitch)
        bottomCorner.y += pitch;
    else
        bottomCorner.x = nextCorner.x = portX;
}

// From the inlet round the loop to the outlet. The loop begins with its bottom side.
AcGePoint3dArray CutOpen(AcGePoint3dArray loop, double inletX, double outletX, double pitch) {
    const double bottom = loop[0].y;
    std::rotate(loop.begin(), loop.begin() + 1, loop.end());
    if ((loop.front().x < loop.back().x) != (inletX < outletX))
        std::ranges::reverse(loop);
    EaseLead(inletX, loop.front(), loop[1], pitch);
    EaseLead(outletX, loop.back(), loop[loop.size() - 2], pitch);
    loop.insert(loop.begin(), {{inletX, 0}, {inletX, bottom}});
    loop.insert(loop.end(), {{outletX, bottom}, {outletX, 0}});
    return loop;
}

}  // namespace

bool UsesLeftAndRight(CoilPattern pattern) {
    return Uses(pattern, kLeftAndRight);
}

bool UsesTopAndBottom(CoilPattern pattern) {
    return Uses(pattern, kTopAndBottom);
}

bool UsesBoundaryZones(CoilPattern pattern) {
    return Uses(pattern, kZones);
}

void CoilSides::VisitFields(FieldTable& fields) {
    fields("top", top)("bottom", bottom)("left", left)("right", right);
}

CoilCourse RectangleCoil::LayOut() const {
    const PatternRule* rule = RuleOf(pattern);
    const CoilSides used = SidesOf(pattern, sides);
    const double widest = pattern == CoilPattern::UTurnSpiral ? kWidestUTurn : kWidestGap;
    Lanes xs = SpreadLanes(width, wallDistance, used.left, used.right, widest);
    const Lanes ys = SpreadLanes(height, wallDistance, used.bottom, used.top, widest);
    const auto betweenWalls = [&](double x) {
        return std::abs(x - width / 2) <= width / 2 - wallDistance + g_distZero;
    };
    if (!rule || xs.empty() || ys.empty() || !betweenWalls(inletX) || !betweenWalls(outletX))
        return {};
    if ((inletX > outletX) != (pattern == CoilPattern::HairpinSpiral))
        std::ranges::reverse(xs);

    CellTree tree(static_cast<int>(xs.size() / 2), static_cast<int>(ys.size() / 2));
    rule->grow(tree);
    AcGePoint3dArray loop;
    for (const Place& corner : tree.Outline())
        loop.emplace_back(xs[corner.column], ys[corner.row]);
    if (pattern == CoilPattern::SlantedSpiral)
        SlantCentreLink(loop);

    CoilCourse course{.narrowestPitch = std::min(NarrowestGap(xs), NarrowestGap(ys))};
    for (const AcGePoint3d& point : CutOpen(std::move(loop), inletX, outletX, course.narrowestPitch))
        course.Append(point);
    if (const Place& step = kSteps[tree.TipHeading()]; rule->turnsAtTip)
        course.turningPoint = {FrontOfCell(xs, tree.Tip().column, step.column),
                               FrontOfCell(ys, tree.Tip().row, step.row)};
    return course;
}

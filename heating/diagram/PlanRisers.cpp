/*
 * Gathers the supply and return risers of a model into one Column per place in plan and cuts each
 * that has radiators anew. A Column collects the old pieces, the heights where other pipes meet it
 * and the heights of the radiators' points; from these it finds the level of its main and asks for
 * the cuts. Columns keeps its own copies of the pipes, so the forms of the radiators can still be
 * read from the old pieces after the model's list has been rewritten.
 */
#include "heating/diagram/PlanRisers.h"

#include <map>

#include "heating/diagram/RiserPieces.h"

namespace {

// A place in plan, to the millimetre.
using Place = std::pair<double, double>;

// Serves as the map key, so that pieces of different storeys meet in one column despite small
// deviations: x values of 1199.8 and 1200.3 both give 1200.
Place PlaceOf(const AcGePoint3d& point) {
    return {std::round(point.x), std::round(point.y)};
}

bool IsRiser(const KyDbHvacPipe& pipe) {
    return pipe.GetPipeType() == PipeType::Riser &&
           (pipe.GetSystemName().Contains(kSupplyName) || pipe.GetSystemName().Contains(kReturnName));
}

// The riser at one place, through all storeys. Its values are heights.
struct Column {
    std::vector<KyDbHvacPipe> pieces;
    std::vector<double> junctions;  // with other pipes
    PerSide<std::vector<double>> ports;
    std::vector<SinglePipeTap> taps;

    bool HasRadiators() const { return !ports.supply.empty() || !ports.back.empty(); }

    // Needs at least one port, as the minimum of an empty range is undefined. Callers reach it
    // through HasRadiators or through a radiator's own point.
    std::pair<double, double> PortRange() const {
        std::vector<double> all = ports.supply;
        all.insert(all.end(), ports.back.begin(), ports.back.end());
        return {std::ranges::min(all), std::ranges::max(all)};
    }

    // The outermost junction above or below all radiators.
    std::optional<double> JunctionBeyond(bool top) const {
        if (junctions.empty())
            return std::nullopt;
        const auto [lowest, highest] = std::ranges::minmax(junctions);
        // With ports from 300 to 3900, a junction at 6000 is a main at the top, while one at 3900
        // belongs to neither end.
        if (top ? highest > PortRange().second + g_distZero : lowest < PortRange().first - g_distZero)
            return top ? highest : lowest;
        return std::nullopt;
    }

    // A main at one end only decides; otherwise the supply comes from above and the return leaves below.
    bool IsMainAtTop(FlowSide side) const {
        const bool above = JunctionBeyond(true).has_value(), below = JunctionBeyond(false).has_value();
        // With a junction below only, both sides answer false and the main lies at the bottom. A
        // column with taps skips this test: it carries supply and return in one pipe, so its two
        // ends must differ.
        return taps.empty() && above != below ? above : side == FlowSide::Supply;
    }

    // Without a main, the riser keeps its length.
    double MainLevel(FlowSide side) const {
        const bool top = IsMainAtTop(side);
        AcDbExtents reach;
        for (const KyDbHvacPipe& piece : pieces)
            reach.addExt({piece.GetStartPoint(), piece.GetEndPoint()});
        // The fallback also reaches at least the shortest end piece past the outermost port, so
        // the last cut never shrinks to nothing.
        return JunctionBeyond(top).value_or(top ? std::max(reach.maxPoint().z, PortRange().second + kShortestEndPiece)
                                                : std::min(reach.minPoint().z, PortRange().first - kShortestEndPiece));
    }

    double DistanceTo(const KyDbHvacPipe& piece, double level) const {
        // Zero while the level lies within the piece: for a piece from 0 to 3000, level 2000 gives
        // 0 and level 3500 gives 500.
        return piece.path().segments.front().DistanceTo(piece.GetStartPoint().atZ(level));
    }

    const KyDbHvacPipe& PieceNearest(double level) const {
        // There is a nearest piece in any column, since columns come into being by receiving one.
        return *std::ranges::min_element(pieces, {},
                                         [&](const KyDbHvacPipe& piece) { return DistanceTo(piece, level); });
    }

    bool RunsThrough(double level) const { return DistanceTo(PieceNearest(level), level) <= g_distZero; }

    std::vector<RiserPiece> Cuts() const {
        if (!taps.empty())
            return CutSinglePipe({MainLevel(FlowSide::Supply), MainLevel(FlowSide::Return)}, taps);
        const FlowSide side = ports.supply.empty() ? FlowSide::Return : FlowSide::Supply;
        return CutDoublePipe(side, MainLevel(side), ports[side]);
    }

    std::vector<KyDbHvacPipe> NewPieces() const {
        if (!HasRadiators())
            return pieces;
        std::vector<KyDbHvacPipe> result;
        for (const RiserPiece& cut : Cuts()) {
            // Copying the old piece nearest to the middle of the cut carries over the properties
            // of the pipe in that storey. A cut across a gap still finds a piece this way.
            KyDbHvacPipe& piece = result.emplace_back(PieceNearest((cut.from + cut.to) / 2));
            piece.SetStartPoint(piece.GetStartPoint().atZ(cut.from));
            // Takes x and y from the start point, which keeps the new piece vertical.
            piece.SetEndPoint(piece.GetStartPoint().atZ(cut.to));
            piece.SetSystemName(NameOf(cut.side));
        }
        return result;
    }
};

class Columns {
public:
    // The order of the loops matters. Junctions and ports are added to existing columns only, and
    // the taps ask whether a piece runs past the radiator, so the risers must be in place first.
    explicit Columns(const PlanModel& model) {
        for (const KyDbHvacPipe& pipe : model.pipes) {
            if (IsRiser(pipe))
                m_columns[PlaceOf(pipe.GetStartPoint())].pieces.push_back(pipe);
        }
        for (const KyDbHvacPipe& pipe : model.pipes) {
            if (!IsRiser(pipe))
                AddJunctions(pipe);
        }
        for (const PlanModel::Radiator& radiator : model.radiators)
            AddPorts(radiator.points);
    }

    void AddPiecesTo(std::vector<KyDbHvacPipe>& pipes) const {
        for (const auto& [place, column] : m_columns)
            std::ranges::move(column.NewPieces(), std::back_inserter(pipes));
    }

    DiagramRadiator FormsAt(const PerSide<AcGePoint3d>& points) {
        using enum RiserArrangement;
        const Column *supply = At(points.supply), *back = At(points.back);
        // A point without a column counts as supplied from the top, and a missing return column as
        // leaving at the bottom, which together give TopBottom.
        const bool supplyAtTop = !supply || supply->IsMainAtTop(FlowSide::Supply);
        const bool returnAtTop = back && back->IsMainAtTop(FlowSide::Return);
        DiagramRadiator forms;
        forms.arrangement = supplyAtTop ? (returnAtTop ? TopTop : TopBottom) : (returnAtTop ? BottomTop : BottomBottom);
        if (!points.supply.Equal2d(points.back)) {
            forms.systemForm = RiserSystemForm::DoublePipe;
            forms.riserForm = points.supply.x <= points.back.x ? RiserForm::SupplyLeft : RiserForm::SupplyRight;
        } else if (supply && supply->RunsThrough(MidPoint(points.supply, points.back).z)) {
            // The riser goes on between inlet and outlet, so part of the water can pass the
            // radiator by. For an inlet at 600 and an outlet at 200, the height tested is 400.
            forms.riserForm = RiserForm::Crossover1;
        }
        return forms;
    }

private:
    Column* At(const AcGePoint3d& point) {
        const auto found = m_columns.find(PlaceOf(point));
        return found == m_columns.end() ? nullptr : &found->second;
    }

    // A main may end at a riser or run through it.
    void AddJunctions(const KyDbHvacPipe& pipe) {
        const CurvePath course = pipe.path(), inPlan = course.InPlan();
        // Widened by 1 because the keys are rounded, and a riser at the very end of a main could
        // otherwise fall just outside the range.
        const AcDbExtents box = course.Extents().expandedBy(1);
        const auto end = m_columns.upper_bound({box.maxPoint().x, box.maxPoint().y});
        // The keys are ordered by x and then by y, so the range mainly narrows x. For a main from
        // x = 0 to 5000, a column at x = 2500 is visited whatever its y; the comparison in plan
        // below decides.
        for (auto at = m_columns.lower_bound({box.minPoint().x, box.minPoint().y}); at != end; ++at) {
            const AcGePoint3d foot = at->second.pieces.front().GetStartPoint();
            // The nearest place is sought in plan but the point is read from the course in space,
            // so a sloping main gives its height at the riser.
            if (const AcGePoint3d point = course.PointAt(inPlan.ClosestParam(foot.inPlan())); point.Equal2d(foot))
                at->second.junctions.push_back(point.z);
        }
    }

    void AddPorts(const PerSide<AcGePoint3d>& points) {
        for (const FlowSide side : kFlowSides) {
            if (Column* column = At(points[side]))
                column->ports[side].push_back(points[side].z);
        }
        // Inlet and outlet in the same column mean a single-pipe radiator. The last value tells
        // whether the riser runs on between the two.
        if (Column* column = At(points.supply); column && column == At(points.back)) {
            const double inlet = points.supply.z, outlet = points.back.z;
            column->taps.push_back({inlet, outlet, column->RunsThrough((inlet + outlet) / 2)});
        }
    }

    std::map<Place, Column> m_columns;
};

}  // namespace

std::vector<DiagramRadiator> RecutRisers(PlanModel& model) {
    Columns columns(model);
    // Safe for the columns, which copied these pipes. Risers of other systems fail the test and
    // stay in the list.
    std::erase_if(model.pipes, IsRiser);
    columns.AddPiecesTo(model.pipes);
    std::vector<DiagramRadiator> forms;
    for (const PlanModel::Radiator& radiator : model.radiators)
        forms.push_back(columns.FormsAt(radiator.points));
    return forms;
}

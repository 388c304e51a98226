/*
 * Estimates the elbows and the pipe length that one diagram radiator needs. The positions of inlet
 * and outlet select a row and a column in a table of multipliers, and the radiator's own sizes
 * turn these into a length. There is one table for radiators beside the riser and one for those
 * between two risers.
 */
#include "kernel/equipment/riser/RadiatorPiping.h"

#include "platform/hvac/core/HvacGeometry.h"

namespace {

// How many times the pipes run each of these distances.
struct Runs {
    double clearance;  // above or below the body
    double length;
    // This and the length are multiples of the radiator's own height and length, so the tables
    // hold no absolute sizes.
    double height;
    double furtherBodies;  // from the first body's end to the last one's
};

// A row for each position of the inlet, where the two at the left end share the first; a column for the outlet's.
using RunTable = Runs[kRadiatorPortPositions - 1][kRadiatorPortPositions];

// clang-format off
constexpr RunTable kBesideRiser = {
    {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0.25, 0, 0}, {1, 0.75, 0, 1},
     {1, 1.2, 0.75, 1}, {1, 1.2, 0.25, 1}, {1, 0.25, 0, 0}, {1, 0.75, 0, 1}},
    {{1, 0.25, 0, 0}, {1, 0.25, 0, 0}, {3, 1, 0, 1}, {3, 1, 0, 1},
     {3, 1.45, 0.75, 1}, {3, 1.45, 0.25, 1}, {2, 0.5, 0, 0}, {2, 1, 0, 1}},
    {{1, 0.75, 0, 1}, {1, 0.75, 0, 1}, {3, 1, 0, 1}, {3, 1, 0, 1},
     {3, 1.95, 0.75, 2}, {3, 1.95, 0.25, 2}, {2, 1, 0, 1}, {2, 1.5, 0, 2}},
    {{1, 1.2, 0.75, 1}, {1, 1.2, 0.75, 1}, {3, 1.2, 1, 1}, {3, 1.2, 1.5, 2},
     {3, 2.6, 1, 2}, {3, 2.6, 1, 2}, {2, 1.2, 1, 1}, {2, 1.2, 1.5, 2}},
    {{1, 1.2, 0.25, 1}, {1, 1.2, 0.25, 1}, {3, 1.2, 0.5, 1}, {3, 1.2, 1, 2},
     {3, 2.6, 1, 2}, {3, 2.6, 1, 2}, {2, 1.2, 0.5, 1}, {2, 1.2, 1, 2}},
    {{1, 0.25, 0, 0}, {1, 0.25, 0, 0}, {2, 0.5, 0, 0}, {2, 1, 0, 1},
     {1, 1.2, 0.75, 1}, {1, 1.2, 0.25, 1}, {3, 1, 0, 1}, {3, 1, 0, 1}},
    {{1, 0.75, 0, 1}, {1, 0.75, 0, 1}, {2, 1, 0, 1}, {2, 1.5, 0, 2},
     {2, 1.95, 0.75, 2}, {2, 1.95, 0.25, 2}, {3, 1, 0, 1}, {3, 1, 0, 1}},
};

constexpr RunTable kBetweenRisers = {
    {{1, 1.2, 0.75, 1}, {1, 1.2, 0.25, 1}, {1, 0.75, 0, 1}, {1, 0.25, 0, 0},
     {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0.75, 0, 1}, {1, 0.25, 0, 0}},
    {{3, 1.45, 0.75, 1}, {3, 1.45, 0.25, 1}, {2, 0.25, 0.25, 0}, {2, 0.25, 0.25, 0},
     {1, 0, 0.25, 0}, {1, 0, 0.25, 0}, {2, 1, 0, 0}, {2, 0.25, 0.25, 0}},
    {{3, 1.95, 0.75, 2}, {3, 1.95, 0.25, 2}, {3, 1.5, 0, 2}, {3, 1.5, 0, 2},
     {1, 0.75, 0, 1}, {1, 0.75, 0, 1}, {2, 1.5, 0, 2}, {2, 1, 0, 1}},
    {{3, 2.4, 1.5, 2}, {3, 2.4, 1, 2}, {3, 1.2, 1.5, 2}, {3, 1.2, 1, 1},
     {1, 1.2, 0.75, 1}, {1, 1.2, 0.75, 1}, {2, 1.2, 1.5, 2}, {2, 1.2, 1, 1}},
    {{3, 2.4, 1, 2}, {3, 2.4, 0.5, 2}, {3, 1.2, 1, 2}, {3, 1.2, 0.5, 1},
     {1, 1.2, 0.25, 1}, {1, 1.2, 0.25, 1}, {2, 1.2, 1, 2}, {2, 1.2, 0.5, 1}},
    {{2, 1.45, 0.75, 1}, {2, 1.45, 0.25, 1}, {2, 1, 0, 1}, {2, 0.5, 0, 0},
     {1, 0, 0.25, 0}, {1, 0, 0.25, 0}, {2, 0.5, 0, 0}, {2, 0.5, 0, 0}},
    {{2, 1.95, 0.75, 2}, {2, 1.95, 0.25, 2}, {2, 1.5, 0, 2}, {2, 1, 0, 1},
     {1, 0.75, 0, 1}, {1, 0.75, 0, 1}, {3, 1.5, 0, 2}, {3, 1.5, 0, 2}},
};
// clang-format on

constexpr int kElbowsFromLeft[kRadiatorPortPositions] = {0, 0, 1, 1, 2, 2, 1, 1};

// Has to pass before IndexOf is used as a subscript, since the tables have no entries outside the
// valid positions.
bool HasValidPositions(const DiagramRadiator& radiator) {
    return IsValidPosition(radiator.inlet.position) && IsValidPosition(radiator.outlet.position);
}

int IndexOf(const DiagramRadiator::Connection& connection) {
    return static_cast<int>(connection.position);
}

}  // namespace

int GetWantouNumFromRad(const DiagramRadiator& radiator) {
    if (!HasValidPositions(radiator))
        return 0;
    const int outlet = kElbowsFromLeft[IndexOf(radiator.outlet)];
    // Between two risers the outlet leads to the right, so its count is mirrored. Inlet position 2
    // and outlet position 5 give 1 + 2 = 3 elbows beside a riser, but 1 + 0 = 1 between risers.
    return kElbowsFromLeft[IndexOf(radiator.inlet)] + (radiator.betweenRisers ? 2 - outlet : outlet);
}

double GetRadPipeLength(const KyDbHvacPipeEquipment& radiator) {
    const DiagramRadiator& data = radiator.GetDiagramRadiator();
    double total = 2 * data.pipeLength;
    if (!data.betweenRisers && data.systemForm == RiserSystemForm::DoublePipe)
        total += std::abs(data.inlet.point.x - data.outlet.point.x);
    // The leads counted so far do not depend on the positions, so they are still returned.
    if (!HasValidPositions(data))
        return total;
    const RunTable& table = data.betweenRisers ? kBetweenRisers : kBesideRiser;
    // Positions 0 and 1 both map to row 0, and position 7 to row 6.
    const Runs& runs = table[std::max(IndexOf(data.inlet) - 1, 0)][IndexOf(data.outlet)];
    const double length = radiator.GetLength(), height = radiator.GetHeight();
    // Inlet position 1 and outlet position 5 beside a riser select {1, 1.2, 0.25, 1}. With length
    // 1000, height 600 and two bodies, that adds 1200 + 150 + 1150 = 2500 besides the clearance.
    // Neighbouring bodies are taken to be a quarter of the height apart, and with one body the
    // last term vanishes.
    return total + runs.clearance * DiagramRadiator::kClearance * data.elevation * kMmPerMetre + runs.length * length +
           runs.height * height + runs.furtherBodies * (data.bodyCount - 1.0) * (length + height / 4);
}

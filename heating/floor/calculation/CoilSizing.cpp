/*
 * Estimates how warm a floor gets at a given output and which pipe spacing gives a wanted output,
 * with plain functions that keep no state.
 */
#include "heating/floor/calculation/CoilSizing.h"

#include "platform/base/Numbers.h"

namespace {

// The surface of a floor stands 9.82 K above the room at 100 W/m².
constexpr double kReferenceOutput = 100;
constexpr double kReferenceExcess = 9.82;
constexpr double kExcessExponent = 0.969;

constexpr double kCoolestFloor = 25;
constexpr double kWarmestFloor = 32;
constexpr double kSameOutput = 0.01;

}  // namespace

double FloorTemperature(double roomTemperature, double output) {
    // At 50 W/m² in a room of 20 ℃ this gives 20 + 9.82 · 0.5^0.969, about 25.0. A negative output
    // counts as 0, since pow has no real result for it.
    return roomTemperature + kReferenceExcess * std::pow(std::max(output, 0.0) / kReferenceOutput, kExcessExponent);
}

CString FloorTemperatureVerdict(double floorTemperature) {
    if (floorTemperature < kCoolestFloor)
        return "地面温度偏低！";
    return floorTemperature > kWarmestFloor ? "地面温度偏高！" : "地面温度正常！";
}

std::optional<double> SpacingForOutput(const SHvacPipeCoilData& row, double output) {
    // The row must not be empty, and its outputs must rise from first to last.
    if (NT::Less(output, row.values.front().output) || NT::Greater(output, row.values.back().output))
        return std::nullopt;
    const SHvacPipeCoilData::AtSpacing* wider = &row.values.front();
    for (const SHvacPipeCoilData::AtSpacing& value : row.values) {
        if (NT::IsEqual(output, value.output, kSameOutput))
            return value.spacing;
        // With 80 W/m² at 300 mm and 100 at 200 mm, an output of 90 lies halfway and gives 250 mm.
        if (value.output > output)
            return std::lerp(wider->spacing, value.spacing, (output - wider->output) / (value.output - wider->output));
        wider = &value;
    }
    return std::nullopt;
}

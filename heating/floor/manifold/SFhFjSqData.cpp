/*
 * Reads the number out of the pipe size text and moves the dialog's values to and from the stored
 * history. Loading and saving go through one table of keys and fields, so they cannot drift apart.
 */
#include "heating/floor/manifold/SFhFjSqData.h"

#include "heating/floor/common/FloorHistory.h"
#include "platform/base/Numbers.h"

namespace {

constexpr char kPanelKey[] = "FJSQ";
constexpr int kSizePrefixLength = 2;

}  // namespace

double SFhFjSqData::DiameterValue() const {
    // Needs a prefix of exactly two characters: "De20" leaves "20".
    return LeadingDouble(diameter.Mid(kSizePrefixLength));
}

void SFhFjSqData::LoadHistory() {
    ::LoadHistory(FloorHistoryGroup(kPanelKey), Fields());
    // A stored 0 becomes 1 and 45 becomes 30. Building the ports reads the first outlet, so at
    // least one pair must exist.
    pairs = std::clamp(pairs, 1, kMostOutletPairs);
    // The range check relies on Anywhere being the first enumerator and AlongWall the last.
    if (mode < ManifoldLayoutMode::Anywhere || mode > ManifoldLayoutMode::AlongWall)
        mode = ManifoldLayoutMode::Anywhere;
}

void SFhFjSqData::SaveHistory() {
    ::SaveHistory(FloorHistoryGroup(kPanelKey), Fields());
}

StoredFields SFhFjSqData::Fields() {
    // Stored values are found by these keys, so their spelling has to stay. The window kinds and
    // the model data are not kept.
    return {
        {"LENGTH", length},
        {"WIDTH", width},
        {"HEIGHT", height},
        {"ELEVATION", elevation},
        {"LOGARITHM", pairs},
        {"DISTANCE", outletSpacing},
        {"PIPELENGTH", outletLength},
        {"FLOW", flow},
        {"RATE", velocity},
        {"MATERIAL", material},
        {"DIAMETER", diameter},
        {"ISHEATING", heating},
        {"DORWVALVE", drawValves},
        {"LOCKBL", lockScale},
        {"FILEPATH2D", path2D},
        {"FILEPATH3D", path3D},
        {"VALVEPATH2D", valvePath2D},
        {"VALVEPATH3D", valvePath3D},
        {"EQUIPNAME", equipName},
        {"EQUIPELEVATION", equipElevation},
        {"GSPIPEELEVATION", supplyHeight},
        {"HSPIPEELEVATION", returnHeight},
        {"GHSPIPEHORDIST", mainsDistance},
        {"VALVESACLE", valveScale},
        {"ISLABELXH", autoLabel},
        {"FJSQTYPE", model},
        {"MARKPOS", markPos},
        {"LAYOUTTYPE", mode},
        {"SPACETOWALL", spaceToWall},
    };
}

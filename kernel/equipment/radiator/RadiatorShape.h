#pragma once

#include "kernel/equipment/radiator/RadiatorParts.h"
#include "platform/catalog/DrawSettings.h"

// One radiator or a pair, and where the risers stand. The numbers are stored in the history.
enum class EHvacRadType {
    NoRiser,
    OneRiser,
    TwoRisers,
    RiserAtEachEnd,
    PairOneRiser,
    PairTwoRisers,
    PairRiserAtEachEnd,
    OneRiserBetween,
    TwoRisersBetween,
    RisersUnder,
};

constexpr int RiserCountOf(EHvacRadType type) {
    using enum EHvacRadType;
    return type == NoRiser ? 0 : type == OneRiser || type == PairOneRiser || type == OneRiserBetween ? 1 : 2;
}

// All that decides a group's shape, in mm.
struct RadiatorLayout {
    EHvacRadType type = EHvacRadType::NoRiser;
    bool supplyPipeLeft = false;  // the two risers have traded places
    double length = 0;
    double width = 0;
    double height = 0;
    double riserDist = 0;
    double pipeDist1 = 0;
    double pipeDist2 = 0;
    double pipeDist3 = 0;
    SHvacRadDrawSetData drawSet;
};

// A group in its own frame: its axis is X, and the origin lies at the bottom of its radiators.
struct RadiatorShape {
    struct Radiator {
        AcGePoint3d location;
        std::vector<KyHvacEquipPortDef> ports;
    };

    struct Pipe {
        AcGePoint3d start;
        AcGePoint3d end;
        bool hidden = false;  // in plan, where it lies over another
    };

    std::vector<Radiator> radiators;  // from the left
    std::vector<Pipe> pipes;          // the level ones
    std::vector<Pipe> drops;          // under bottom ports
    PerSide<AcGePoint3d> riserPoints;
};

TALMIRO_EXPORT RadiatorShape ShapeOf(const RadiatorLayout& layout);

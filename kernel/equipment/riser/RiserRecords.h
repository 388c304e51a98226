#pragma once

#include <utility>
#include <vector>

#include "platform/hvac/equipment/DiagramEquipment.h"

// How a riser of a system diagram is to be drawn, and what the analysis of one finds. Lengths are in mm unless they
// say otherwise.

// The XData that makes a pipe a piece of such a riser.
inline constexpr char kRiserMarkName[] = "RiserSys";
inline constexpr char kRiserMarkValue[] = "true";

inline constexpr char kStopValveName[] = "截止阀";

constexpr bool IsSupplyAtTop(RiserArrangement arrangement) {
    return arrangement == RiserArrangement::TopBottom || arrangement == RiserArrangement::TopTop;
}

constexpr bool IsReturnAtTop(RiserArrangement arrangement) {
    return arrangement == RiserArrangement::TopTop || arrangement == RiserArrangement::BottomTop;
}

enum class WallPosition { InFront, Behind };  // of the pipes

struct STHRiserConnectSet {
    enum class ValvePlace { AtJoint, OnRiser };

    RiserJointStyle jointStyle = RiserJointStyle::OneOffset;
    WallPosition wallPosition = WallPosition::InFront;
    bool supHasValve = true;
    ValvePlace supValvePosition = ValvePlace::AtJoint;
    bool retHasValve = true;
    ValvePlace retValvePosition = ValvePlace::AtJoint;
    CString supValvePath;  // both below the symbol library
    CString retValvePath;
    CString supValveName;
    CString retValveName;
    double valveScale = 0.2;
    double viewAngle = 0;  // radians
};

struct STHDrawRiserPipeSet {
    using ESysType = RiserSystemForm;
    using ERiserType = RiserForm;
    using ESupRetType = RiserArrangement;

    ESysType sysType = ESysType::SinglePipe;
    ERiserType riserType = ERiserType::Downflow;
    ESupRetType supRetType = ESupRetType::TopBottom;
    double riserDistance = 0.2;  // m
    int groupFloorCount = 2;     // of a mixed single- and double-pipe system
};

struct STHDrawRiserLabelSet {
    bool hasLabel = false;
    CString labelCode = "1";
    CString labelPrefix = "L";
    AcDbObjectId labelId;  // found by an analysis
};

// One entry of the stored floor list.
struct SSingleFloorData {
    CString text1;
    CString text2;
    double elevation = 0;  // m
    double value2 = 0;     // the entry's number before the elevation
};

struct STHDrawRiserFloorSet {
    int floorCount = 1;
    double floorHeight = 3;                // m
    double radElevation = 0.2;             // above its floor, m
    std::vector<SSingleFloorData> floors;  // the first one's elevation is where the riser starts
};

// The radiators of one floor.
struct STHDrawRiserRadPairSet {
    using EPosition = RadiatorPortPosition;

    EPosition inPosition = EPosition::LeftUpper;
    EPosition outPosition = EPosition::LeftLower;
    bool hasLeft = true;
    bool hasRight = true;
    bool autoAngle = true;   // each radiator turned by its pipes rather than by the angles
    double leftAngle = 180;  // degrees
    double rightAngle = 0;   // degrees
    double reserved1 = 0;    // kept and copied
    double reserved2 = 0;
    CString text1;
    CString text2;
    bool drawAirVent = true;
    bool drawInletValve = true;
    bool drawOutletValve = true;
    bool drawCrossover = false;
    double valveScale = 0.2;
    AcDbObjectId inValveBlockId;
    AcDbObjectId outValveBlockId;
    CString inValvePath;  // both in full
    CString outValvePath;
    CString inValveName = kStopValveName;
    CString outValveName = kStopValveName;
    int radCount = 1;       // bodies of each radiator
    bool isMiddle = false;  // between the supply and the return riser
    CString text3;

    // An outlet never shares the inlet's position.
    EPosition OutletPosition() const { return outPosition == inPosition ? PartnerOf(inPosition) : outPosition; }
};

struct SAnalysisRad {
    double reserved1 = 0;  // kept and copied, like the texts and reserved3
    double reserved2 = 0.2;
    AcDbObjectId enValveId;
    AcDbObjectId exValveId;
    CString text1;
    CString text2;
    int radCount = 1;
    bool isMiddle = false;
    CString model;
    double reserved3 = 0.3;
    double radElevation = 0.2;  // m
    bool drawAirVent = true;
    bool drawInletValve = true;
    CString enValveName;
    bool drawOutletValve = true;
    CString exValveName;
    bool drawCrossover = true;
    int elbowCount = 0;
    double pipeLength = 200;
};

struct SAnalysisRiserConnect {
    using EWallPosition = WallPosition;
    enum class EValvePosition { NearRiser, NearMain };

    RiserJointStyle conStyle = RiserJointStyle::OneOffset;
    EWallPosition wallPosition = EWallPosition::InFront;
    bool hasValve = true;
    EValvePosition valvePosition = EValvePosition::NearRiser;
    CString valvePath;  // not read from the joint, nor the name
    CString valveName = kStopValveName;
    AcDbObjectId valveId;
    double valveScale = 0.2;
    double viewAngle = 0;  // radians
    int elbowCount = 0;
    double pipeLength = 200;
    AcGePoint3d location;
    AcGePoint3d riserPoint;
};

// A move takes only the pieces along: the radiators' records stay as they were.
struct SHvacFloorData {
    SHvacFloorData() = default;
    SHvacFloorData(const SHvacFloorData&) = default;
    SHvacFloorData(SHvacFloorData&& other) noexcept : SHvacFloorData(std::as_const(other)) {
        supplyPipeIds = std::exchange(other.supplyPipeIds, {});
        returnPipeIds = std::exchange(other.returnPipeIds, {});
    }
    SHvacFloorData& operator=(const SHvacFloorData&) = default;
    SHvacFloorData& operator=(SHvacFloorData&& other) noexcept {
        *this = std::as_const(other);
        other.supplyPipeIds.clear();
        other.returnPipeIds.clear();
        return *this;
    }

    double lowElevation = 0;   // of this floor, m
    double highElevation = 0;  // of the next one up, m
    AcDbObjectId leftRadId;
    AcDbObjectId rightRadId;
    AcDbObjectIdArray supplyPipeIds;
    AcDbObjectIdArray returnPipeIds;
    SAnalysisRad leftRad;
    SAnalysisRad rightRad;
};

#pragma once

#include <map>

#include "platform/hvac/attached/KyDbHvacDuctFlange.h"
#include "platform/hvac/fittings/KyDbHvacDuctFitting.h"
#include "platform/hvac/members/KyDbHvacDuct.h"
#include "platform/hvac/members/KyDbHvacPipe.h"

// All of these come from Data/HvacDrawSettings.xml, which is read once.

// Paper mm.
inline constexpr double g_dCHTextHeight = 3;
inline constexpr double g_dENTextHeight = 3;

struct SHvacDrawSetData {
    double riserPlanDiameter = 1;                      // paper mm
    VertPipeType vertPipeType = VertPipeType::Circle;  // also of supply risers
    VertPipeType returnVertPipeType = VertPipeType::Circle;
    bool useBendBridge = false;  // where pipes of one system name cross
    double bridgeDiameter = 100;
    bool showAngleDial = true;
    double dialStep = 15;  // degrees
    double dialTextStep = 45;

    // Refrigerant branch joints.
    double jointLength = 4;        // paper mm
    double jointBranchLength = 4;  // paper mm
    double jointStraightLength = 500;
    bool jointFillUp = true;
    int jointStyle = 0;

    bool operator==(const SHvacDrawSetData&) const = default;
};

struct SHvacRadDrawSetData {
    enum class Crossover { None, BetweenGroupPoints, BetweenPortPipes };
    enum class Connection { Side, Bottom };

    double upperPortDistance = 200;  // below the radiator's top
    double lowerPortDistance = 200;  // above its bottom
    Crossover crossover = Crossover::None;
    Connection twoRiserConnection = Connection::Side;
    Connection oneRiserConnection = Connection::Side;
    Connection bypassConnection = Connection::Side;  // of one riser with a bypass
    bool riserBypass = true;

    Connection OneRiserConnection() const { return riserBypass ? bypassConnection : oneRiserConnection; }
};

struct SHvacCnDrawSetData {
    bool fillRiserCodeGaps = false;
};

class KyHvacDrawSetManager {
public:
    static KyHvacDrawSetManager& GetInstance();

    // A diagram has its plan's settings. A change holds for this run; SaveToDict keeps it.
    SHvacDrawSetData& GetDrawSetData(SystemId system);
    void SaveToDict(SystemId system);
    SHvacRadDrawSetData& GetRadDrawSetData() { return m_radiators; }
    SHvacCnDrawSetData& GetCnDrawSetData() { return m_heating; }

    // Added to the working drawing when it is missing.
    static AcDbObjectId GetLabelTextStyle();

private:
    KyHvacDrawSetManager();

    std::map<SystemId, SHvacDrawSetData> m_systems;
    SHvacRadDrawSetData m_radiators;
    SHvacCnDrawSetData m_heating;
};

inline SHvacDrawSetData& DrawSettingsOf(SystemId system) {
    return KyHvacDrawSetManager::GetInstance().GetDrawSetData(system);
}

// Ducts are labelled in the same style as pipes.
using KyHvacDuctLabelManager = KyHvacDrawSetManager;

// The fittings that are made where ducts are joined.
struct KyHvacDuctFitManager {
    static constexpr int kHeightOffsetByVerticalDuct = 3;

    struct Fittings {
        SHvacDuctElbowData elbow;
        SHvacDuctTransData transition;
        SHvacDuctOffsetData offset;
    };

    static KyHvacDuctFitManager& GetInstance();
    const Fittings& Of(SectionShape shape) const { return shape == SectionShape::Round ? round : rectangular; }

    Fittings rectangular;
    Fittings round;
    HoleSymbolType holeSymbolType = HoleSymbolType::Crossed;  // of vertical ducts
    int heightOffsetMode = 0;                                 // an offset type, or kHeightOffsetByVerticalDuct
    int secondOffsetMode = 0;
    double heightOffsetRadiusRatio = 1;
    double heightOffsetAngle = 60;  // degrees
};

struct KyHvacDuctFlangeManager {
    static constexpr int kNoFlanges = 1;

    static KyHvacDuctFlangeManager& GetInstance();

    int flangeType = 0;
    FlangeType flangeEntityType = FlangeType::DoubleLine;
    double offset = 30;  // how far a flange stands out from its duct
    double thickness = 30;
    bool sealer = false;
};

struct KyHvacDuctDisplayManager {
    static KyHvacDuctDisplayManager& GetInstance();

    bool rectangularElbowBaseLine = true;
    bool roundElbowBaseLine = true;
    double breakOffset = 0.5;  // paper mm
};

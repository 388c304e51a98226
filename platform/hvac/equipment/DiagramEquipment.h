#pragma once

#include "platform/drawing/FieldTable.h"

// What the two kinds of equipment of a system diagram store. Points are in world coordinates.

enum class RiserSystemForm { SinglePipe, DoublePipe, Mixed };
enum class RiserForm { Downflow, Crossover1, Crossover2, SupplyLeft, SupplyRight };
// Where the supply main lies, then where the return main does.
enum class RiserArrangement { TopBottom, TopTop, BottomTop, BottomBottom };
enum class RiserJointStyle { OneOffset, TwoOffsets, Straight };

// The left end is the one next to the riser; a radiator on the riser's other side is the mirror image.
enum class RadiatorPortPosition {
    LeftUpper,
    LeftLower,
    BottomLeft,
    BottomRight,
    RightUpper,
    RightLower,
    TopLeft,
    TopRight,
};

inline constexpr int kRadiatorPortPositions = 8;

constexpr bool IsValidPosition(RadiatorPortPosition position) {
    return position >= RadiatorPortPosition::LeftUpper && position <= RadiatorPortPosition::TopRight;
}

// The other position on the same edge of the body.
constexpr RadiatorPortPosition PartnerOf(RadiatorPortPosition position) {
    return static_cast<RadiatorPortPosition>(static_cast<int>(position) ^ 1);
}

// The level, above the body's bottom, at which the pipe of a port meets its riser. `fromRight` is for the outlet of a
// radiator between two risers. All in drawing units.
double RadiatorPortLevel(RadiatorPortPosition position, double height, double elevation, bool fromRight = false);

// The oblique view of system diagrams, after a turn about the Y axis.
AcGeVector3d ProjectToDiagram(const AcGeVector3d& vector, double viewAngle);

// A radiator, with its connections to the risers.
struct DiagramRadiator {
    // Its location lies on the nearer riser, this share of its height above the body's bottom.
    static constexpr double kLocationLevel = 0.75;
    // A pipe passes above or below the body at this share of the elevation.
    static constexpr double kClearance = 0.25;

    struct Connection {
        AcGePoint3d point;  // on the riser
        RadiatorPortPosition position = RadiatorPortPosition::LeftUpper;
        bool hasValve = true;
        AcDbObjectId valveBlock;
        CString valvePath;
        CString valveName;

        void VisitFields(FieldTable& fields);
    };

    Connection inlet;
    Connection outlet;
    AcGeVector3d direction = AcGeVector3d::kXAxis;  // from the body to the riser
    double elevation = 0.2;                         // above its floor, m
    int bodyCount = 1;
    bool betweenRisers = false;
    bool hasAirVent = true;
    bool hasCrossover = true;
    double valveScale = 0.2;
    double pipeLength = 200;  // from the location to the body
    RiserSystemForm systemForm = RiserSystemForm::SinglePipe;
    RiserForm riserForm = RiserForm::Downflow;
    RiserArrangement arrangement = RiserArrangement::TopBottom;
    double riserStartElevation = 0;  // m

    void TransformBy(const AcGeMatrix3d& matrix);
    void VisitFields(FieldTable& fields);
};

// The joint between a main, on which its location lies, and the end of a riser.
struct RiserJoint {
    AcGePoint3d riserPoint;
    RiserJointStyle style = RiserJointStyle::OneOffset;
    double firstLegLength = 200;
    double secondLegLength = 200;
    double mainConnectionLength = 200;
    double riserConnectionLength = 140;
    bool offsetToFront = true;
    double viewAngle = 0;  // radians
    bool hasValve = true;
    bool valveNearRiser = true;
    AcDbObjectId valveBlock;
    CString valveName;
    double valveScale = 0.2;

    // The corners of its pipe as the diagram shows them, from the main to the riser.
    AcGePoint3dArray Course(const AcGePoint3d& onMain, bool upwards) const;
    void VisitFields(FieldTable& fields);
};

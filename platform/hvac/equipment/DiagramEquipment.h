#pragma once

#include "platform/drawing/FieldTable.h"

// What the two kinds of equipment of a system diagram store. Points are in world coordinates.

// A radiator, with its connections to the risers.
struct DiagramRadiator {
    struct Connection {
        AcGePoint3d point;  // on the riser
        int position = 0;   // which corner or side of the body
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
    double pipeLength = 200;
    int systemForm = 0;
    int riserForm = 0;
    int arrangement = 0;             // of supply and return
    double riserStartElevation = 0;  // m

    void TransformBy(const AcGeMatrix3d& matrix);
    void VisitFields(FieldTable& fields);
};

// The joint between a main, on which its location lies, and the end of a riser.
struct RiserJoint {
    AcGePoint3d riserPoint;
    int style = 0;
    double firstLegLength = 200;
    double secondLegLength = 200;
    double mainConnectionLength = 200;
    double riserConnectionLength = 140;
    bool offsetToFront = true;
    double viewAngle = 0;  // radians
    bool hasValve = true;
    bool valveNearRiser = true;
    AcDbObjectId valveBlock;
    double valveScale = 0.2;

    void VisitFields(FieldTable& fields);
};

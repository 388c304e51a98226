#pragma once

#include "platform/drawing/AcDbCurve.h"

// The straight stretch of a pipe at which a label stands; of an arc, the chord. All of it is seen in plan.
struct PipeSegment {
    AcGePoint3d start;
    AcGePoint3d end;

    // Without a length in plan these two give the X axis.
    double Angle() const { return start.Equal2d(end) ? 0 : (end - start).angle(); }
    AcGeVector3d Along() const { return start.Equal2d(end) ? AcGeVector3d::kXAxis : (end - start).inPlan().normal(); }
    double Length() const { return start.distanceTo(end); }
    AcGePoint3d Middle() const { return MidPoint(start, end); }

    // On the unbounded line, at the pipe's height there.
    AcGePoint3d Foot(const AcGePoint3d& point) const;
    bool IsOnLeftSide(const AcGePoint3d& point) const { return Along().cross2d(point - start) > g_fZero; }
    // Whether the way from end to end over the point is longer than the direct one by no more than the tolerance.
    bool Holds(const AcGePoint3d& point, double tolerance) const {
        return start.distanceTo(point) + point.distanceTo(end) - Length() <= tolerance;
    }
};

// The course of a pipe that is being labelled: a line, an arc, a polyline or a custom pipe.
class CNTLabelPipe {
public:
    explicit CNTLabelPipe(const AcDbCurve& curve);
    // Says why, and gives nothing, for a pipe that cannot be read or lies on a locked layer.
    static std::optional<CNTLabelPipe> Open(AcDbObjectId id);

    AcDbObjectId Id() const { return m_id; }
    const CurvePath& Path() const { return m_path; }

    // The origin stands for the first segment. A vertex belongs to the segment that ends there, so that before its
    // start a polyline's first segment is seen backwards.
    PipeSegment GetSegment(const AcGePoint3d& near = {}) const;
    AcGePoint3d GetFootPoint(const AcGePoint3d& near) const { return GetSegment(near).Foot(near); }

private:
    AcDbObjectId m_id;
    CurvePath m_path;
    bool m_isPolyline;
};

bool IsHvacPipe(AcDbObjectId id);

inline constexpr char kPlainPipeTypes[] = "LINE,ARC,LWPOLYLINE,POLYLINE";
inline constexpr char kAllPipeTypes[] = "LINE,ARC,LWPOLYLINE,POLYLINE,ORVO_PIPE";

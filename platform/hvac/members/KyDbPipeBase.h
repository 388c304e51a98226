#pragma once

#include "platform/hvac/core/KyHvacBranchDef.h"

// A member: a pipe or a duct. Its ends stay at the junctions; fittings only cover a stretch of it.
class KyDbPipeBase : public KyDbPipeEntity {
    DB_BASE_CLASS(KyDbPipeBase)

    // Where a point lies on the centre line, in space.
    enum class Hit { Off = -1, Start, End, Between };

    const AcGePoint3d& GetStartPoint() const { return m_start; }
    void SetStartPoint(const AcGePoint3d& point) { Set(m_start, point); }
    const AcGePoint3d& GetEndPoint() const { return m_end; }
    void SetEndPoint(const AcGePoint3d& point) { Set(m_end, point); }
    double GetSweepAngle() const { return m_sweep; }  // radians, counter-clockwise; 0: straight
    void SetSweepAngle(double sweep) { Set(m_sweep, sweep); }
    // The start point. Setting it moves the whole member.
    const AcGePoint3d& GetLocation() const { return m_start; }
    void SetLocation(const AcGePoint3d& location) { transformBy(AcGeMatrix3d::translation(location - m_start)); }
    // Unlike the setters, these keep an arc on its circle: the end goes to the circle's nearest point.
    void MoveStartTo(const AcGePoint3d& point);
    void MoveEndTo(const AcGePoint3d& point);
    // Keeps the stretch between two parameters of path().
    virtual void TrimTo(double fromParam, double toParam);

    // Of two members that cross at one level, the one with the lower priority is drawn with a gap.
    short GetPriority() const { return m_priority; }
    void SetPriority(int priority) { Set(m_priority, static_cast<short>(priority)); }
    void SetEnableAutoMerge(bool enable) { Set(m_autoMerge, enable); }
    bool IsHidenIn2D() const { return m_hidden; }
    void SetHidenIn2D(bool hidden) { Set(m_hidden, hidden); }

    AcGeVector3d GetFlowDirection() const { return (m_end - m_start).normal(); }
    // The unit tangent, from start to end, at the nearest point.
    AcGeVector3d GetTangentAtPt(const AcGePoint3d& point) const { return getFirstDeriv(point); }
    AcGePoint3d GetClosestPoint(const AcGePoint3d& point, bool extend = false) const {
        return getClosestPointTo(point, extend);
    }
    double GetActualLength() const { return getLength(); }
    bool HasLength() const { return getLength() > g_distZero; }
    bool IsVertical() const { return m_start.Equal2d(m_end) && !m_start.Equal3d(m_end); }
    Hit HitTestPoint(const AcGePoint3d& point) const;
    bool EndsAt(const AcGePoint3d& point) const { return m_start.Equal3d(point) || m_end.Equal3d(point); }
    bool EndsOn(const CurveSegment& curve) const {
        return std::min(curve.DistanceTo(m_start), curve.DistanceTo(m_end)) <= g_distZero;
    }
    // The unit vectors along which it leaves the point: none off the member, one at an end, else two.
    std::vector<AcGeVector3d> GetDirectionsFrom(const AcGePoint3d& point) const;

    CurvePath GetPipeCurve() const { return path(); }
    // The stretches of the centre line that no fitting covers.
    std::vector<CurvePath> GetFinalPipeCurve() const;

    // The cross-section as a branch: shape, width, height, and the direction in which the height is measured.
    virtual KyHvacBranchDef GetSection() const = 0;

    // Whether the two members are joined at this point, and all such points.
    bool IsJoinedAt(const KyDbPipeBase& other, const AcGePoint3d& point) const;
    AcGePoint3dArray GetJointsWith(const KyDbPipeBase& other) const;
    bool ConnectsTo(const KyDbPipeEntity& other) const override;

    CurvePath path() const override { return CurveSegment::Between(m_start, m_end, m_sweep); }
    void Explode2d(EntityList& parts) const override;
    void VisitFields(FieldTable& fields) override;
    bool OnFieldsRead() override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;
    AcDbExtents getGeomExtents() const override;
    void getOsnapPoints(std::vector<SnapPoint>& points) const override;

protected:
    using KyDbPipeEntity::KyDbPipeEntity;

    // The plan symbol of a vertical member, and the radius of a circle that holds it.
    virtual void DrawVerticalSymbol(EntityList& parts) const = 0;
    virtual double GetVerticalSymbolRadius() const = 0;

private:
    // A stretch of the centre line, as distances from the start.
    struct Span {
        double from, to;
    };

    double GetPlanWidth() const;  // of the picture; 0 for a single line
    bool PassesUnder(const KyDbPipeBase& other, const AcGePoint3d& here, const AcGePoint3d& there) const;
    std::vector<Span> GetCoveredSpans() const;
    std::vector<Span> GetGapSpans() const;
    std::vector<CurvePath> Without(std::vector<Span> spans) const;
    void DrawDoubleLine(EntityList& parts, const CurvePath& stretch) const;

    AcGePoint3d m_start;
    AcGePoint3d m_end;
    double m_sweep = 0;
    short m_priority = 0;
    bool m_autoMerge = true;
    bool m_hidden = false;
};

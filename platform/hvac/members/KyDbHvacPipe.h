#pragma once

#include "platform/hvac/members/KyDbPipeBase.h"

enum class PipeType { Ordinary, Riser, LevelChange, Polyline };
// The plan symbol of a vertical pipe.
enum class VertPipeType { Circle, Filled, Crossed };

class KyDbHvacPipe : public KyDbPipeBase {
    DB_CLASS(KyDbHvacPipe)

    using EPipeType = PipeType;
    static constexpr char kDxfName[] = "ORVO_PIPE";

    KyDbHvacPipe() = default;
    KyDbHvacPipe(const AcGePoint3d& start, const AcGePoint3d& end);

    PipeType GetPipeType() const { return m_type; }
    void SetPipeType(PipeType type) { Set(m_type, type); }
    double GetDiameter() const { return m_diameter; }
    void SetDiameter(double diameter) { Set(m_diameter, diameter); }
    // The liquid and the gas line of a refrigerant pair.
    std::optional<double> GetVrvWtPipeDiameter() const { return GetValue("liquidDiameter"); }
    void SetVrvWtPipeDiameter(double diameter) { SetValue("liquidDiameter", diameter); }
    std::optional<double> GetVrvAirPipeDiameter() const { return GetValue("gasDiameter"); }
    void SetVrvAirPipeDiameter(double diameter) { SetValue("gasDiameter", diameter); }

    int GetCode() const { return m_code; }  // a riser's number
    void SetCode(int code) { Set(m_code, code); }
    void SetVertPipeType(VertPipeType type) { Set(m_vertType, type); }
    double GetRiserPlanDiameter() const { return m_riserPlanDiameter; }  // paper mm
    void SetRiserPlanDiameter(double diameter) { Set(m_riserPlanDiameter, diameter); }

    // The course of a polyline pipe, from its start to its end. Setting it sets both ends, and the pipe's height
    // unless the course lies at z = 0.
    KyGePolyline2d GetBasePoly() const;
    void SetBasePoly(const KyGePolyline2d& course);

    // In space, or as seen along the plane's normal; the points lie on this pipe.
    AcGePoint3dArray intersectWithPipe(const KyDbHvacPipe& other, AcDb::Intersect mode = AcDb::kOnBothOperands) const {
        return intersectWith(other, mode);
    }
    AcGePoint3dArray intersectWithPipe(const KyDbHvacPipe& other, AcDb::Intersect mode, const AcGePlane& plane) const {
        return intersectWith(other, mode, plane);
    }

    CurvePath path() const override;
    void TrimTo(double fromParam, double toParam) override;
    KyHvacBranchDef GetSection() const override;
    void VisitFields(FieldTable& fields) override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;
    // The free ends of a floor-heating pipe; see PipeGrips.h.
    AcGePoint3dArray GetGripPoints() const override;
    CString OnGripClicked(int index) const override;

protected:
    std::optional<int> GetFilterKind() const override { return static_cast<int>(m_type); }
    void DrawVerticalSymbol(EntityList& parts) const override;
    double GetVerticalSymbolRadius() const override;

private:
    bool HasCourse() const { return m_type == PipeType::Polyline && m_course.vertices.size() > 1; }

    PipeType m_type = PipeType::Ordinary;
    double m_diameter = 20;
    int m_code = 0;
    VertPipeType m_vertType = VertPipeType::Circle;
    double m_riserPlanDiameter = 1;
    KyGePolyline2d m_course;  // the pipe's ends stand in for its first and last vertex
};

#pragma once

#include "platform/hvac/core/KyDbPipeEquipmentBase.h"
#include "platform/hvac/floor/RectangleCoil.h"

enum class CoilPipeType { Rectangle, Polygon };
enum class CoilDrawType { SingleLine, DoubleLine };  // of a polygon

// One loop of floor heating. It keeps only its parameters, and lays its pipe out from them when that is asked for.
// Its curve runs from the inlet to the outlet, at the height of its elevation, and is empty when no loop fits.
class KyDbHvacCoilPipe : public KyDbPipeEquipmentBase {
    DB_CLASS(KyDbHvacCoilPipe)

    using ECoilPipeType = CoilPipeType;
    using ERectCoilType = CoilPattern;
    using SCoilPipeBdData = ::SCoilPipeBdData;
    static constexpr char kDxfName[] = "ORVO_COILPIPE";

    KyDbHvacCoilPipe() : KyDbPipeEquipmentBase(SystemId::FloorHeating) {}

    // Returns the method that it replaces.
    static EditMethod SetEditMethod(EditMethod method);
    EditMethod GetEditMethod() const override;

    CoilPipeType GetCoilPipeType() const { return m_shape.type; }
    void SetCoilPipeType(CoilPipeType type) { Set(m_shape.type, type); }
    double GetRadius() const { return m_shape.radius; }
    void SetRadius(double radius) { Set(m_shape.radius, radius); }
    double GetSpaceToWall() const { return m_shape.wallDistance; }
    void SetSpaceToWall(double distance) { Set(m_shape.wallDistance, distance); }
    // The pitch of a polygon, and the distance between the ports of either type.
    double GetCoilsDist() const { return m_shape.spacing; }
    void SetCoilsDist(double spacing) { Set(m_shape.spacing, spacing); }
    double GetElevation() const { return m_shape.elevation; }  // m
    void SetElevation(double metres);
    double GetDiameter() const { return m_diameter; }
    void SetDiameter(double diameter) { Set(m_diameter, diameter); }
    // The looks of the return half; without a layer, the coil's own.
    const KyHvacEntProperty& GetPropBackPipe() const { return m_returnLooks; }
    void SetPropBackPipe(const KyHvacEntProperty& property) { Set(m_returnLooks, property); }

    // A rectangle. The direction is the X axis of its frame, and the ports lie on its bottom side. A polygon answers
    // with its first side turned a quarter clockwise. In both, the leads leave along -GetDirection().perpVector().
    AcGeVector3d GetDirection() const;
    void SetDirection(const AcGeVector3d& direction);
    CoilPattern GetRectCoilType() const { return m_shape.pattern; }
    void SetRectCoilType(CoilPattern pattern) { Set(m_shape.pattern, pattern); }
    AcGePoint3d GetBotLeftPoint() const { return GetLocation().atZ(GetLevel()); }
    void SetBotLeftPoint(const AcGePoint3d& point) { SetLocation(point.atZ(GetLevel())); }
    AcGePoint3d GetTopRightPoint() const { return m_shape.topRight.atZ(GetLevel()); }
    void SetTopRightPoint(const AcGePoint3d& point) { Set(m_shape.topRight, point.inPlan()); }
    // Of the inlet from the bottom left point. One that would bring it too near a side wall is taken as the nearest.
    void SetPortDist(double distance) { Set(m_shape.portDistance, distance); }
    const SCoilPipeBdData& GetTopBdData() const { return m_shape.sides.top; }
    void SetTopBdData(const SCoilPipeBdData& side) { Set(m_shape.sides.top, side); }
    const SCoilPipeBdData& GetBotBdData() const { return m_shape.sides.bottom; }
    void SetBotBdData(const SCoilPipeBdData& side) { Set(m_shape.sides.bottom, side); }
    const SCoilPipeBdData& GetLeftBdData() const { return m_shape.sides.left; }
    void SetLeftBdData(const SCoilPipeBdData& side) { Set(m_shape.sides.left, side); }
    const SCoilPipeBdData& GetRightBdData() const { return m_shape.sides.right; }
    void SetRightBdData(const SCoilPipeBdData& side) { Set(m_shape.sides.right, side); }

    // A polygon.
    const AcGePoint3dArray& GetCoilsAllPoint() const { return m_shape.outline; }
    void SetCoilsAllPoint(const AcGePoint3d& point);  // appends one
    CoilDrawType GetCoilsDrawType() const { return m_shape.drawType; }
    void SetCoilsDrawType(CoilDrawType type) { Set(m_shape.drawType, type); }

    // The inlet and the outlet, of either type, under both their names.
    AcGePoint3d GetPortEnter() const { return GetLayout().inlet; }
    AcGePoint3d GetPortExit() const { return GetLayout().outlet; }
    AcGePoint3d GetCoilsGsPoint() const { return GetPortEnter(); }
    AcGePoint3d GetCoilsHsPoint() const { return GetPortExit(); }

    bool IsValidArea() const { return !GetLayout().path.IsEmpty(); }
    KyGePolyline2d GetPolyPath() const { return KyGePolyline2d::FromPath(GetLayout().path); }
    double GetLength() const { return GetLayout().path.Length(); }  // mm, with the leads

    CurvePath path() const override { return GetLayout().path; }
    CurvePath GetCarrierPath() const override { return path(); }
    std::vector<CurvePath> GetAllPipeCurves() const override { return {path()}; }
    std::vector<CurvePath> GetBranchCurves() const override;
    bool ConnectsTo(const KyDbPipeEntity& other) const override;

    void Explode2d(EntityList& parts) const override;
    void worldDraw(AcGiWorldDraw& draw) const override;
    void getOsnapPoints(std::vector<SnapPoint>& points) const override;
    void VisitFields(FieldTable& fields) override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;

private:
    // With the location, all that decides the way of the pipe.
    struct Shape {
        CoilPipeType type = CoilPipeType::Rectangle;
        double radius = 100;
        double wallDistance = 100;
        double spacing = 300;
        double elevation = 0;
        CoilPattern pattern = CoilPattern::Spiral;
        AcGeVector3d direction = AcGeVector3d::kXAxis;
        AcGePoint3d topRight;
        double portDistance = 0;
        CoilSides sides;
        AcGePoint3dArray outline;
        CoilDrawType drawType = CoilDrawType::DoubleLine;

        bool operator==(const Shape&) const = default;
    };

    struct Layout {
        Shape shape;  // with the location, what it was made from
        AcGePoint3d location;
        CurvePath path;
        AcGePoint3d inlet, outlet;
        double returnStart = 0;  // a parameter of the path
    };

    double GetLevel() const;
    AcGeMatrix3d GetFrame() const;
    RectangleCoil GetRectangle() const;
    AcGePoint3dArray GetOutline() const;
    Layout LayOut() const;
    const Layout& GetLayout() const;
    CurvePath GetSupplyHalf() const;
    CurvePath GetReturnHalf() const;
    void TransformRectangle(const AcGeMatrix3d& matrix);

    Shape m_shape;
    double m_diameter = 16;
    KyHvacEntProperty m_returnLooks;
    mutable std::shared_ptr<const Layout> m_layout;  // shared with copies, so that undo records stay small
};

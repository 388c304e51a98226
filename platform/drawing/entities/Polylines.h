#pragma once

#include "platform/drawing/AcDbCurve.h"
#include "platform/geometry/KyGePolyline2d.h"

// What both kinds of polyline share. Vertices lie in the polyline's plane, at its elevation.
class PolylineCurve : public AcDbCurve {
public:
    static constexpr double kOwnWidth = -1;  // as a vertex width: the polyline's constant width

    struct Vertex {
        AcGePoint3d point;  // in plane coordinates; z counts only in an old-style polyline in space
        double bulge = 0;
        double startWidth = kOwnWidth;
        double endWidth = kOwnWidth;

        bool operator==(const Vertex&) const = default;
    };

    const std::vector<Vertex>& vertices() const { return m_vertices; }
    void setVertices(std::vector<Vertex> vertices) { Set(m_vertices, std::move(vertices)); }
    int numVerts() const { return static_cast<int>(m_vertices.size()); }

    // With an index that is not there, getters give the origin or 0 and setters do nothing.
    AcGePoint3d getPointAt(int index) const;               // in world coordinates
    void setPointAt(int index, const AcGePoint3d& point);  // its x and y
    double getBulgeAt(int index) const;
    void setBulgeAt(int index, double bulge);
    void setWidthsAt(int index, double startWidth, double endWidth);
    void addVertexAt(int index, const AcGePoint3d& point, double bulge = 0, double startWidth = kOwnWidth,
                     double endWidth = kOwnWidth);
    void addVertex(const AcGePoint3d& point, double bulge = 0) { addVertexAt(numVerts(), point, bulge); }
    void removeVertexAt(int index);

    bool isClosed() const override { return m_closed; }
    void setClosed(bool closed) { Set(m_closed, closed); }
    // The width that all segments have, else 0.
    double getConstantWidth() const;
    void setConstantWidth(double width);
    double ownWidth() const { return m_width; }
    void setOwnWidth(double width) { Set(m_width, width); }  // leaves the vertices' widths
    double elevation() const { return m_elevation; }
    void setElevation(double elevation) { Set(m_elevation, elevation); }
    const AcGeVector3d& normal() const { return m_normal; }
    void setNormal(const AcGeVector3d& normal) { Set(m_normal, normal); }

    // Segment i starts at vertex i. A single vertex gives one segment without length.
    CurvePath path() const override;
    void worldDraw(AcGiWorldDraw& draw) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus explode(EntityList& parts) const override;

protected:
    std::unique_ptr<AcDbCurve> NewPart(double fromParam, double toParam) const override;
    virtual bool isInSpace() const { return false; }

private:
    bool HasVertex(int index) const { return index >= 0 && index < numVerts(); }
    double Width(double vertexWidth) const { return vertexWidth < 0 ? m_width : vertexWidth; }
    AcGePoint3d ToWorld(const AcGeMatrix3d& plane, const Vertex& vertex) const;

    std::vector<Vertex> m_vertices;
    bool m_closed = false;
    double m_width = 0;
    double m_elevation = 0;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
};

// The lightweight polyline.
class AcDbPolyline : public PolylineCurve {
    DB_CLASS(AcDbPolyline)

    AcDbPolyline() = default;
    // Both take their elevation from the first point.
    explicit AcDbPolyline(const AcGePoint3dArray& points, bool closed = false);
    explicit AcDbPolyline(const KyGePolyline2d& course);
};

// The old-style polyline, which is saved with a record for each vertex.
class AcDb2dPolyline : public PolylineCurve {
    DB_CLASS(AcDb2dPolyline)

    // In space each vertex has a height of its own, and there are no bulges or widths.
    bool isInSpace() const override { return m_inSpace; }
    void setInSpace(bool inSpace) { Set(m_inSpace, inSpace); }

private:
    bool m_inSpace = false;
};

#pragma once

#include <optional>

#include "platform/drawing/AcDbObject.h"
#include "platform/geometry/Intersection.h"

class AcDbEntity;
class AcGiWorldDraw;

// Entities that no database holds yet.
using EntityList = std::vector<std::unique_ptr<AcDbEntity>>;

inline constexpr int kColorByBlock = 0;
inline constexpr int kColorByLayer = 256;
inline constexpr int kColorForeground = 7;
inline constexpr int kNoTrueColor = -1;
inline constexpr int kLineWeightByLayer = -1;
inline constexpr int kLineWeightByBlock = -2;
inline constexpr int kLineWeightDefault = -3;

// How an entity looks. Layers and linetypes go by name, so they mean the same in every database.
struct EntityTraits {
    CString layer;     // empty: the current layer when the entity is appended
    CString linetype;  // empty: by layer
    int colorIndex = kColorByLayer;
    int trueColor = kNoTrueColor;         // 0xRRGGBB, shown in place of the index
    int lineWeight = kLineWeightByLayer;  // hundredths of a millimetre
    double linetypeScale = 1;
    bool visible = true;

    bool operator==(const EntityTraits&) const = default;
};

// A point to which the cursor snaps; the values are the bits of OSMODE.
struct SnapPoint {
    enum Kind {
        kEnd = 1,
        kMiddle = 2,
        kCenter = 4,
        kNode = 8,
        kIntersection = 32,
        kInsertion = 64,
        kPerpendicular = 128,
        kNearest = 512
    };

    Kind kind;
    AcGePoint3d point;
};

class AcDbEntity : public AcDbObject {
    DB_BASE_CLASS(AcDbEntity)

    const EntityTraits& traits() const { return m_traits; }
    void setTraits(const EntityTraits& traits) { Set(m_traits, traits); }  // unchecked; appending adds a missing layer
    void setPropertiesFrom(const AcDbEntity& other) { setTraits(other.m_traits); }

    const CString& layer() const { return m_traits.layer; }
    AcDbObjectId layerId() const;
    // These fail with eKeyNotFound for a name that the entity's drawing (or else the working one) lacks.
    Acad::ErrorStatus setLayer(const CString& name);
    Acad::ErrorStatus setLayer(AcDbObjectId id);
    CString linetype() const;
    Acad::ErrorStatus setLinetype(const CString& name);
    int colorIndex() const { return m_traits.colorIndex; }
    void setColorIndex(int index);
    int lineWeight() const { return m_traits.lineWeight; }
    void setLineWeight(int weight) { Set(m_traits.lineWeight, weight); }
    bool isVisible() const { return m_traits.visible; }
    void setVisible(bool visible) { Set(m_traits.visible, visible); }
    // How far it stands out along its normal, for the kinds that have a thickness; a scaling scales it.
    double thickness() const { return m_thickness; }
    void setThickness(double thickness) { Set(m_thickness, thickness); }

    // Describes the picture. Painting, picking, extents and snaps all work from it.
    virtual void worldDraw(AcGiWorldDraw& draw) const = 0;
    virtual Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) = 0;
    // Appends the simpler entities of which this one is made.
    virtual Acad::ErrorStatus explode(EntityList&) const { return Acad::eNotApplicable; }
    // Empty when nothing is drawn.
    virtual AcDbExtents getGeomExtents() const;
    // End, middle, centre, node and insertion points. By default those of the picture.
    virtual void getOsnapPoints(std::vector<SnapPoint>& points) const;
    // What a selection filter compares under a group code other than type, layer, linetype and colour.
    virtual std::optional<resbuf> filterValue(int /*groupCode*/) const { return std::nullopt; }

    // The curves with which others intersect: a curve's own path, a point, a block's contents, a text's box.
    virtual std::vector<CurvePath> intersectionPaths() const;
    // See Intersect() for the rules.
    AcGePoint3dArray intersectWith(const AcDbEntity& other, AcDb::Intersect mode = AcDb::kOnBothOperands) const;
    AcGePoint3dArray intersectWith(const AcDbEntity& other, AcDb::Intersect mode, const AcGePlane& plane) const;

protected:
    // Where names are looked up: the entity's own database, else the working one.
    AcDbDatabase& homeDatabase() const;
    // For transformBy: the thickness follows what the matrix makes of the normal's length.
    void transformThickness(const AcGeMatrix3d& matrix, const AcGeVector3d& normal = AcGeVector3d::kZAxis);

private:
    EntityTraits m_traits;
    double m_thickness = 0;
};

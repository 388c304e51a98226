#pragma once

#include <array>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/drawing/AcDbEntity.h"

class AcDbLayerTableRecord;
class AcDbLinetypeTableRecord;

// One line of plain text. A capital letter fills the cell from the baseline up to `origin + up`.
struct TextRun {
    CString text;
    AcGePoint3d origin;    // the left end of the baseline
    AcGeVector3d advance;  // along the baseline: height times width factor long
    AcGeVector3d up;       // one height long, slanted for oblique text
    double width = 0;      // in advances, from MeasureText
    bool masked = false;   // hides what lies behind its box
    bool underlined = false;

    std::array<AcGePoint3d, 4> Box() const {
        return {origin, origin + advance * width, origin + advance * width + up, origin + up};
    }
};

// The width of a text of height 1. The painter registers the font's measure; until then widths are estimated.
double MeasureText(const CString& text);
void SetTextMeasure(double (*measure)(const CString&));

// An entity's traits with "by layer" and "by block" settled.
struct ResolvedTraits {
    const AcDbLayerTableRecord* layer = nullptr;
    const AcDbLinetypeTableRecord* linetype = nullptr;  // null: continuous
    double linetypeScale = 1;                           // the entity's times the drawing's
    int colorIndex = kColorForeground;
    int trueColor = kNoTrueColor;
    int lineWeight = kLineWeightDefault;
};

// Receives pictures. Entities call the public members in their own coordinates; a derived class gets the same in
// world coordinates, with blocks unfolded and traits settled. Use one for one pass: it remembers the layers.
class AcGiWorldDraw {
public:
    enum class Scope {
        Shown,     // without invisible entities and layers that are off or frozen
        Geometry,  // without invisible parts of blocks only; traits() is not worked out
    };

    AcGiWorldDraw(const AcDbDatabase& database, Scope scope, const AcGeMatrix3d& transform = {});
    virtual ~AcGiWorldDraw() = default;

    // Inside another entity's worldDraw it is a part of that one, as if in a block: layer "0" or none, and "by block",
    // take the outer entity's.
    void entity(const AcDbEntity& entity);
    // An entity of the database's model space, outside any other. What the index keeps of it may be enough to show it
    // (see OnKeptEntity); only otherwise is it opened.
    void entity(AcDbObjectId id);
    // The same from what the index keeps of the entity alone: false when that is not enough and it must be opened.
    bool keptEntity(AcDbObjectId id);
    void block(AcDbObjectId definition, const AcGeMatrix3d& placement);
    void line(const AcGePoint3d& from, const AcGePoint3d& to);
    // A linetype runs on over the segments. The width is in drawing units.
    void curve(std::span<const CurveSegment> segments, double width = 0);
    void fill(std::span<const AcGePoint3dArray> outlines);  // even-odd
    void text(const TextRun& run);
    void point(const AcGePoint3d& position);

protected:
    virtual void OnCurve(std::span<const CurveSegment> segments, double width) = 0;
    virtual void OnFill(std::span<const AcGePoint3dArray> outlines) = 0;
    virtual void OnText(const TextRun& run) = 0;
    virtual void OnPoint(const AcGePoint3d& position) = 0;
    // Before a whole entity, its traits settled: false when it has been shown otherwise.
    virtual bool OnEntity(const AcDbEntity&) { return true; }
    // The same for a model-space entity known only by its box and by its traits, linetype and line weight left out:
    // false when the entity must be opened.
    virtual bool OnKeptEntity(const AcDbExtents& /*box*/) { return false; }

    const ResolvedTraits& traits() const { return m_traits; }
    // The settled layer is off: the entity shows only those of its parts that lie on other layers.
    bool layerOff() const { return m_layerOff; }

private:
    bool Resolve(const AcDbEntity& entity);
    bool ResolveLayerAndColor(const CString& layerName, int colorIndex, int trueColor, bool visible);
    bool ResolveColor(int colorIndex, int trueColor, bool visible);  // of the settled layer
    const AcDbLayerTableRecord* FindLayer(const CString& name);

    const AcDbDatabase* m_database;
    Scope m_scope;
    AcGeMatrix3d m_transform;
    bool m_transformed;
    ResolvedTraits m_traits;
    double m_drawingLinetypeScale;
    bool m_layerOff = false;
    int m_depth = 0;
    long m_partsLeft = 0;
    AcDbObjectIdArray m_openBlocks;
    std::unordered_map<CString, const AcDbLayerTableRecord*> m_layers;
    std::vector<std::optional<const AcDbLayerTableRecord*>> m_keptLayers;  // by their place among the index's names
    // The layers met last, newest first: entities come in runs on a few layers.
    std::array<const std::pair<const CString, const AcDbLayerTableRecord*>*, 4> m_lastLayers{};
    std::vector<CurveSegment> m_scratch;
};

// An entity's picture as plain geometry, for picking, snapping and intersecting.
struct EntityOutline {
    std::vector<CurvePath> curves;
    std::vector<AcGePoint3dArray> areas;  // text boxes and fills
    AcGePoint3dArray points;
    double widest = 0;  // of the curves

    static EntityOutline Of(const AcDbEntity& entity, AcGiWorldDraw::Scope scope = AcGiWorldDraw::Scope::Geometry);

    // In plan. Inside an area the distance is 0.
    bool Meets2d(const AcDbExtents& box) const;
    double Distance2d(const AcGePoint3d& point) const;
};

CurvePath ClosedPathThrough(std::span<const AcGePoint3d> corners);

#include "platform/drawing/AcGiWorldDraw.h"

#include <algorithm>

#include "platform/drawing/AcDbStub.h"
#include "platform/drawing/DatabaseState.h"
#include "platform/drawing/Entities.h"

namespace {

// Nested blocks can multiply without bound; one entity's picture is cut off at these limits.
constexpr int kDeepestNesting = 48;
constexpr long kMostParts = 500'000;

double EstimateWidth(const CString& text) {
    constexpr char16_t kFirstWideCharacter = 0x2E80;
    double width = 0;
    for (char16_t character : text)
        width += character < kFirstWideCharacter ? 0.7 : 1.3;
    return width;
}

double (*g_measureText)(const CString&) = EstimateWidth;

class OutlineDraw : public AcGiWorldDraw {
public:
    using AcGiWorldDraw::AcGiWorldDraw;

    EntityOutline outline;

private:
    void OnCurve(std::span<const CurveSegment> segments, double width) override {
        outline.curves.emplace_back().segments.assign(segments.begin(), segments.end());
        outline.widest = std::max(outline.widest, width);
    }
    void OnFill(std::span<const AcGePoint3dArray> outlines) override {
        outline.areas.insert(outline.areas.end(), outlines.begin(), outlines.end());
    }
    void OnText(const TextRun& run) override {
        const auto box = run.Box();
        outline.areas.emplace_back(box.begin(), box.end());
    }
    void OnPoint(const AcGePoint3d& position) override { outline.points.push_back(position); }
};

bool IsShownInReferences(const AcDbEntity& entity) {
    const auto* definition = AcDbAttributeDefinition::cast(&entity);
    return !definition || (definition->flags() & AcDbAttribute::kConstant);
}

// What stands in for a layer that is missing.
const AcDbLayerTableRecord& LayerOrPlain(const AcDbLayerTableRecord* layer) {
    static const AcDbLayerTableRecord plainLayer;
    return layer ? *layer : plainLayer;
}

}  // namespace

double MeasureText(const CString& text) {
    return g_measureText(text);
}

void SetTextMeasure(double (*measure)(const CString&)) {
    g_measureText = measure ? measure : EstimateWidth;
}

AcGiWorldDraw::AcGiWorldDraw(const AcDbDatabase& database, Scope scope, const AcGeMatrix3d& transform)
    : m_database(&database),
      m_scope(scope),
      m_transform(transform),
      m_transformed(transform != AcGeMatrix3d()),
      m_drawingLinetypeScale(1) {
    if (scope == Scope::Shown && database.variable("LTSCALE").AsReal() > 0)
        m_drawingLinetypeScale = database.variable("LTSCALE").AsReal();
}

const AcDbLayerTableRecord* AcGiWorldDraw::FindLayer(const CString& name) {
    for (size_t i = 0; i < m_lastLayers.size() && m_lastLayers[i]; ++i) {
        if (const auto* known = m_lastLayers[i]; known->first == name) {
            std::rotate(m_lastLayers.begin(), m_lastLayers.begin() + i, m_lastLayers.begin() + i + 1);
            return known->second;
        }
    }
    const auto [entry, isNew] = m_layers.try_emplace(name);
    std::shift_right(m_lastLayers.begin(), m_lastLayers.end(), 1);
    m_lastLayers.front() = &*entry;
    if (isNew)
        entry->second =
            Peek<AcDbLayerTableRecord>(m_database->layerTable().getAt(name.IsEmpty() ? m_database->clayer() : name));
    return entry->second;
}

// Turns the outer entity's traits into this one's; false when nothing of it is shown.
bool AcGiWorldDraw::Resolve(const AcDbEntity& entity) {
    const EntityTraits& own = entity.traits();
    if (m_scope == Scope::Geometry)
        return own.visible || m_depth == 0;
    if (!ResolveLayerAndColor(own.layer, own.colorIndex, own.trueColor, own.visible))
        return false;
    const AcDbLayerTableRecord& layer = LayerOrPlain(m_traits.layer);
    if (own.lineWeight != kLineWeightByBlock)
        m_traits.lineWeight = own.lineWeight == kLineWeightByLayer ? layer.lineWeight() : own.lineWeight;

    static const CString byLayerName = "ByLayer", byBlockName = "ByBlock", continuous = "Continuous";
    const CString& name =
        own.linetype.IsEmpty() || own.linetype.EqualsNoCase(byLayerName) ? layer.linetype() : own.linetype;
    if (name == continuous) {
        m_traits.linetype = nullptr;
    } else if (!name.EqualsNoCase(byBlockName)) {
        const auto* linetype = Peek<AcDbLinetypeTableRecord>(m_database->linetypeTable().getAt(name));
        m_traits.linetype = linetype && !linetype->dashes().empty() ? linetype : nullptr;
    }
    m_traits.linetypeScale = own.linetypeScale * m_drawingLinetypeScale;
    return true;
}

bool AcGiWorldDraw::ResolveLayerAndColor(const CString& layerName, int colorIndex, int trueColor, bool visible) {
    if (m_depth == 0 || !(layerName.IsEmpty() || layerName.Utf16() == u"0"))
        m_traits.layer = FindLayer(layerName);
    return ResolveColor(colorIndex, trueColor, visible);
}

bool AcGiWorldDraw::ResolveColor(int colorIndex, int trueColor, bool visible) {
    const AcDbLayerTableRecord& layer = LayerOrPlain(m_traits.layer);
    if (!visible || layer.isFrozen())
        return false;
    m_layerOff = layer.isOff();
    if (colorIndex != kColorByBlock || trueColor != kNoTrueColor) {
        const bool byLayer = colorIndex == kColorByLayer && trueColor == kNoTrueColor;
        m_traits.colorIndex = byLayer ? layer.colorIndex() : colorIndex;
        m_traits.trueColor = byLayer ? layer.trueColor() : trueColor;
    }
    return true;
}

void AcGiWorldDraw::entity(AcDbObjectId id) {
    if (keptEntity(id))
        return;
    if (const auto* found = Peek<AcDbEntity>(id))
        entity(*found);
}

bool AcGiWorldDraw::keptEntity(AcDbObjectId id) {
    const AcDbStub* stub = id.stub();
    if (m_depth != 0 || m_scope != Scope::Shown || !stub || stub->database != m_database || !stub->inModelSpace ||
        stub->boxIsStale || stub->erased || stub->keptLayer <= 0)
        return false;
    const ResolvedTraits outerTraits = m_traits;
    const bool outerLayerOff = m_layerOff;
    // The layers that the index keeps are few, so each is looked up by its place there.
    if (stub->keptLayer >= m_keptLayers.size())
        m_keptLayers.resize(stub->keptLayer + 1);
    std::optional<const AcDbLayerTableRecord*>& kept = m_keptLayers[stub->keptLayer];
    if (!kept)
        kept = FindLayer(m_database->m_state->index.KeptLayerName(*stub));
    m_traits.layer = *kept;
    const bool done = !ResolveColor(stub->keptColorIndex, kNoTrueColor, true) || OnKeptEntity(stub->indexedBox);
    m_traits = outerTraits;
    m_layerOff = outerLayerOff;
    return done;
}

void AcGiWorldDraw::entity(const AcDbEntity& entity) {
    if (m_depth == 0)
        m_partsLeft = kMostParts;
    if (m_depth > kDeepestNesting || --m_partsLeft < 0)
        return;
    const ResolvedTraits outerTraits = m_traits;
    const bool outerLayerOff = m_layerOff;
    if (Resolve(entity) && (m_depth > 0 || OnEntity(entity))) {
        ++m_depth;
        entity.worldDraw(*this);
        --m_depth;
    }
    m_traits = outerTraits;
    m_layerOff = outerLayerOff;
}

void AcGiWorldDraw::block(AcDbObjectId definition, const AcGeMatrix3d& placement) {
    if (!Peek<AcDbBlockTableRecord>(definition) || (m_depth > 0 && --m_partsLeft < 0) ||
        std::find(m_openBlocks.begin(), m_openBlocks.end(), definition) != m_openBlocks.end())
        return;
    const AcGeMatrix3d outer = std::exchange(m_transform, m_transform * placement);
    const bool wasTransformed = std::exchange(m_transformed, true);
    m_openBlocks.push_back(definition);
    for (AcDbObjectId id : definition.stub()->block->entities) {
        if (const auto* part = Peek<AcDbEntity>(id); part && IsShownInReferences(*part))
            entity(*part);
    }
    m_openBlocks.pop_back();
    m_transform = outer;
    m_transformed = wasTransformed;
}

void AcGiWorldDraw::line(const AcGePoint3d& from, const AcGePoint3d& to) {
    const CurveSegment segment = CurveSegment::Line(from, to);
    curve({&segment, 1});
}

void AcGiWorldDraw::curve(std::span<const CurveSegment> segments, double width) {
    if (m_layerOff || segments.empty())
        return;
    if (!m_transformed)
        return OnCurve(segments, width);
    m_scratch.clear();
    for (const CurveSegment& segment : segments)
        segment.TransformInto(m_transform, m_scratch);
    OnCurve(m_scratch, width > 0 ? width * std::min(m_transform.xAxis.length(), m_transform.yAxis.length()) : 0);
}

void AcGiWorldDraw::fill(std::span<const AcGePoint3dArray> outlines) {
    if (m_layerOff)
        return;
    if (!m_transformed)
        return OnFill(outlines);
    std::vector<AcGePoint3dArray> moved(outlines.begin(), outlines.end());
    for (AcGePoint3dArray& outline : moved) {
        for (AcGePoint3d& point : outline)
            point = m_transform * point;
    }
    OnFill(moved);
}

void AcGiWorldDraw::text(const TextRun& run) {
    if (m_layerOff || run.text.IsEmpty())
        return;
    if (!m_transformed)
        return OnText(run);
    TextRun moved = run;
    moved.origin = m_transform * run.origin;
    moved.advance = m_transform * run.advance;
    moved.up = m_transform * run.up;
    OnText(moved);
}

void AcGiWorldDraw::point(const AcGePoint3d& position) {
    if (!m_layerOff)
        OnPoint(m_transform * position);
}

EntityOutline EntityOutline::Of(const AcDbEntity& entity, AcGiWorldDraw::Scope scope) {
    OutlineDraw draw(entity.database() ? *entity.database() : WorkingDatabase(), scope);
    draw.entity(entity);
    return std::move(draw.outline);
}

bool EntityOutline::Meets2d(const AcDbExtents& box) const {
    const auto crosses = [](const CurvePath& curve, const AcDbExtents& reach) {
        return std::any_of(curve.segments.begin(), curve.segments.end(),
                           [&](const CurveSegment& s) { return MeetsBox2d(s, reach); });
    };
    const AcDbExtents widened = box.expandedBy(widest / 2);
    return std::any_of(curves.begin(), curves.end(), [&](const CurvePath& curve) { return crosses(curve, widened); }) ||
           std::any_of(points.begin(), points.end(), [&](const AcGePoint3d& point) { return box.contains2d(point); }) ||
           std::any_of(areas.begin(), areas.end(), [&](const AcGePoint3dArray& area) {
               return IsInsidePolygon(area, box.center()) || crosses(ClosedPathThrough(area), box);
           });
}

double EntityOutline::Distance2d(const AcGePoint3d& point) const {
    double nearest = std::numeric_limits<double>::infinity();
    const auto measure = [&](const CurvePath& curve) {
        for (const CurveSegment& segment : curve.segments)
            nearest = std::min(nearest, segment.InPlan().DistanceTo(point.inPlan()));
    };
    for (const CurvePath& curve : curves)
        measure(curve);
    for (const AcGePoint3dArray& area : areas) {
        if (IsInsidePolygon(area, point))
            return 0;
        measure(ClosedPathThrough(area));
    }
    for (const AcGePoint3d& own : points)
        nearest = std::min(nearest, own.Distance2d(point));
    return nearest;
}

CurvePath ClosedPathThrough(std::span<const AcGePoint3d> corners) {
    CurvePath path;
    for (size_t i = 0; i < corners.size(); ++i)
        path.segments.push_back(CurveSegment::Line(corners[i], corners[(i + 1) % corners.size()]));
    return path;
}

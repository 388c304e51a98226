// Turns coils into plain polylines, which the ordinary drawing tools can edit, and back into pipes; and deletes them.

#include "heating/common/OrvoFhFunction.h"
#include "heating/floor/common/CoilPipes.h"
#include "heating/floor/common/CoilSelection.h"
#include "kernel/network/pipes/CoilCurves.h"
#include "kernel/nt/NT.h"
#include "platform/editor/Editor.h"
#include "platform/hvac/Hvac.h"

namespace {

// Both names are written by AddPolyline and read back by DataOr. If one changes, polylines already
// in a drawing fall back to the defaults when they become pipes again.
constexpr char kMaterialData[] = "Material";
constexpr char kSystemNameData[] = "Sysname";
constexpr char kConvertedMessage[] = "\n盘管转化多段线成功!";
// WidthOf passes over a constant width below this and looks at the first vertex instead.
constexpr double kLeastConstantWidth = 0.3;

// Gathers the polylines of one conversion. The last source decides their width and the layer of its side.
class PolylineConversion {
public:
    void Convert(KyDbHvacCoilPipe& coil) {
        // Sets both sides at once, so that return pipes joined later have a layer even if none of
        // them is converted after this coil. The layers and the path have to be read before Retire
        // erases the coil.
        m_layers = {coil.layer(), coil.GetPropBackPipe().layer};
        AddPolyline(coil, kSupplyName, {});
        Retire(coil);
    }

    void Convert(KyDbHvacPipe& pipe) {
        // A pipe that is neither supply nor return changes no shared layer. Its polyline keeps the
        // layer passed to AddPolyline, because Join finds none for its name either.
        if (CString* layer = LayerOf(pipe.GetSystemName()))
            *layer = pipe.layer();
        // Pipes of other types are retired without leaving a polyline.
        if (pipe.GetPipeType() == PipeType::Ordinary || pipe.GetPipeType() == PipeType::Polyline)
            AddPolyline(pipe, pipe.GetSystemName(), pipe.layer());
        Retire(pipe);
    }

    void Join() {
        // Runs once, after the last Convert, since the width and the layers are final just then.
        // The joined polylines may be other objects than those added, so the loop goes over the
        // returned ids.
        const AcDbObjectIdArray joined = m_polylines.empty() ? m_polylines : HVAC::LineToPLine(m_polylines);
        for (const AcDbObjectId id : joined) {
            const auto polyline = OpenForWrite<AcDbPolyline>(id);
            CString name;
            // The system name is needed to pick the layer. A polyline without it keeps the width
            // and layer that it has.
            if (!polyline || !NT::GetXdata(polyline.get(), kSystemNameData, name))
                continue;
            polyline->setConstantWidth(NT::GetOutDwgScale() * m_paperWidth);
            if (const CString* layer = LayerOf(name))
                polyline->setLayer(*layer);
        }
        if (!joined.empty())
            acutPrintf(kConvertedMessage);
    }

private:
    // Points into m_layers, so that Convert can assign through it and Join can read. Null for
    // other system names.
    CString* LayerOf(const CString& systemName) {
        return systemName == kSupplyName ? &m_layers.supply : systemName == kReturnName ? &m_layers.back : nullptr;
    }

    void AddPolyline(const KyDbPipeSysEntity& source, const CString& systemName, const CString& layer) {
        if (source.path().IsEmpty())
            return;
        // The path is flattened to plan, so the heights of the source are not kept.
        auto polyline = std::make_unique<AcDbPolyline>(KyGePolyline2d::FromPath(source.path().InPlan()));
        polyline->setTraits({.layer = layer});
        polyline->setConstantWidth(source.GetSideLineWidth(true));
        const AcDbObjectId id = m_polylines.emplace_back(AddToCurrentSpace(std::move(polyline)));
        // The data is attached by id, which the polyline gets by being added to the drawing.
        NT::SetXdata(id, kMaterialData, source.GetMaterial());
        NT::SetXdata(id, kSystemNameData, systemName);
    }

    // Its labels go with it, and copies stay.
    void Retire(KyDbPipeSysEntity& source) {
        // The width and the label ids are taken while the source still exists. The width replaces
        // that of the source before.
        m_paperWidth = source.GetSideLineWidth();
        const AcDbObjectIdArray attached = source.GetAttachObjectId();
        source.erase();
        for (const AcDbObjectId id : attached) {
            if (const auto label = OpenForRead<KyDbHvacPipeLabel>(id))
                AddToCurrentSpace(label->clone());
        }
    }

    AcDbObjectIdArray m_polylines;
    PerSide<CString> m_layers;
    double m_paperWidth = 0;
};

CString DataOr(const AcDbPolyline& polyline, const CString& name, const CString& byDefault) {
    CString value;
    NT::GetXdata(&polyline, name, value);
    // Missing data and a stored empty text both give the default.
    return value.IsEmpty() ? byDefault : value;
}

double WidthOf(const AcDbPolyline& polyline) {
    if (const double constant = polyline.getConstantWidth(); constant >= kLeastConstantWidth)
        return constant;
    // Reached when the constant width is too small: with 0.2 and a first vertex of 0.5 the result
    // is 0.5. A negative vertex width means that it has none of its own, so the polyline's is
    // used.
    const double first = polyline.vertices().front().startWidth;
    return first < 0 ? polyline.ownWidth() : first;
}

std::unique_ptr<KyDbHvacPipe> PipeAlong(const AcDbPolyline& polyline) {
    KyGePolyline2d course = KyGePolyline2d::FromPath(polyline.path().InPlan());
    course.RemoveDupPoint();
    // The pipe is made without end points, since its course comes from SetBasePoly below. Name and
    // material survive a round trip through the polyline's data.
    auto pipe = NewCoilPipe({}, {}, DataOr(polyline, kSystemNameData, kSupplyName),
                            DataOr(polyline, kMaterialData, kCoilMaterial));
    pipe->SetPipeType(PipeType::Polyline);
    pipe->SetBasePoly(course);
    // The pipe holds its width at paper size: at a print scale of 100, a polyline 50 wide gives
    // 0.5.
    pipe->SetSideLineWidth(WidthOf(polyline) / KyDbGetPrintScale());
    return pipe;
}

std::unique_ptr<KyDbHvacPipe> PipeAlong(const CurveSegment& segment) {
    auto pipe = NewCoilPipe(segment.start, segment.end, kSupplyName, kLinkMaterial);
    // The sweep is what makes a bend of an arc; the two end points alone would give its chord.
    pipe->SetSweepAngle(segment.InPlan().sweep);
    return pipe;
}

}  // namespace

void OrvoFhFunction::CoilsToPolylines() {
    CoilScope scope("转换");
    const auto ids = scope.Select();
    if (!ids)
        return;
    PolylineConversion conversion;
    AcDbObjectIdArray curves;
    for (const AcDbObjectId id : *ids) {
        if (const auto coil = OpenForWrite<KyDbHvacCoilPipe>(id))
            conversion.Convert(*coil);
        else if (const auto pipe = OpenForWrite<KyDbHvacPipe>(id))
            conversion.Convert(*pipe);
        else if (IsPlainCurve(id) && OpenForWrite<AcDbCurve>(id))
            curves.push_back(id);
    }
    conversion.Join();
    if (!curves.empty()) {
        // When the plain curves cannot be joined, the scope is not stored, but coils and pipes
        // converted above stay converted.
        if (HVAC::LineToPLine(curves).empty())
            return;
        acutPrintf(kConvertedMessage);
    }
    scope.Store();
}

void OrvoFhFunction::PolylinesToCoils() {
    AcDbObjectIdArray ids;
    if (!SelectUntilAnswered("\n请选择需转化的线", {{AcDb::kDxfStart, "LINE,POLYLINE,LWPOLYLINE,ARC"}}, ids))
        return;
    for (const AcDbObjectId id : ids) {
        const auto curve = IsPlainCurve(id) ? OpenForWrite<AcDbCurve>(id) : Opened<AcDbCurve>();
        // A curve without length would give a pipe without one, so it is left as it is.
        if (!curve || curve->getLength() <= g_distZero)
            continue;
        const auto* polyline = AcDbPolyline::cast(curve.get());
        // A line or an arc is a single segment, so the first one is the whole curve. The curve is
        // erased after its pipe is made, because the pipe is read from it.
        AddToCurrentSpace(polyline ? PipeAlong(*polyline) : PipeAlong(curve->path().segments.front()));
        curve->erase();
    }
}

void OrvoFhFunction::DeleteCoils() {
    CoilScope scope("删除");
    auto ids = scope.Select();
    if (!ids)
        return;
    // Drops what is neither a plain curve nor a pipe entity, so that other picked objects are not
    // erased.
    std::erase_if(*ids, [](AcDbObjectId id) { return !IsPlainCurve(id) && !OpenForRead<KyDbPipeEntity>(id); });
    NT::Erase(*ids);
    scope.Store();
}

#include "platform/drawing/Entities.h"
#include "platform/editor/Screen.h"
#include "platform/editor/builtin/Asking.h"
#include "platform/editor/builtin/BuiltinCommands.h"
#include "platform/editor/builtin/PathEditing.h"
#include "platform/editor/input/Transcript.h"
#include "platform/editor/picking/Queries.h"

// PEDIT and FILLET.

namespace {

ResBufList PieceFilter() {
    return {{AcDb::kDxfStart, "LINE,ARC,LWPOLYLINE,POLYLINE"}};
}

CurvePath PathOf(AcDbObjectId id) {
    return Peek<AcDbCurve>(id)->path();
}

bool IsPolyline(AcDbObjectId id) {
    return dynamic_cast<const PolylineCurve*>(Peek<AcDbCurve>(id));
}

// Whether it is a level curve that the user may change.
bool IsEditable(AcDbObjectId id) {
    const auto* curve = Peek<AcDbCurve>(id);
    const auto* layer = curve ? Peek<AcDbLayerTableRecord>(curve->layerId()) : nullptr;
    const CurvePath path = curve ? curve->path() : CurvePath();
    return !path.IsEmpty() && path.Extents().size().z <= g_distZero && !(layer && layer->isLocked());
}

AcDbObjectIdArray KeepEditable(AcDbObjectIdArray ids) {
    if (const size_t dropped = std::erase_if(ids, std::not_fn(IsEditable)))
        PrintLine(Format("%d 个对象在锁定的图层上或不水平，未改动。", dropped));
    return ids;
}

void SetCourse(PolylineCurve& polyline, const CurvePath& path, bool closed) {
    std::vector<PolylineCurve::Vertex> vertices;
    for (const CurveSegment& segment : path.segments)
        vertices.push_back(
            {segment.start.inPlan(), SweepToBulge(segment.normal.z < 0 ? -segment.sweep : segment.sweep)});
    if (!closed)
        vertices.push_back({path.EndPoint().inPlan()});
    if (auto* oldStyle = AcDb2dPolyline::cast(&polyline))
        oldStyle->setInSpace(false);
    const double width = polyline.getConstantWidth();
    polyline.setVertices(std::move(vertices));
    polyline.setOwnWidth(width);
    polyline.setNormal(AcGeVector3d::kZAxis);
    polyline.setElevation(path.StartPoint().z);
    polyline.setClosed(closed);
}

void Change(AcDbObjectId id, const std::function<void(PolylineCurve&)>& change) {
    change(dynamic_cast<PolylineCurve&>(*OpenForUpkeep<AcDbCurve>(id)));
}

// A polyline stays; a line or an arc gives way to one with its traits and XData.
AcDbObjectId ToPolyline(AcDbObjectId id) {
    if (IsPolyline(id))
        return id;
    const auto piece = OpenForUpkeep<AcDbCurve>(id);
    auto polyline = std::make_unique<AcDbPolyline>();
    SetCourse(*polyline, piece->path(), false);
    polyline->setPropertiesFrom(*piece);
    polyline->setXData(piece->xData());
    piece->erase();
    return AddToCurrentSpace(std::move(polyline));
}

std::vector<Chain> ChainsOf(const AcDbObjectIdArray& ids, double tolerance) {
    std::vector<CurvePath> paths;
    std::ranges::transform(ids, std::back_inserter(paths), PathOf);
    return JoinPaths(paths, tolerance);
}

// The chain's first piece, a polyline, takes the whole course.
AcDbObjectId Merge(const Chain& chain, const AcDbObjectIdArray& ids) {
    const AcDbObjectId first = ids[chain.pieces.front()];
    if (chain.pieces.size() > 1)
        Change(first, [&](PolylineCurve& polyline) { SetCourse(polyline, chain.path, chain.path.IsClosed()); });
    for (const size_t piece : std::span(chain.pieces).subspan(1))
        OpenForUpkeep<AcDbCurve>(ids[piece])->erase();
    return first;
}

void JoinEachOther(AcDbObjectIdArray& polylines) {
    const std::optional<double> tolerance = AskDistance("输入模糊距离", 0, RSG_NONEG);
    if (!tolerance)
        return;
    AcDbObjectIdArray joined;
    for (const Chain& chain : ChainsOf(polylines, *tolerance))
        joined.push_back(Merge(chain, polylines));
    EchoLine(Format("%d 个对象合并为 %d 条多段线", polylines.size(), joined.size()));
    polylines = joined;
}

void JoinOthersTo(AcDbObjectId polyline) {
    AcDbObjectIdArray ids = KeepEditable(AskEntities(PieceFilter()));
    std::erase(ids, polyline);
    ids.insert(ids.begin(), polyline);
    const Chain chain = ChainsOf(ids, 0).front();
    Merge(chain, ids);
    EchoLine(Format("已合并 %d 个对象", chain.pieces.size() - 1));
}

// Leaves only polylines in the list; false when the user cancels.
bool ConvertPieces(AcDbObjectIdArray& ids) {
    if (std::ranges::all_of(ids, IsPolyline))
        return true;
    const std::optional<bool> convert = KyPtAskYesNo("\n是否将直线和圆弧转换为多段线?", true);
    if (convert == true)
        std::ranges::transform(ids, ids.begin(), ToPolyline);
    std::erase_if(ids, std::not_fn(IsPolyline));
    return convert.has_value();
}

void ApplyOption(const CString& option, AcDbObjectIdArray& polylines, bool multiple) {
    const auto changeAll = [&](const std::function<void(PolylineCurve&)>& change) {
        for (const AcDbObjectId id : polylines)
            Change(id, change);
    };
    if (option == "Join") {
        multiple ? JoinEachOther(polylines) : JoinOthersTo(polylines.front());
    } else if (option == "Close" || option == "Open") {
        changeAll([&](PolylineCurve& polyline) { polyline.setClosed(option == "Close"); });
    } else if (option == "Width") {
        if (const std::optional<double> width = AskDistance("指定所有线段的新宽度", 0, RSG_NONEG))
            changeAll([&](PolylineCurve& polyline) { polyline.setConstantWidth(*width); });
    }
}

// Picks until the entity is of one of the types. Returns the prompt's status.
int PickOfType(const CString& prompt, const CString& keywords, const ResBufList& filter, AcDbObjectId& picked) {
    for (;;) {
        AcGePoint3d point;
        acedInitGet(0, keywords);
        const int status = acedEntSel(prompt, picked, point);
        if (status != RTERROR && (status != RTNORM || !Filtered({picked}, filter).empty()))
            return status;
        PrintLine(status == RTERROR ? "未选中对象。" : "所选对象的类型不符。");
    }
}

void Fillet(AcDbObjectId id, double radius) {
    const FilletedPath filleted = FilletCorners(PathOf(id), Peek<AcDbCurve>(id)->isClosed(), radius);
    if (filleted.rounded > 0)
        Change(id, [&](PolylineCurve& polyline) { SetCourse(polyline, filleted.path, polyline.isClosed()); });
    EchoLine(Format(filleted.tooShort > 0 ? "%d 个角已倒圆，%d 个角的线段太短" : "%d 个角已倒圆", filleted.rounded,
                    filleted.tooShort));
}

}  // namespace

void EditPolylines() {
    AcDbObjectId picked;
    const int status = PickOfType("\n选择多段线或 [多条(M)]: ", "Multiple", PieceFilter(), picked);
    const bool multiple = status == RTKWORD;
    if (status != RTNORM && !multiple)
        return;
    AcDbObjectIdArray ids = KeepEditable(multiple ? AskEntities(PieceFilter()) : AcDbObjectIdArray{picked});
    if (!ConvertPieces(ids) || ids.empty())
        return;
    // "Yes" is let through for callers that answer the question about converting whether or not it was asked.
    while (const auto option =
               AskKeyword("\n输入选项 [闭合(C)/打开(O)/合并(J)/宽度(W)]: ", "Close Open Join Width Yes"))
        ApplyOption(*option, ids, multiple);
}

void FilletPolyline() {
    const ResBufList filter{{AcDb::kDxfStart, "LWPOLYLINE,POLYLINE"}};
    AcDbObjectId picked;
    const char* prompt = "\n选择多段线或 [多段线(P)/半径(R)]: ";
    int status;
    while ((status = PickOfType(prompt, "Polyline Radius", filter, picked)) == RTKWORD) {
        if (acedGetInput() == "Polyline") {
            prompt = "\n选择多段线或 [半径(R)]: ";
        } else if (const auto radius = AskDistance("指定圆角半径", acedGetVar("FILLETRAD").AsReal(), RSG_NONEG)) {
            acedSetVar("FILLETRAD", *radius);
        } else {
            return;
        }
    }
    const double radius = acedGetVar("FILLETRAD").AsReal();
    if (status != RTNORM || KeepEditable({picked}).empty())
        return;
    if (radius > g_distZero)
        Fillet(picked, radius);
    else
        EchoLine("圆角半径为 0，多段线未改动。");
}

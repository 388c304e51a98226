/*
 * Draws a strip outline as pairs of edges along a picked chain. The settings come from the
 * history, the start is picked, and then each pass of DragSegment runs one drag and either commits
 * a pair of edges or changes how the next drag works. m_previous is the base point for sampler,
 * update and CommitSegment, so whatever changes the last edges or the positioning has to set it
 * again. When the dragging ends, CleanUpCrossings trims the edges, and the ends it returns decide
 * where a trench is capped.
 */
#include "heating/floor/outline/OrvoHhDrawAuxiliaryGraphJig.h"

#include "kernel/network/NetworkUtilities.h"
#include "kernel/nt/NT.h"
#include "platform/base/History.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/editor/Editor.h"
#include "platform/hvac/core/HvacDisplay.h"

namespace {

constexpr char kHistoryGroup[] = "HVAC\\CZCN\\DGHZ";

// The order has to match DragKeyword, because the first keyword is reported as kKW1, the second as
// the value after it, and so on: T arrives as kReferenceLine and U as kUndo.
constexpr char kDragKeywords[] = "R T G E U";
enum DragKeyword { kReferencePoint = AcEdJig::kKW1, kReferenceLine, kTwoLines, kPositioning, kUndo };

constexpr int kDrawnLineCount = 3;

std::optional<AcGePoint3d> AskPoint(const CString& prompt, const std::optional<AcGePoint3d>& base = {}) {
    AcGePoint3d point;
    // acedGetPoint works in the user coordinate system, so the base is converted on the way in and
    // the answer on the way out; callers deal in world coordinates only.
    if (acedGetPoint(base ? std::optional(WcsToUcs(*base)) : std::nullopt, prompt, point) != RTNORM)
        return std::nullopt;
    return UcsToWcs(point);
}

std::optional<CurvePath> PickCurve(const CString& prompt, AcGePoint3d& pick) {
    AcDbObjectId id;
    const ResBufList filter = {{AcDb::kDxfStart, "LINE,LWPOLYLINE,ACDBPOLYLINE,ARC"}};
    if (OrvoSelect::GetInstance()->PointSelectEntity(prompt, id, pick, filter) != SelectStatus::Normal)
        return std::nullopt;
    return OpenForRead<AcDbCurve>(id)->path();
}

std::optional<AcGePoint3d> InputReferencePoint() {
    const auto reference = AskPoint("\n请输入参考点:");
    // The reference only anchors the second prompt; the point answered there is the result.
    return reference ? AskPoint("\n请输入距参考点的距离:", reference) : std::nullopt;
}

std::optional<CurvePath> InputOffsetLine(const CString& prompt) {
    AcGePoint3d pick;
    const auto curve = PickCurve(prompt, pick);
    const auto through = curve ? AskPoint("\n请输入偏移的距离:", pick) : std::nullopt;
    // The whole curve is moved by the vector from the pick to the second point. For a horizontal
    // line picked at (0, 0), answering (0, 500) raises it by 500.
    return through ? std::optional(curve->TransformedBy(HVAC::GetMoveMatrix(pick, *through))) : std::nullopt;
}

std::optional<AcGePoint3d> InputTwoLines() {
    for (;;) {
        const auto first = InputOffsetLine("\n请点取第一根线<退出>");
        const auto second = first ? InputOffsetLine("\n请点取第二根线<退出>") : std::nullopt;
        if (!second)
            return std::nullopt;
        // Both lines are extended, so they need not reach each other. If they still do not meet,
        // both are asked for again; cancelling either prompt leaves the loop.
        const AcGePoint3dArray crossings = Intersect(*first, *second, AcDb::kExtendBoth, AcGePlane::kXYPlane);
        if (!crossings.empty())
            return crossings.front();
        acutPrintf("\n两条偏移线没有交点，重新选取！");
    }
}

// Mitres the corner on one side. With edges 50 either side of a chain that runs along x to (1000,
// 0) and then turns up, the left edges y = 50 and x = 950 meet at (950, 50), which becomes the end
// of the old edge and the start of the new one. Without a meeting point both keep their ends.
void JoinCorner(AcDbPolyline& edge, AcDbObjectId previousId) {
    const auto previous = OpenForWrite<AcDbPolyline>(previousId);
    if (!previous)
        return;
    const AcGePoint3dArray corners = previous->intersectWith(edge, AcDb::kExtendBoth, AcGePlane::kXYPlane);
    if (corners.empty())
        return;
    previous->setPointAt(1, corners.front());
    edge.setPointAt(0, corners.front());
}

}  // namespace

void OrvoHhDrawAuxiliaryGraphJig::RunAuxiliaryGraph() {
    const KyPushSysVar quiet("CMDECHO", 0);
    LoadHistory(kHistoryGroup, Settings());
    if (AskSettings() && AskStart())
        DrawOutline();
    // Runs after a cancel too, so answers given before it are kept for the next run.
    SaveHistory(kHistoryGroup, Settings());
}

StoredFields OrvoHhDrawAuxiliaryGraphJig::Settings() {
    return {{"GUTTERWIDTH", m_width}, {"LINEWIDTH", m_lineWidth}, {"SOLIDLINE", m_solid}};
}

bool OrvoHhDrawAuxiliaryGraphJig::AskSettings() {
    // Only RTCAN stops here. A plain Enter returns RTNONE and goes on with the value shown in the
    // brackets.
    if (acedGetReal(Format("\n请输入%s宽度<%g>:", KindName(), m_width), m_width) == RTCAN ||
        acedGetReal(Format("\n请输入%s绘制线宽度<%g>:", KindName(), m_lineWidth), m_lineWidth) == RTCAN)
        return false;
    const CString prompt = Format("\n请选择%s绘制线形或 [实线(C)/虚线(D)]<%s>", KindName(), m_solid ? "实线" : "虚线");
    CString style;
    if (!HVAC::GetInputString(prompt, "C D", m_solid ? "C" : "D", style))
        return false;
    m_solid = style == "C";
    return true;
}

bool OrvoHhDrawAuxiliaryGraphJig::AskStart() {
    for (;;) {
        CString keyword;
        const SelectStatus status = OrvoSelect::GetInstance()->SelectPoint("\n请选择起始点或 [参考点(R)/两线(G)]<退出>",
                                                                           "R G", keyword, m_start);
        if (status == SelectStatus::Normal || status == SelectStatus::Cancel)
            return status == SelectStatus::Normal;
        if (status != SelectStatus::Keyword)
            continue;
        // Cancelling the reference point or the two lines comes back to the start prompt instead
        // of ending the command.
        if (const auto point = keyword == "R" ? InputReferencePoint() : InputTwoLines()) {
            m_start = *point;
            return true;
        }
    }
}

void OrvoHhDrawAuxiliaryGraphJig::DrawOutline() {
    const CString layer = HVAC::GetPropGGLayer().layer;
    m_preview->m_dashes = KyDbGetHvacDashlineType();
    m_preview->m_edgeTraits = {.layer = layer, .linetype = m_solid ? CString() : m_preview->m_dashes};
    // The first drag already measures from m_previous, so it has to be set before the loop.
    m_previous = m_start;

    const ScopedUndoGroup group;
    while (DragSegment()) {
    }
    // CleanUpCrossings reads the first and the last segment, so it must not get an empty outline.
    if (m_edges.empty())
        return;
    const OutlineEnds ends = CleanUpCrossings(m_edges, layer);
    if (m_kind == OutlineKind::Trench)
        DrawEndCaps(ends);
}

// False when the chain is finished.
bool OrvoHhDrawAuxiliaryGraphJig::DragSegment() {
    setDispPrompt(Format("\n请输入%s下一点或 [参考点(R)/沿线(T)/两线(G)/换定位点(E)/回退(U)]<退出>:", KindName()));
    const int status = drag();
    // A reference line holds for one drag. The reset comes after drag(), in which sampler reads
    // it, and before the switch, where InputReferenceLine may set it for the next pass.
    m_reference.reset();
    std::optional<AcGePoint3d> next;
    switch (status) {
        case kNormal: next = m_cursor; break;
        case kReferencePoint: next = InputReferencePoint(); break;
        case kTwoLines: next = InputTwoLines(); break;
        // This case and the next two leave `next` empty: nothing is committed and the caller drags
        // again.
        case kReferenceLine: InputReferenceLine(); break;
        case kPositioning: SwitchPositioning(); break;
        case kUndo: UndoSegment(); break;
        default: return false;
    }
    if (next)
        CommitSegment(*next);
    return true;
}

void OrvoHhDrawAuxiliaryGraphJig::DrawEndCaps(const OutlineEnds& ends) const {
    for (const AcGePoint3dArray& points : {ends.start, ends.end}) {
        // An end is capped only if both of its edges still have their original end there; one that
        // was cut or extended to another outline stays open.
        if (points.size() != 2)
            continue;
        auto cap = std::make_unique<AcDbPolyline>(points);
        cap->setTraits(m_preview->m_edgeTraits);
        AddToCurrentSpace(std::move(cap));
    }
}

void OrvoHhDrawAuxiliaryGraphJig::CommitSegment(const AcGePoint3d& to) {
    // A segment without length has no direction to set its edges off from. Height is ignored in
    // this test.
    if (to.Equal2d(m_previous))
        return;
    // The mark precedes both edges, so that going back to it removes them together and also undoes
    // the corner that JoinCorner moved on the previous pair.
    NT::UndoCommand(UndoStep::Mark);
    // The preview still spans to the last cursor position, which is not the target when the point
    // came from a keyword; AddEdge copies its edges from the preview.
    m_preview->Span(m_previous, to, m_width);
    // Both calls finish before the push, so m_edges.back() in AddEdge is still the previous
    // segment.
    m_edges.push_back({AddEdge(true), AddEdge(false)});
    m_previous = to;
}

AcDbObjectId OrvoHhDrawAuxiliaryGraphJig::AddEdge(bool left) const {
    auto edge = m_preview->ToPolyline(left);
    edge->setConstantWidth(m_lineWidth);
    if (!m_edges.empty())
        JoinCorner(*edge, left ? m_edges.back().left : m_edges.back().right);
    return AddToCurrentSpace(std::move(edge));
}

void OrvoHhDrawAuxiliaryGraphJig::InputReferenceLine() {
    AcGePoint3d pick;
    // Only the direction between the two ends counts, so an arc or a bent polyline acts as its
    // chord.
    if (const auto curve = PickCurve("\n请选择参考线<退出>", pick))
        m_reference = curve->EndPoint() - curve->StartPoint();
}

void OrvoHhDrawAuxiliaryGraphJig::SwitchPositioning() {
    m_preview->m_mode = static_cast<DrawnLine>((static_cast<int>(m_preview->m_mode) + 1) % kDrawnLineCount);
    ResetPreviousVertex();
}

void OrvoHhDrawAuxiliaryGraphJig::UndoSegment() {
    if (m_edges.empty())
        return;
    // The pair must be gone before ResetPreviousVertex opens the last one. That call also has to
    // follow the undo, which puts the end points of the remaining pair back where they were before
    // the corner was joined.
    m_edges.pop_back();
    NT::UndoCommand(UndoStep::Back);
    ResetPreviousVertex();
}

void OrvoHhDrawAuxiliaryGraphJig::ResetPreviousVertex() {
    m_previous = m_start;
    if (m_edges.empty())
        return;
    const AcGePoint3d left = OpenForRead<AcDbCurve>(m_edges.back().left)->getEndPoint();
    const AcGePoint3d right = OpenForRead<AcDbCurve>(m_edges.back().right)->getEndPoint();
    const DrawnLine mode = m_preview->m_mode;
    // Read from the drawn edges, so that the chain goes on from the line now being positioned.
    // With ends at y = 50 on the left and y = -50 on the right, the third mode continues from y =
    // 0.
    m_previous = mode == DrawnLine::LeftEdge ? left : mode == DrawnLine::RightEdge ? right : MidPoint(left, right);
}

AcEdJig::DragStatus OrvoHhDrawAuxiliaryGraphJig::sampler() {
    setUserInputControls(kAccept3dCoordinates | kNullResponseAccepted);
    setKeywordList(kDragKeywords);
    AcGePoint3d point;
    // Keywords, an empty answer and a cancel go straight back to drag(), whose result DragSegment
    // switches on.
    if (const DragStatus status = acquirePoint(point, m_previous); status != kNormal)
        return status;
    // Takes away the part of the offset that runs across the reference. Along a reference of (1,
    // 0, 0), an offset of (300, 40, 0) becomes (300, 0, 0).
    if (m_reference)
        point = m_previous + (point - m_previous).orthoProject(m_reference->perpVector());
    // Stores the new point and compares it with the old one in a single step; kNoChange spares a
    // redraw while the cursor rests.
    return std::exchange(m_cursor, point).Equal3d(point) ? kNoChange : kNormal;
}

bool OrvoHhDrawAuxiliaryGraphJig::update() {
    m_preview->Span(m_previous, m_cursor, m_width);
    return true;
}

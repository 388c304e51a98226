/*
 * Asks for base points in a loop and drags a comment from each until the user ends the command.
 * The panel stays open meanwhile, and its members are read anew whenever the preview is rebuilt. A
 * cancelled prompt has two meanings, a request from the panel or the user's own cancel, and
 * ServePanel tells them apart. The finished comment takes its layer and look from a pipe that runs
 * through the base point.
 */
#include "tools/label/comment/CNTCommentLabelJig.h"

#include "companions/pipekeeper/CNTPipe.h"
#include "kernel/nt/NT.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/editor/Editor.h"
#include "platform/hvac/Hvac.h"
#include "tools/label/comment/CNTCommentLabelDialog.h"
#include "tools/label/common/CNTLabelPipe.h"
#include "tools/label/common/LabelLayers.h"
#include "tools/res/KyUtPushResource.h"

namespace {

constexpr double kBoldUnderlineWidth = 0.3;  // paper mm

// After a cancelled prompt: does what the panel asked for. False when it was the user who cancelled.
bool ServePanel(CNTCommentLabelDialog& panel) {
    const int request = OrvoSelect::GetInstance()->GetPressKeyInt();
    // Cleared at once, or the user's next cancel would be taken for the same request again.
    OrvoSelect::GetInstance()->SetPressKey(OrvoSelect::kNoKey);
    // Picked text is already in the panel, so it is enough to go on with the prompt.
    if (request != CNTCommentLabelDialog::kEditTextStyles)
        return request == CNTCommentLabelDialog::kTextPicked;
    acedCommandS(".DDSTYLE");
    // The command may have added, renamed or removed styles, so the list is read again.
    panel.FillTextStyles();
    return true;
}

// Bulges count as their chords, and a closed polyline's closing segment does not count.
bool RunsThrough(const AcDbCurve& pipe, const AcGePoint3d& point) {
    std::vector<CurveSegment> segments = pipe.path().segments;
    // The path of a closed polyline ends with the segment back to its start; that one is dropped.
    if (AcDbPolyline::cast(&pipe) && pipe.isClosed() && !segments.empty())
        segments.pop_back();
    return std::ranges::any_of(segments, [&](const CurveSegment& segment) {
        // The point is moved to the height of the segment's start, so its own height does not
        // count.
        return PipeSegment{segment.start, segment.end}.Holds(point.atZ(segment.start.z), g_distZero);
    });
}

KyHvacEntProperty LabelLookOf(const AcDbCurve& pipe) {
    if (KyDbHvacPipe::cast(&pipe))
        return CustomLabelLook(pipe.layer());
    CString id;
    // A layer unknown to the layer scheme serves as its own id, so its label layer is its name
    // with the suffix. If that layer cannot be set up, the common label look applies.
    if (!NT::GetKNtLayer(pipe.layer(), id))
        id = pipe.layer();
    const CString layer = NT::GetUserLayer(id + kLabelLayerSuffix);
    return KyDtInitLayer(layer) ? KyHvacEntProperty{.layer = layer} : HVAC::GetPropCommonLabel();
}

// That of the labels of the first pipe through the point.
KyHvacEntProperty CommentLookAt(const AcGePoint3d& base) {
    // Arcs and old-style polylines are not searched, so a base point on one of them gets the
    // common look.
    for (const AcDbObjectId id : SelectAll({{AcDb::kDxfStart, "LINE,LWPOLYLINE,ORVO_PIPE"}})) {
        if (const auto pipe = OpenForRead<AcDbCurve>(id); pipe && RunsThrough(*pipe, base))
            return LabelLookOf(*pipe);
    }
    return HVAC::GetPropCommonLabel();
}

std::unique_ptr<KyDbHvacPipeLabel> MakeComment(const AcGePoint3d& base, const AcGePoint3d& location,
                                               const CNTCommentLabelDialog& panel) {
    auto comment = std::make_unique<KyDbHvacPipeLabel>();
    comment->SetLabelType(LabelType::Comment);
    comment->SetPtAttach(base);
    comment->SetLocation(location);
    comment->SetContent(panel.m_strContent);
    comment->SetIsHorizontal(panel.m_bHorizontal);
    // The label stores the opposite of what the panel asks.
    comment->SetIsNegate(!panel.m_bOutward);
    comment->SetTextHeight(LeadingDouble(panel.m_strTextHeight));
    comment->SetNoteLineWidth(panel.m_bBoldUnderline ? kBoldUnderlineWidth : 0);
    comment->SetLeadPtType(panel.m_bShowArrow ? LeadPointType::Arrow : LeadPointType::None);
    comment->SetTextStyle(WorkingDatabase().textStyleTable().getAt(panel.m_strTextStyle));
    return comment;
}

}  // namespace

void CNTCommentLabelJig::Go() {
    // Declared before the panel, so it outlives the panel, whose destructor stores the settings.
    const KyUtPushResource resources;
    CNTCommentLabelDialog panel;
    panel.Create();
    ArxDbgUiPrPoint base("请输入基点");
    base.setAllowNone(true);
    for (bool goOn = true; goOn;) {
        switch (base.go()) {
            case ArxDbgUiPrBase::kOk: goOn = PlaceComment(UcsToWcs(base.value()), panel); break;
            case ArxDbgUiPrBase::kCancel: goOn = ServePanel(panel); break;
            // An empty answer, which setAllowNone lets through, ends the command.
            default: goOn = false;
        }
    }
}

bool CNTCommentLabelJig::PlaceComment(const AcGePoint3d& base, CNTCommentLabelDialog& panel) {
    EntityList parts;
    // Makes a new comment for each update instead of changing the old one, so edits in the panel
    // show with the next move. The drag shows this same list, hence the capture by reference.
    const auto update = [&] { parts = ListOf(MakeComment(base, m_point, panel)); };
    panel.EnablePicking(false);
    DragStatus status;
    do {
        // A style edit cancels the drag, and the loop then starts it again with the same base
        // point. The user's own cancel leaves the loop.
        status = Drag(kPlacePrompt, parts, update).status;
    } while (status == kCancel && ServePanel(panel));
    panel.EnablePicking(true);
    if (status != kNormal)
        return false;
    // Must come before the entity is moved into the drawing, since the list holds an empty pointer
    // afterwards.
    CommentLookAt(base).SetTo(*parts.front());
    AddToCurrentSpace(std::move(parts.front()));
    return true;
}

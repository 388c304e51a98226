/*
 * Lets the user select pipes and blocks and has CPipelinePro open pipes where they cross. Two
 * commands take the chosen pipes first and then a region to set them over or under; the third
 * takes a region only. The gap comes from the stored defaults, may be changed during the region
 * selection, and is written back once that selection ends.
 */
#include "tools/shell/crossings/CrossingCommands.h"

#include "companions/pipekeeper/CNTPipe.h"
#include "kernel/nt/NT.h"
#include "platform/editor/Editor.h"
#include "tools/shell/crossings/CPipelinePro.h"

namespace {

constexpr char kGapSetting[] = "暖通/管线打断/打断距离";
constexpr char kRegionPrompt[] = "\n框选断线处理区域";

double GapInMillimetres() {
    double gap = 100;
    NT::GetDefaultValue(kGapSetting, gap);
    return gap;
}

// Enter keeps the gap and counts as an answer; only a cancel gives false, which makes SelectPipes
// return nothing.
bool AskGap(double& gap) {
    ArxDbgUiPrDouble prompt("\n指定打断距离<" + NT::ftoa(gap) + "mm>");
    prompt.setAllowNone(true);
    const ArxDbgUiPrBase::Status status = prompt.go();
    if (status == ArxDbgUiPrBase::kOk)
        gap = prompt.value();
    return status != ArxDbgUiPrBase::kCancel;
}

bool IsPipeOrBlock(AcDbObjectId id) {
    double diameter = 0;
    return OpenForRead<AcDbBlockReference>(id) || CNTMainPipe(id).GetDN(diameter);
}

// The user may change the gap when one is given.
AcDbObjectIdArray SelectPipes(const CString& prompt, double* gap = nullptr) {
    const ResBufList filter = {{AcDb::kDxfStart, "INSERT,ARC,LINE,POLYLINE,LWPOLYLINE"}};
    AcDbObjectIdArray ids;
    for (CString keyword;;) {
        const CString option = gap ? "或 [修改打断距离(E)]<" + NT::ftoa(*gap) + "mm>" : "";
        if (OrvoSelect::GetInstance()->SelectEntity(prompt + option, gap ? "E" : "", keyword, ids, filter) !=
            SelectStatus::Keyword)
            break;
        if (!gap || !AskGap(*gap))
            return {};
    }
    if (gap)
        NT::SetDefaultValue(kGapSetting, *gap);
    std::erase_if(ids, std::not_fn(IsPipeOrBlock));
    if (ids.empty())
        acutPrintf("\n没有可处理的管线!");
    return ids;
}

CPipelinePro ToolWithGap(double millimetres) {
    // The gap is asked in millimetres but trimmed in drawing units: 100 mm at a drawing scale of
    // 1000 become 0.1.
    return {millimetres / NT::GetDrawingScale(), CPipelinePro::Touching::Ignored};
}

void BreakAtChosenPipes(const CString& prompt, void (*cut)(CPipelinePro&, AcDbObjectId chosen, WorkingSet& others)) {
    const AcDbObjectIdArray chosen = SelectPipes(prompt);
    if (chosen.empty())
        return;
    double gap = GapInMillimetres();
    AcDbObjectIdArray region = SelectPipes(kRegionPrompt, &gap);
    const AcDbObjectIdSet isChosen(chosen.begin(), chosen.end());
    // A chosen pipe inside the region would otherwise take part in the cutting on both sides.
    std::erase_if(region, [&](AcDbObjectId id) { return isChosen.contains(id); });
    if (region.empty())
        return;
    CPipelinePro tool = ToolWithGap(gap);
    // One set serves all chosen pipes, so that after a cut the next upper pipe meets the pieces
    // and not the erased pipe.
    WorkingSet others(region);
    for (const AcDbObjectId id : chosen)
        cut(tool, id, others);
}

}  // namespace

void PutPipesOver() {
    BreakAtChosenPipes("\n选择置上管线", [](CPipelinePro& tool, AcDbObjectId upper, WorkingSet& others) {
        tool.BreakCrossedPipes(upper, others);
    });
}

void PutPipesUnder() {
    BreakAtChosenPipes("\n选择置下管线", [](CPipelinePro& tool, AcDbObjectId lower, WorkingSet& others) {
        // Only the lower pipe is cut, and it is not in the set, so the returned pieces need not be
        // entered there.
        tool.BreakCurveAtCrossings(lower, others.Near(WorkingDatabase().extentsOf(lower)));
    });
}

void BreakAtCrossings() {
    double gap = GapInMillimetres();
    const AcDbObjectIdArray region = SelectPipes(kRegionPrompt, &gap);
    ToolWithGap(gap).AutoBreak(region);
}

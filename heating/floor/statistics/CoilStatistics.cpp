// Writes the length and the spacing of each selected loop into the drawing.

#include "heating/common/OrvoFhFunction.h"
#include "heating/floor/common/CoilPipes.h"
#include "heating/floor/common/CoilSelection.h"
#include "heating/floor/statistics/CoilLoops.h"
#include "heating/floor/statistics/KyUiHvacFhStatisticalCoilsDlg.h"
#include "heating/res/KyUtPushResource.h"
#include "kernel/nt/NT.h"
#include "platform/catalog/DrawSettings.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/hvac/Hvac.h"

namespace {

using Panel = KyUiHvacFhStatisticalCoilsDlg;

constexpr double kLinePitch = 1.2;   // text heights
constexpr double kLabelPitch = 120;  // the same for a label, whose text height is on paper

// Both of these write a line above the origin.
std::unique_ptr<AcDbEntity> NewText(const CString& content, size_t line) {
    auto text = std::make_unique<AcDbText>(AcGePoint3d::kOrigin, content, 1.0);
    NT::SetTextAttribute(text.get(), true);
    text->setPosition({0, line * kLinePitch * text->height()});
    return text;
}

std::unique_ptr<AcDbEntity> NewLabel(const CString& content, size_t line, bool masked) {
    auto label = std::make_unique<KyDbHvacPipeLabel>();
    label->SetSystemId(SystemId::FloorHeating);
    label->SetLocation({0, line * kLabelPitch * g_dCHTextHeight});
    label->SetDimStyle(WorkingDatabase().dimStyleTable().getAt(WorkingDatabase().variable("DIMSTYLE").AsText()));
    label->SetTextStyle(KyHvacDrawSetManager::GetLabelTextStyle());
    label->SetTextHeight(g_dCHTextHeight);
    label->AddLabelData({.value = content});
    label->SetClip(masked);
    HVAC::SetHvacEntLayer(*label, {}, true, SystemId::FloorHeating);
    return label;
}

// Returns what was placed; nothing when the user cancels.
AcDbObjectIdArray PlaceResults(Panel& panel, bool asLabels) {
    OrvoSelect& select = *OrvoSelect::GetInstance();
    do {
        select.SetPressKey(OrvoSelect::kNoKey);
        AcDbObjectIdArray results;
        for (const CString& text : panel.Texts()) {
            const size_t line = results.size();
            results.push_back(
                AddToCurrentSpace(asLabels ? NewLabel(text, line, panel.MasksText()) : NewText(text, line)));
        }
        if (NT::DragGenEntity(results, AcGePoint3d::kOrigin, true))
            return results;
    } while (select.GetPressKeyInt() == Panel::kRefreshKey);
    return {};
}

// On a coil both hang at the inlet; on a pipe the last at its middle, and one before it half way to there.
void AttachLabels(const AcDbObjectIdArray& labels, const KyDbPipeEntity& subject) {
    const AcGePoint3d start = subject.getStartPoint();
    const AcGePoint3d middle = KyDbHvacCoilPipe::cast(&subject) ? start : HalfwayAlong(subject);
    for (const AcDbObjectId id : labels) {
        if (const auto label = OpenForWrite<KyDbHvacPipeLabel>(id))
            label->Attach(subject.objectId(), id == labels.back() ? middle : MidPoint(start, middle));
    }
}

// False when the user cancels.
bool ShowLoopStatistics(const AcDbObjectIdArray& loop, double overallSpacing) {
    const LoopMeasure measure = MeasureLoop(loop);
    const KyUtPushResource resources;
    Panel panel(measure.length / kMmPerMetre, std::abs(measure.spacing) > g_fZero ? measure.spacing : overallSpacing);
    panel.Create();

    const bool endsInPipe = bool(OpenForRead<KyDbPipeEntity>(loop.back()));
    if (!endsInPipe)
        NT::CreateKNtTextStyle();
    NT::EntityRedraw(loop, RedrawMode::Highlight);
    const AcDbObjectIdArray results = PlaceResults(panel, endsInPipe);
    NT::EntityRedraw(loop, RedrawMode::Unhighlight);
    if (const auto subject = OpenForRead<KyDbPipeEntity>(loop.back()))
        AttachLabels(results, *subject);
    return !results.empty();
}

}  // namespace

void OrvoFhFunction::CoilStatistics() {
    CoilScope scope("统计");
    const auto ids = scope.Select();
    if (!ids)
        return;
    const std::vector<AcDbObjectIdArray> loops = GroupCoilLoops(*ids);
    const double overallSpacing = GetCoilSpacing(loops);
    for (const AcDbObjectIdArray& loop : loops) {
        if (!ShowLoopStatistics(loop, overallSpacing))
            break;
    }
    scope.Store();
}

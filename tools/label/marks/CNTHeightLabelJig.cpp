/*
 * Marks picked pipes with their elevation while a panel for prefix, elevation and precision stays
 * open beside the picking. The layouts read the panel whenever the mark is rebuilt, so a change
 * there shows in the mark being dragged. The panel is a local of Go, so its settings are stored
 * when the command ends.
 */
#include "tools/label/marks/CNTHeightLabelJig.h"

#include "companions/pipekeeper/CNTPipe.h"
#include "platform/editor/CommandLine.h"
#include "tools/label/marks/CNTHeightLabelDialog.h"
#include "tools/label/marks/PlainMarks.h"
#include "tools/res/KyUtPushResource.h"

namespace {

constexpr double kDefaultElevation = 3;  // m

}  // namespace

void CNTHeightLabelJig::Go() {
    const KyUtPushResource resources;
    CNTHeightLabelDialog panel;
    panel.Create();
    ForEachPickedPipe("\n请选择需要进行标高标注的管线", [&](AcDbObjectId pipe) {
        IsHvacPipe(pipe) ? LabelHvacPipe(pipe, panel) : LabelLine(pipe, panel);
    });
    acedPrompt("\n您取消了标高标注。");
}

// The user may type another elevation while dragging.
void CNTHeightLabelJig::LabelLine(AcDbObjectId pipe, CNTHeightLabelDialog& panel) {
    double elevation = kDefaultElevation;
    CNTMainPipe(pipe).GetElevation(elevation);
    panel.ShowElevation(elevation);
    PlacePlainMark(pipe, [&](const PipeSegment& segment, bool reversed) {
        // Read inside the layout and not before the drag, so that typed text takes effect.
        return CNTHeightLabel{panel.Prefix() + panel.Elevation(), reversed}.Draw(segment, m_point);
    });
}

// A custom pipe's own elevation wins over a typed one.
void CNTHeightLabelJig::LabelHvacPipe(AcDbObjectId id, CNTHeightLabelDialog& panel) {
    PlaceCustomMark(id, PipeLabelType::Elevation, [&](KyDbHvacPipeLabel& mark, const KyDbHvacPipe& pipe, auto&) {
        // Must come before AddLabelData, which takes its text from the panel. It runs on each
        // rebuild: z = 3000 is shown as 3 m.
        panel.ShowElevation(pipe.GetStartPoint().z / kMmPerMetre);
        mark.AddLabelData({LabelItem::kElevation, panel.Elevation(), panel.Prefix(), "", panel.Precision()});
        mark.SetRelateData(true);
        AttachLabelToPipe(mark, CNTLabelPipe(pipe));
    });
}

/*
 * Asks for pipes and, for each one picked, for a grade, then lets the user drag the mark into
 * place. HVAC pipes get a custom label entity, other pipes a mark of plain entities. The base
 * class does the dragging; the code here supplies the text and the layout.
 */
#include "tools/label/marks/CNTGradeLabelJig.h"

#include "kernel/nt/NT.h"
#include "platform/editor/Editor.h"
#include "tools/label/marks/PlainMarks.h"
#include "tools/res/KyUtPushResource.h"

namespace {

constexpr char kGradeKey[] = "标注模块/坡度标注/坡度值";
constexpr char kGradeItem[] = "GRADE";

// Offers the stored grade, or 0.003 when there is none. A typed number replaces it, formatted with
// precision 3; after another reply the offered one stays. The result is stored as the next
// default, so it is also what the next pipe of the same command is offered.
CString InputGrade() {
    CString grade = "0.003";
    if (!NT::GetDefaultValue(kGradeKey, grade))
        acutPrintf("\n没有设置过默认值,系统自动设置为0.003");
    if (double value = 0; acedGetReal(Format("\n坡度 <%s>:", grade), value) == RTNORM)
        grade = NT::ftoa(value, 3);
    if (!NT::SetDefaultValue(kGradeKey, grade))
        acutPrintf("设置默认值失败:");
    return grade;
}

// To which side of its pipe, as that was drawn, a mark steps when the cursor is below the pipe.
bool StepsToTheLeft(const AcGeVector3d& course) {
    const bool steepFall = course.x * course.y < 0 && std::abs(course.y) > std::abs(course.x);
    if (std::abs(course.x) <= g_distZero)
        return course.y < 0;
    // A course of (1, -2) is a steep fall and steps left. The same pipe drawn the other way, (-1,
    // 2), steps right, which is the same side in the drawing because left and right swap with the
    // direction.
    return course.x > 0 ? steepFall : course.y != 0 && !steepFall;
}

}  // namespace

void CNTGradeLabelJig::Go() {
    const KyUtPushResource resources;
    ForEachPickedPipe("\n请选择需要进行坡度标注的管线", [this](AcDbObjectId pipe) {
        const CString grade = InputGrade();
        IsHvacPipe(pipe) ? LabelHvacPipe(pipe, grade) : LabelLine(pipe, grade);
    });
    acedPrompt("\n您取消了坡度标注。");
}

void CNTGradeLabelJig::LabelLine(AcDbObjectId pipe, const CString& grade) {
    PlacePlainMark(pipe, [&](const PipeSegment& segment, bool reversed) {
        return CNTGradeLabel{grade, reversed}.Draw(segment, m_point);
    });
}

void CNTGradeLabelJig::LabelHvacPipe(AcDbObjectId pipe, const CString& grade) {
    PlaceCustomMark(pipe, PipeLabelType::Grade, [&](KyDbHvacPipeLabel& mark, auto&, const PipeSegment& segment) {
        mark.AddLabelData({kGradeItem, grade, CNTGradeLabel::kPrefix});
        if (mark.IsLineUp())
            return;
        // A mark above the pipe stays at the foot; one below moves off by one text height at print
        // scale. The mark is built anew for each update, so the steps do not add up during a drag.
        const double step = mark.GetTextHeight() * mark.GetPrintScale();
        const AcGeVector3d left = segment.Along().perpVector();
        mark.SetLocation(mark.GetLocation() + left * (StepsToTheLeft(segment.end - segment.start) ? step : -step));
        mark.SetPtAttach(mark.GetLocation());
    });
}

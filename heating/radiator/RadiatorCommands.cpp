/*
 * Holds the entry points of the radiator commands. Most of them just start the class or dialog
 * that does the work; KyTestRad instead has a group analysed from one picked radiator and steps
 * through its parts on the screen.
 */
#include "heating/radiator/RadiatorCommands.h"

#include "heating/radiator/connect/OrvoHhRadConnectPipe.h"
#include "heating/radiator/connect/OrvoHhRadConnectRad.h"
#include "heating/radiator/connect/OrvoThRadConnectRiser.h"
#include "heating/radiator/edit/KyUiHvacHhEditRadDlg.h"
#include "heating/radiator/layout/OrvoHhDrawRadJig.h"
#include "heating/res/KyUtPushResource.h"
#include "kernel/nt/EditorUtilities.h"
#include "platform/editor/Editor.h"

namespace {

void DrawRadiators(SystemId system) {
    // Declared before the jig so that it stays in force until the layout has returned.
    const KyUtPushResource resources;
    OrvoHhDrawRadJig(system).RunRadiatorLayout();
}

void HighlightAndWait(const AcDbObjectIdArray& ids) {
    AcGePoint3d answer;
    NT::EntityRedraw(ids, RedrawMode::Highlight);
    // The point only serves as a pause. Neither it nor the status is used, so a cancel also moves
    // on to the next part.
    OrvoSelect::GetInstance()->SelectPoint("", answer);
    NT::EntityRedraw(ids, RedrawMode::Unhighlight);
}

void ShowParts(const OrvoGroupRadiator& group) {
    using Side = OrvoGroupRadiator::Side;
    // Runs one step for both sides, with the title printed first because the step waits for the
    // user. The titles are given inlet first, then outlet.
    const auto show = [&](PerSide<const char*> titles, const auto& step) {
        for (const FlowSide side : kFlowSides) {
            acutPrintf(titles[side]);
            step(group.GetSide(side));
        }
    };
    show({"\n高亮入口管", "\n高亮出口管"}, [](const Side& side) { HighlightAndWait({side.end}); });
    show({"\n高亮入口路径", "\n高亮出口路径"}, [](const Side& side) {
        // The pipes of a path light up one at a time, which shows their order; risers and branches
        // light up as a set.
        for (const AcDbObjectId pipe : side.path)
            HighlightAndWait({pipe});
    });
    show({"\n入口点", "\n出口点"}, [](const Side& side) {
        AcGePoint3d answer;
        OrvoSelect::GetInstance()->SelectPoint("", answer, side.point);
    });
    show({"\n高亮入口立管", "\n高亮出口立管"}, [](const Side& side) { HighlightAndWait(side.risers); });
    acutPrintf("\n高亮所有支管");
    HighlightAndWait(group.GetAllPipe());
}

}  // namespace

void DrawHouseholdRadiators() {
    DrawRadiators(SystemId::HouseholdHeating);
}

void DrawBuildingRadiators() {
    DrawRadiators(SystemId::BuildingHeating);
}

void EditRadiators() {
    // The dialog opens only after a normal selection; a cancel leaves without a message.
    AcDbObjectIdArray ids;
    if (OrvoSelect::GetInstance()->SelectEntity("\n选择需要编辑的散热器", ids,
                                                {{AcDb::kDxfStart, KyDbHvacPipeEquipment::kDxfName}}) ==
        SelectStatus::Normal)
        RunModal<KyUiHvacHhEditRadDlg>(ids);
}

void ConnectRadiatorsToMains() {
    OrvoHhRadConnectPipe().ConnectRadiatorsToMains();
}

void ConnectRadiatorsToRisers() {
    OrvoThRadConnectRiser().ConnectRadiatorsToRisers();
}

void ConnectTwoRadiators() {
    OrvoHhRadConnectRad().ConnectTwoRadiators();
}

void KyTestRad() {
    OrvoSelect& select = *OrvoSelect::GetInstance();
    CString keyword;
    AcDbObjectId id;
    SelectStatus status = select.SingleSelectEntity("\n选择散热器 或[不显示过程(S)]<显示>", "S", keyword, id);
    OrvoGroupRadiator group;
    // Has to come before AttachRadiatorID. Tracing is on unless S was typed.
    group.SetTrace(status != SelectStatus::Keyword);
    // A keyword answer picks no entity, so the radiator is asked for again, and the status of this
    // second prompt replaces the first.
    if (status == SelectStatus::Keyword)
        status = select.SingleSelectEntity("\n选择散热器<不显示过程>", id);
    // The parts are shown with or without tracing, but not if the group could not be attached.
    if (status == SelectStatus::Normal && group.AttachRadiatorID(id, true))
        ShowParts(group);
}

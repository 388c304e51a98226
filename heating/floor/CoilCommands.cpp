/*
 * Runs each floor-heating command by building its dialog or jig on the spot, so nothing is kept
 * here between calls and similar commands differ only in a constructor argument, such as true for
 * double coils.
 */
#include "heating/floor/CoilCommands.h"

#include "heating/floor/calculation/KyUiHvacFhPipeCoilCalDlg.h"
#include "heating/floor/coils/OrvoFhDrawCoilsJig.h"
#include "heating/floor/coils/OrvoFhSpecialShapeCoilsJig.h"
#include "heating/floor/hand/OrvoFhHandDrawCoilsJig.h"
#include "heating/floor/joints/KyUiHvacFhTelescopeCaseDlg.h"
#include "heating/floor/outline/OrvoHhDrawAuxiliaryGraphJig.h"
#include "heating/res/KyUtPushResource.h"

void CalculateCoil() {
    // Declared before the dialog so that it outlives it.
    const KyUtPushResource resources;
    KyUiHvacFhPipeCoilCalDlg dialog;
    // Another way of closing draws nothing. The dialog object still exists here, so the spacing
    // can be read after DoModal.
    if (dialog.DoModal() == KyUiHvacFhPipeCoilCalDlg::kDrawButton)
        OrvoFhDrawCoilsJig(dialog.Spacing()).RunCoilLayout();
}

void DrawRectangularCoils() {
    OrvoFhDrawCoilsJig().RunCoilLayout();
}

void DrawPolygonCoils() {
    OrvoFhSpecialShapeCoilsJig().RunSpecialShapeCoilLayout();
}

void DrawExpansionJoints() {
    RunModal<KyUiHvacFhTelescopeCaseDlg>();
}

void DrawDoubleCoilsByHand() {
    OrvoFhHandDrawCoilsJig(true).Go();
}

void DrawSingleCoilsByHand() {
    OrvoFhHandDrawCoilsJig(false).Go();
}

void DrawTrench() {
    OrvoHhDrawAuxiliaryGraphJig(OutlineKind::Trench).RunAuxiliaryGraph();
}

void DrawPool() {
    OrvoHhDrawAuxiliaryGraphJig(OutlineKind::Pool).RunAuxiliaryGraph();
}

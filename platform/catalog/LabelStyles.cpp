/*
 * Takes the dimension style that DIMSTYLE names at the moment of the call; asking for the text
 * style may add it to the drawing.
 */
#include "platform/catalog/LabelStyles.h"

#include "platform/catalog/DrawSettings.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/hvac/attached/KyDbHvacPipeLabel.h"

void HVAC::SetLabelStyles(KyDbHvacPipeLabel& label) {
    label.SetDimStyle(WorkingDatabase().dimStyleTable().getAt(WorkingDatabase().variable("DIMSTYLE").AsText()));
    label.SetTextStyle(KyHvacDrawSetManager::GetLabelTextStyle());
    label.SetTextHeight(g_dCHTextHeight);
}

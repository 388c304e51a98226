/*
 * Asks again and again for entities on layers whose names end in 散热器 and hands each selection to
 * NT::LabelRad, until a prompt yields none.
 */
#include "tools/label/marks/CNTRadiatorLabelJig.h"

#include "companions/pipekeeper/RadiatorLabels.h"
#include "platform/editor/ArxDbg.h"

void CNTRadiatorLabelJig::Go() {
    const ResBufList filter = {{AcDb::kDxfLayerName, "*散热器"}};
    for (ArxDbgSelSet radiators; radiators.userSelect("\n请选择需要标注的散热器:", filter) == ArxDbgSelSet::kSelected;)
        NT::LabelRad(radiators.asArray());
}

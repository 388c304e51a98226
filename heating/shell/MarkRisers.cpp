#include "heating/shell/MarkRisers.h"

#include "kernel/equipment/riser/RiserRecords.h"
#include "kernel/nt/XData.h"
#include "kernel/select/OrvoSelect.h"
#include "platform/editor/CommandLine.h"

void MarkRisersForDiagram() {
    AcDbObjectIdArray pipes;
    if (OrvoSelect::GetInstance()->SelectEntity("\n选择需要转换为立管系统图的立管", pipes,
                                                {{AcDb::kDxfStart, "ORVO_PIPE"}}) != SelectStatus::Normal) {
        acutPrintf("\n转换立管系统图失败!");
        return;
    }
    for (const AcDbObjectId pipe : pipes)
        NT::SetXdata(pipe, kRiserMarkName, kRiserMarkValue);
}

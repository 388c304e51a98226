/*
 * Small helpers for commands: they transform entities, project points into system diagrams, round
 * numbers and ask the user for values.
 */
#include "kernel/network/NetworkUtilities.h"

#include "platform/drawing/Open.h"
#include "platform/editor/ArxDbg.h"
#include "platform/hvac/equipment/DiagramEquipment.h"

// A failure does not stop the loop, so the entities after it are still transformed. An empty list
// gives eOk.
Acad::ErrorStatus HVAC::TransFormEntAry(const AcDbObjectIdArray& ids, const AcGeMatrix3d& matrix) {
    Acad::ErrorStatus status = Acad::eOk;
    for (const AcDbObjectId id : ids) {
        const auto entity = OpenForWrite<AcDbEntity>(id);
        status = entity ? entity->transformBy(matrix) : entity.status();
    }
    return status;
}

AcGePoint3d HVAC::ConvertToSys(const AcGePoint3d& point, double radians) {
    return AcGePoint3d::kOrigin + ProjectToDiagram(point.asVector(), radians);
}

double HVAC::DealValueAccuracy(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Adding 0 turns -0 into 0.
    return std::trunc(value * scale + (value > g_fZero ? 0.5 : -0.5)) / scale + 0.0;
}

bool HVAC::GetDoubleValue(const CString& prompt, double& value) {
    ArxDbgUiPrDouble question(prompt);
    question.setAllowNone(true);
    const ArxDbgUiPrBase::Status status = question.go();
    if (status == ArxDbgUiPrBase::kOk)
        value = question.value();
    return status != ArxDbgUiPrBase::kCancel;
}

bool HVAC::GetInputString(const CString& prompt, const CString& keywords, const CString& byDefault, CString& result) {
    ArxDbgUiPrString question(prompt, false, keywords);
    const ArxDbgUiPrBase::Status status = question.go();
    if (status == ArxDbgUiPrBase::kKeyWord)
        result = question.keyWordPicked().Upper();
    else
        result = status == ArxDbgUiPrBase::kOk && !question.value().IsEmpty() ? question.value() : byDefault;
    return status != ArxDbgUiPrBase::kCancel;
}

/*
 * Copies a chosen set of branch parts within the current space, and then drags the copies from a
 * base point.
 */
#include "heating/diagram/OrvoThPlanCopy.h"

#include "heating/common/Cloning.h"
#include "kernel/equipment/radiator/RadiatorParts.h"
#include "kernel/nt/NT.h"
#include "platform/hvac/Hvac.h"

namespace {

// Within the building's heating, accepts valves and fittings of any pipe, but pipes only if they
// are branches and equipment only if it is a radiator. Mains and other equipment can thus be
// inside the selection window without being copied.
ResBufList BranchFilter() {
    using namespace AcDb;
    return {{kFilterSystemId, static_cast<int>(SystemId::BuildingHeating)},
            {kDxfOperator, "<or"},
            {kDxfStart, Join({KyDbHvacValve::kDxfName, KyDbHvacFitting::kDxfName}, ",")},
            {kDxfOperator, "<and"},
            {kDxfStart, KyDbHvacPipe::kDxfName},
            {kFilterSystemName, kBranchName},
            {kDxfOperator, "and>"},
            {kDxfOperator, "<and"},
            {kDxfStart, KyDbHvacPipeEquipment::kDxfName},
            {kFilterKind, static_cast<int>(EquipType::Radiator)},
            {kDxfOperator, "and>"},
            {kDxfOperator, "or>"}};
}

}  // namespace

void OrvoThPlanCopy::Run() {
    OrvoSelect& select = *OrvoSelect::GetInstance();
    // The second question is asked only if the first succeeds. Nothing is copied before both are
    // answered, so cancelling either leaves the drawing as it was.
    if (select.SelectEntity("\n选择要复制的支管、阀门、散热器和管件", m_entities, BranchFilter()) !=
            SelectStatus::Normal ||
        select.SelectPoint("\n请指定基准点", m_base) != SelectStatus::Normal)
        return;
    AcDbObjectIdArray clones;
    CopyEntitiesToCurrentSpace(m_entities, clones);
    NT::DragGenEntity(clones, m_base, true);
}

#include "heating/floor/coils/CoilEditing.h"

#include "platform/hvac/Hvac.h"

namespace {

void RefreshTelescopeCases(const AcDbExtents& box) {
    for (AcDbObjectId id : KyReactors::FindEntByExtent2d(box)) {
        if (const auto joint = OpenForWrite<KyDbHvacTelescopeCase>(id))
            joint->RefreshTelescopeCase();
    }
}

}  // namespace

void ChangeCoil(KyDbHvacCoilPipe& coil, const std::function<void()>& change) {
    coil.upgradeOpen();
    if (!coil.isWriteEnabled())
        return;
    AcDbExtents touched = coil.GetFindExtents2d();
    change();
    touched.addExt(coil.GetFindExtents2d());
    RefreshTelescopeCases(touched);
}

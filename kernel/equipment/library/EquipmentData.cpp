/*
 * Builds a block's path below a folder that repeats its category, as in FanCoil\FanCoil\.
 */
#include "kernel/equipment/library/EquipmentData.h"

#include "platform/base/Paths.h"
#include "platform/catalog/EquipLibrary.h"

CString LibraryBlockPath(const CString& category, const CString& blockName) {
    return JoinInside(Format("%s\\%s\\%s\\", GetEquipLibDir(), category, category), blockName).value_or("");
}

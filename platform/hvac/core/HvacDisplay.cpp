/*
 * Keeps the line width switch as an attachment of each database, and names the dashed linetype
 * after asking for it to be loaded.
 */
#include "platform/hvac/core/HvacDisplay.h"

#include "platform/drawing/Linetypes.h"

namespace {

struct HvacDisplayFlags {
    explicit HvacDisplayFlags(AcDbDatabase&) {}

    bool showLineWeight = true;
};

}  // namespace

bool KyDbGetHvacShowLineWeight(AcDbDatabase& database) {
    return database.attachment<HvacDisplayFlags>().showLineWeight;
}

void KyDbSetHvacShowLineWeight(bool show, AcDbDatabase& database) {
    database.attachment<HvacDisplayFlags>().showLineWeight = show;
}

CString KyDbGetHvacDashlineType(AcDbDatabase& database) {
    const CString name = "DASHED";
    // Loaded before the name is returned, so the caller can use it at once.
    LoadLinetype(database, name);
    return name;
}

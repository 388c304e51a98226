/*
 * When the host loads the module, offers it the layers of the scheme and the plain blocks, each as
 * a function that lists the names and one that makes the entry for a chosen name.
 */
#include "companions/pipekeeper/CNTPipe.h"
#include "companions/pipekeeper/PlainLibrary.h"
#include "kernel/nt/UserLayers.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/Commands.h"

namespace {

CStringArray SchemeLayerNames() {
    CStringArray names = SchemeLayerIds();
    std::ranges::transform(names, names.begin(), NT::GetMngUserLayer);
    return names;
}

AcDbObjectId MakeSchemeLayer(const CString& name) {
    CString id;
    // The offered names are user names, so the name is turned back into its id first; one without
    // an id gives null.
    return NT::GetKNtLayer(name, id) ? WorkingDatabase().layerTable().getAt(NT::GetUserLayer(id)) : AcDbObjectId();
}

}  // namespace

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void*) {
    if (message == AcRx::kInitAppMsg) {
        OfferLayers({SchemeLayerNames, MakeSchemeLayer});
        OfferBlocks({PlainBlockNames, DefinePlainBlock});
    }
    return AcRx::kRetOK;
}

/*
 * Binds every guard to the plug-in's one shared set of resources.
 */
#include "heating/res/KyUtPushResource.h"

namespace {

ModuleResources g_resources(kModuleName);

}  // namespace

KyUtPushResource::KyUtPushResource() : ModuleResourceScope(g_resources) {}

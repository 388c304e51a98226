/*
 * Keeps one copy of the system settings, which holds the struct's defaults until CaptureToolScales
 * replaces it.
 */
#include "tools/res/ToolScales.h"

#include "kernel/nt/CNTSystemSettings.h"

namespace {

ToolScales g_scales;

}  // namespace

const ToolScales& GetToolScales() {
    return g_scales;
}

void CaptureToolScales() {
    g_scales = {NT::GetDrawingScale(), NT::GetOutDwgScale(), NT::GetXwZg(), NT::GetZwZg()};
}

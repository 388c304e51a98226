#pragma once

#include "platform/base/Export.h"
#include "platform/drawing/SymbolTables.h"

// From the fixed layer ids of the layer scheme to the layers of the drawing.
namespace NT {

// The layer's name. The layer is made, or brought back to the scheme's look. An unknown id comes back unchanged.
TALMIRO_EXPORT CString GetUserLayer(const CString& id);
// The name alone, whatever the drawing holds; empty for an unknown id.
TALMIRO_EXPORT CString GetMngUserLayer(const CString& id);
// Gives an open layer the scheme's name, colour, linetype and weight, and tags it with the id. A layer of the drawing
// cannot be renamed, so one of another name is refused.
TALMIRO_EXPORT bool SetUserLayerTableRecord(AcDbLayerTableRecord* record, const CString& id);

}  // namespace NT

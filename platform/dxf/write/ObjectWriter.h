#pragma once

#include "platform/dxf/write/SaveContext.h"

namespace dxf {

// The layouts and styles that strict readers want, as far as the drawing lacks them.
void AddStandardObjects(SaveContext& context);

// Puts an XRecord into the file, in the owner's extension dictionary. Returns the handle of that if it had to be made.
AcDbHandle AddXrecord(SaveContext& context, const AcDbObject& owner, AcDbHandle ownerHandle, const CString& key,
                      const ResBufList& data);

// The contents of the OBJECTS section.
void WriteObjects(SaveContext& context, std::string& out);

}  // namespace dxf

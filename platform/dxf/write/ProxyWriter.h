#pragma once

#include "platform/dxf/write/RecordWriter.h"

namespace dxf {

// Copies the body of a record that we do not model, fit for the file that is being written: with the subclass markers
// that R12 lacked and without pointers to what is not there. A dimension gets the name that its block has now.
void CopyBody(RecordWriter& out, const CString& blockName = {});

}  // namespace dxf

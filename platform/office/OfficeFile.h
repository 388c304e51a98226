#pragma once

#include <functional>
#include <string>

#include "platform/base/CString.h"

// Lets a library write its file under a scratch name, in a scratch folder that it may use for files of its own too,
// then saves the result whole or not at all.
bool SaveThroughScratchFile(const CString& path, const std::function<bool(const std::string& scratchPath)>& write);

// UTF-8, without the control characters that XML cannot hold.
std::string XmlSafeText(const CString& text);

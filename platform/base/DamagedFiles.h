#pragma once

#include "platform/base/CString.h"

// The stores carry on with their defaults when a file is damaged. The layer that can tell the user hears of each such
// file here, once.
void SetDamagedFileReporter(void (*report)(const CString& file));
void NoteDamagedFile(const CString& path);

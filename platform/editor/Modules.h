#pragma once

#include "platform/base/CString.h"

void LoadInstalledModules(const CStringArray& names);
void UnloadAllModules();  // the last one first

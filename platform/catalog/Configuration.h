#pragma once

#include "platform/base/KyDtDictionary.h"

// Data/Config.xml: which layers belong to which discipline, under each layer standard.
extern KyDtDictionary g_dictCfg;

// Reads it afresh. A file that cannot be read leaves it empty.
void LoadConfiguration();

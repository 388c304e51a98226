#pragma once

#include "platform/base/KyDtDictionary.h"

// The last values of every panel, in groups such as "HVAC\DBCN\FJSQ".
extern KyDtDictionary g_dictHistoryData;

// The program loads it once, at its start. A damaged file leaves the history empty and is not saved over.
bool LoadHistoryData();
bool SaveHistoryData();

// Fields without a stored value keep theirs. False when the group is missing.
bool LoadHistory(const CString& group, const StoredFields& fields);
// Stores the fields and saves the history.
bool SaveHistory(const CString& group, const StoredFields& fields);

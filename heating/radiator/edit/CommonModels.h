#pragma once

#include "platform/base/CString.h"
#include "platform/hvac/core/SystemId.h"

// The short list of radiator models that the dialogs offer. Each heating system keeps its own in the history.

inline constexpr char kDefaultModel[] = "四柱760型";

CString DrawRadHistoryGroup(SystemId system);

// The lists of these systems, one after the other; eight usual models when none is stored.
CStringArray LoadCommonModels(std::initializer_list<SystemId> systems);
// Into the history, which it does not save.
void StoreCommonModels(SystemId system, const CStringArray& models);

// Letter case counts in both. The index is -1 for a model that is not there.
int IndexOfModel(const CStringArray& models, const CString& model);
void AddModel(CStringArray& models, const CString& model);

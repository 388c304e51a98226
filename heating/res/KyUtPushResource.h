#pragma once

#include "platform/base/ModuleResources.h"

// Each plug-in has a guard of this name; the namespace keeps the two apart.
inline namespace heating {

inline constexpr char kModuleName[] = "OrvoHeatingSystem";

// Stands around every dialog of this plug-in.
class KyUtPushResource : public ModuleResourceScope {
public:
    KyUtPushResource();
};

// Builds a dialog, runs it modal and returns its result.
template <class Dialog, class... Arguments>
auto RunModal(Arguments&&... arguments) {
    const KyUtPushResource resources;
    return Dialog(std::forward<Arguments>(arguments)...).DoModal();
}

}  // namespace heating

#include "platform/editor/Modules.h"

#include <dlfcn.h>

#include "platform/base/Paths.h"
#include "platform/editor/Commands.h"
#include "platform/editor/Screen.h"

namespace {

using EntryPoint = decltype(&acrxEntryPoint);

struct LoadedModule {
    CString name;
    EntryPoint entryPoint;  // a companion may have none
};

std::vector<LoadedModule> g_modules;

CString ModulePath(const CString& name) {
    return GetModuleFolder() + "lib" + name + ".so";
}

// The search for a symbol goes on into the libraries that the module uses; their entry points are not its own.
EntryPoint OwnEntryPoint(void* library, const CString& path) {
    void* symbol = dlsym(library, "acrxEntryPoint");
    Dl_info owner{};
    if (!symbol || !dladdr(symbol, &owner) || FileNameOf(owner.dli_fname) != FileNameOf(path))
        return nullptr;
    return reinterpret_cast<EntryPoint>(symbol);
}

auto FindLoaded(const CString& name) {
    return std::ranges::find(g_modules, name, &LoadedModule::name);
}

}  // namespace

bool acrxLoadModule(const CString& name) {
    if (FindLoaded(name) != g_modules.end())
        return true;
    // The library stays mapped for good: entities and hooks that outlive its unloading still need its code.
    const CString path = ModulePath(name);
    void* library = dlopen(path.ToUtf8().c_str(), RTLD_NOW);
    const EntryPoint entryPoint = library ? OwnEntryPoint(library, path) : nullptr;
    if (!library || (entryPoint && entryPoint(AcRx::kInitAppMsg, library) != AcRx::kRetOK)) {
        PrintLine(Format("%s无法加载模块 %s。%s", kCommandFaultPrefix, name, library ? "" : dlerror()));
        return false;
    }
    g_modules.push_back({name, entryPoint});
    return true;
}

bool acrxUnloadModule(const CString& name) {
    const auto loaded = FindLoaded(name);
    if (loaded == g_modules.end()) {
        PrintLine(Format("模块 %s 未加载。", name));
        return false;
    }
    const EntryPoint entryPoint = loaded->entryPoint;
    g_modules.erase(loaded);
    if (entryPoint)
        entryPoint(AcRx::kUnloadAppMsg, nullptr);
    return true;
}

void UnloadAllModules() {
    while (!g_modules.empty())
        acrxUnloadModule(CString(g_modules.back().name));
}

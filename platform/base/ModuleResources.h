#pragma once

#include <map>

#include "platform/base/KyDtDictionary.h"

// Translates the modules' texts. A module's dictionary is the optional file Language/<NAME>.xml, whose values are
// translations under the original texts; without one the texts stay Chinese.
class LanguageSwitch {
public:
    // Null when there is no such file.
    const KyDtDictionary* FindDictionary(const CString& moduleName);
    // Through the current module's dictionary.
    CString Translate(const CString& text) const;

private:
    std::map<CString, KyDtDictionary> m_dictionaries;
};

extern LanguageSwitch* g_pPelkLangSwitch;
extern const KyDtDictionary* g_pCurModuleLang;

// What a module brings to its dialogs.
class ModuleResources {
public:
    explicit ModuleResources(const CString& moduleName) : m_moduleName(moduleName) {}

    // Those of the innermost ModuleResourceScope, or null.
    static const ModuleResources* Current();
    const CString& ModuleName() const { return m_moduleName; }
    // Looked for until it is found, then kept.
    const KyDtDictionary* LoadModuleLanguageDictionary();

private:
    CString m_moduleName;
    const KyDtDictionary* m_language = nullptr;
};

// Makes a module's resources and language current for the length of a scope.
class ModuleResourceScope {
public:
    explicit ModuleResourceScope(ModuleResources& resources);
    ModuleResourceScope(const ModuleResourceScope&) = delete;
    ModuleResourceScope& operator=(const ModuleResourceScope&) = delete;
    ~ModuleResourceScope();

private:
    const ModuleResources* m_savedResources;
    const KyDtDictionary* m_savedLanguage;
};

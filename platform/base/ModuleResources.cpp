/*
 * Gives each module its translations, read from XML files, and tracks which module is current
 * through two global pointers. A ModuleResourceScope sets both and puts the former values back at
 * its end, so scopes must end in the reverse order of their start.
 */
#include "platform/base/ModuleResources.h"

#include "platform/base/Paths.h"

namespace {

LanguageSwitch g_languageSwitch;
const ModuleResources* g_currentResources = nullptr;

}  // namespace

LanguageSwitch* g_pPelkLangSwitch = &g_languageSwitch;
const KyDtDictionary* g_pCurModuleLang = nullptr;

const KyDtDictionary* LanguageSwitch::FindDictionary(const CString& moduleName) {
    // The entry is made even when no file is found. A std::map keeps its elements in place, so
    // pointers handed out earlier survive new entries.
    KyDtDictionary& dictionary = m_dictionaries[moduleName];
    return dictionary.ReadFromXML(NT::GetSystemPath() + "Language/" + moduleName + ".xml") ? &dictionary : nullptr;
}

CString LanguageSwitch::Translate(const CString& text) const {
    // Remains the result when the dictionary has no such text.
    CString translation = text;
    if (g_pCurModuleLang)
        g_pCurModuleLang->GetValue(text, translation);
    return translation;
}

const ModuleResources* ModuleResources::Current() {
    return g_currentResources;
}

const KyDtDictionary* ModuleResources::LoadModuleLanguageDictionary() {
    if (!m_language)
        m_language = g_pPelkLangSwitch->FindDictionary(m_moduleName.Upper());
    return m_language;
}

ModuleResourceScope::ModuleResourceScope(ModuleResources& resources)
    : m_savedResources(std::exchange(g_currentResources, &resources)),
      m_savedLanguage(std::exchange(g_pCurModuleLang, resources.LoadModuleLanguageDictionary())) {}

ModuleResourceScope::~ModuleResourceScope() {
    g_currentResources = m_savedResources;
    g_pCurModuleLang = m_savedLanguage;
}

/*
 * Keeps one dictionary for the whole program, emptied before each read so that no old entry
 * survives.
 */
#include "platform/catalog/Configuration.h"

#include "platform/base/Paths.h"

KyDtDictionary g_dictCfg;

void LoadConfiguration() {
    g_dictCfg.RemoveAll();
    g_dictCfg.ReadFromXML(NT::GetDataPath() + "Config.xml");
}

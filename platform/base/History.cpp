/*
 * Keeps the history in one dictionary in memory, backed by History.xml in the data folder.
 */
#include "platform/base/History.h"

#include "platform/base/Paths.h"

namespace {

CString HistoryPath() {
    return NT::GetDataPath() + "History.xml";
}

}  // namespace

KyDtDictionary g_dictHistoryData;

bool LoadHistoryData() {
    // Emptied first because a failed read leaves the tree as it was, and old values would remain.
    g_dictHistoryData.RemoveAll();
    return g_dictHistoryData.ReadFromXML(HistoryPath());
}

bool SaveHistoryData() {
    return g_dictHistoryData.SaveToXML(HistoryPath());
}

bool LoadHistory(const CString& group, const StoredFields& fields) {
    const KyDtDictionary* stored = g_dictHistoryData.FindDict(group);
    if (stored)
        stored->GetFields(fields);
    return stored != nullptr;
}

bool SaveHistory(const CString& group, const StoredFields& fields) {
    // One group changes, but the whole history is written each time.
    g_dictHistoryData.FindOrAddDict(group)->SetFields(fields);
    return SaveHistoryData();
}

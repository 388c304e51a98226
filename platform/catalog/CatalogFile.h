#pragma once

#include "platform/base/KyDtDictionary.h"

// A dictionary among the delivered data. When it cannot be read it says so once, stays empty and is never saved over.
class CatalogFile : public KyDtDictionary {
public:
    explicit CatalogFile(CString path);

    bool IsLoaded() const { return m_loaded; }
    // Into the user's data folder. Reports a failure.
    bool Save() const;

private:
    CString m_path;
    bool m_loaded;
};

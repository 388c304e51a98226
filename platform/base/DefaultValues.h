#pragma once

#include "platform/base/CIDPEx.h"

// Single settings under paths whose levels are joined by / or \. The file is the only state, so it may also be opened
// and saved as a CIDPEx. A read that finds no value of the target's type is false and leaves the target alone; a write
// is false when the file is damaged or cannot be saved.
class DefaultValueFile {
public:
    explicit DefaultValueFile(const CString& name);

    const CString& Path() const { return m_path; }

    StoredValue Get(const CString& key);
    bool Set(const CString& key, const StoredValue& value);

    // The fields' keys lie below `group`.
    void GetFields(const CString& group, const StoredFields& fields);
    bool SetFields(const CString& group, const StoredFields& fields);

private:
    bool Refresh();
    bool Store(const std::vector<std::pair<CString, StoredValue>>& values);

    CString m_path;
    std::string m_parsedBytes;
    CIDPEx m_tree;
};

// System settings, plan settings and tool options.
namespace NT {

DefaultValueFile& DefaultValues();
CString GetDefaultValueIdpPathName();

template <class T>
bool GetDefaultValue(const CString& key, T& target) {
    return FromStoredValue(DefaultValues().Get(key), target);
}

template <class T>
bool SetDefaultValue(const CString& key, const T& value) {
    return DefaultValues().Set(key, ToStoredValue(value));
}

}  // namespace NT

// What single commands remember: flags, last angles.
namespace HVAC {

DefaultValueFile& DefaultValues();

template <class T>
bool GetDefaultValue(const CString& key, T& target) {
    return FromStoredValue(DefaultValues().Get(key), target);
}

template <class T>
bool SetDefaultValue(const CString& key, const T& value) {
    return DefaultValues().Set(key, ToStoredValue(value));
}

}  // namespace HVAC

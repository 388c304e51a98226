#include "platform/base/DefaultValues.h"

#include "platform/base/DamagedFiles.h"
#include "platform/base/Paths.h"
#include "platform/base/TextFiles.h"

namespace {

CStringArray Levels(CString key) {
    key.Replace("\\", "/");
    return key.SplitSkippingEmpty("/");
}

CString KeyOf(const CString& group, const StoredField& field) {
    return group + "/" + Join(field.Path(), "/");
}

}  // namespace

DefaultValueFile::DefaultValueFile(const CString& name) : m_path(NT::GetDataPath() + name) {}

StoredValue DefaultValueFile::Get(const CString& key) {
    Refresh();
    const CIDPEx* item = m_tree.FindPath(Levels(key));
    return item ? item->Value() : StoredValue();
}

bool DefaultValueFile::Set(const CString& key, const StoredValue& value) {
    return Store({{key, value}});
}

void DefaultValueFile::GetFields(const CString& group, const StoredFields& fields) {
    for (const StoredField& field : fields)
        field.Set(Get(KeyOf(group, field)));
}

bool DefaultValueFile::SetFields(const CString& group, const StoredFields& fields) {
    std::vector<std::pair<CString, StoredValue>> values;
    for (const StoredField& field : fields)
        values.emplace_back(KeyOf(group, field), field.Get());
    return Store(values);
}

// Makes the tree show the file as it is now; false when the file is there but cannot be read.
bool DefaultValueFile::Refresh() {
    FileContent file = ReadDataFile(m_path);
    const bool unchanged = !m_parsedBytes.empty() && file.bytes == m_parsedBytes;
    if (file && (unchanged || m_tree.Parse(file.bytes))) {
        m_parsedBytes = std::move(file.bytes);
        return true;
    }
    m_tree = {};
    m_parsedBytes.clear();
    if (file.status != ReadStatus::Missing)
        NoteDamagedFile(m_path);
    return file.status == ReadStatus::Missing;
}

bool DefaultValueFile::Store(const std::vector<std::pair<CString, StoredValue>>& values) {
    if (!Refresh())
        return false;
    bool changed = false;
    for (const auto& [key, value] : values) {
        CIDPEx& item = m_tree.FindOrAddPath(Levels(key));
        changed |= item.Value() != value;
        item.SetValue(value);
    }
    if (!changed)
        return true;
    m_parsedBytes.clear();
    return m_tree.Save(m_path);
}

DefaultValueFile& NT::DefaultValues() {
    static DefaultValueFile file("DefaultValues.idp");
    return file;
}

CString NT::GetDefaultValueIdpPathName() {
    return DefaultValues().Path();
}

DefaultValueFile& HVAC::DefaultValues() {
    static DefaultValueFile file("HvacDefaultValues.idp");
    return file;
}

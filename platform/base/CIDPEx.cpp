#include "platform/base/CIDPEx.h"

#include "platform/base/DamagedFiles.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextFiles.h"
#include "platform/base/TreeXml.h"

namespace {

constexpr TreeXmlForm kForm{"idp", "name"};
constexpr char kText[] = "text";
constexpr char kInt[] = "int";
constexpr char kDouble[] = "double";

template <class T>
bool SetParsed(CIDPEx& item, const std::optional<T>& value) {
    if (value)
        item.SetValue(*value);
    return value.has_value();
}

bool ReadValue(pugi::xml_node element, CIDPEx& item) {
    if (const auto integer = element.attribute(kInt))
        return SetParsed(item, ParseInt(integer.value()));
    // A real that is no number ("nan") costs its own value, not the file.
    if (const auto real = element.attribute(kDouble))
        SetParsed(item, ParseDouble(real.value()));
    else if (const auto text = element.attribute(kText))
        item.SetValue(text.value());
    return true;
}

void WriteValue(const CIDPEx& item, pugi::xml_node element) {
    if (const auto* integer = std::get_if<int>(&item.Value()))
        element.append_attribute(kInt) = *integer;
    else if (const auto* real = std::get_if<double>(&item.Value()))
        element.append_attribute(kDouble) = ExactText(*real).ToUtf8().c_str();
    else if (const auto* text = std::get_if<CString>(&item.Value()))
        element.append_attribute(kText) = text->ToUtf8().c_str();
}

}  // namespace

ReadStatus CIDPEx::Load(const CString& path) {
    const FileContent file = ReadDataFile(path);
    m_problem = file.status == ReadStatus::Unreadable ? file.cause : CString();
    const bool damaged = file && !ReadTreeXml(file.bytes, kForm, *this, ReadValue, &m_problem);
    const ReadStatus status = damaged ? ReadStatus::Unreadable : file.status;
    m_unreadablePath = status == ReadStatus::Unreadable ? path : "";
    if (status == ReadStatus::Unreadable)
        NoteDamagedFile(path);
    return status;
}

bool CIDPEx::Parse(std::string_view bytes) {
    return ReadTreeXml(bytes, kForm, *this, ReadValue);
}

bool CIDPEx::Save(const CString& path) const {
    return path != m_unreadablePath && SaveDataFile(path, WriteTreeXml(*this, kForm, WriteValue));
}

void CIDPEx::GetFields(const StoredFields& fields) const {
    for (const StoredField& field : fields) {
        if (const CIDPEx* item = FindPath(field.Path()))
            field.Set(item->m_value);
    }
}

void CIDPEx::SetFields(const StoredFields& fields) {
    for (const StoredField& field : fields)
        FindOrAddPath(field.Path()).m_value = field.Get();
}

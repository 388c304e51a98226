/*
 * Moves a tree of attributes between memory, XML files and typed fields. Attributes are held as
 * text: SetAttribute turns a value into text on the way in, and AttributeLike parses it by the
 * wanted type on the way out. Load remembers a path that it found unreadable, and SaveToXML
 * consults that before it writes.
 */
#include "platform/base/KyDtDictionary.h"

#include <algorithm>

#include "platform/base/DamagedFiles.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextFiles.h"
#include "platform/base/TreeXml.h"

namespace {

constexpr TreeXmlForm kForm{"dictionary", "key"};

bool ReadAttributes(pugi::xml_node element, KyDtDictionary& item) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        // The name attribute holds the item's own name in the tree, so it is not kept among the
        // attributes as well.
        if (std::string_view(attribute.name()) != kForm.nameAttribute)
            item.SetAttributeValue(attribute.name(), attribute.value());
    }
    return true;
}

void WriteAttributes(const KyDtDictionary& item, pugi::xml_node element) {
    for (const auto& [name, text] : item.Attributes())
        element.append_attribute(name.ToUtf8().c_str()) = text.ToUtf8().c_str();
}

// The value must hold an int, a double or a CString; std::get throws for anything else.
CString TextOf(const StoredValue& value) {
    if (const auto* integer = std::get_if<int>(&value))
        return NT::itoa(*integer);
    const auto* real = std::get_if<double>(&value);
    return real ? ExactText(*real) : std::get<CString>(value);
}

template <class T>
StoredValue ValueOrNothing(const std::optional<T>& value) {
    return value ? StoredValue(*value) : StoredValue();
}

}  // namespace

ReadStatus KyDtDictionary::Load(const CString& path) {
    const FileContent file = ReadDataFile(path);
    // Only a file that was read is parsed; otherwise the status of the read stands.
    const bool damaged = file && !ReadTreeXml(file.bytes, kForm, *this, ReadAttributes);
    const ReadStatus status = damaged ? ReadStatus::Unreadable : file.status;
    // A later load that succeeds or finds no file lifts the refusal. While it holds, only this
    // path is refused, and the tree can still be saved to another.
    m_unreadablePath = status == ReadStatus::Unreadable ? path : "";
    if (status == ReadStatus::Unreadable)
        NoteDamagedFile(path);
    return status;
}

bool KyDtDictionary::SaveToXML(const CString& path) const {
    return path != m_unreadablePath && SaveDataFile(path, WriteTreeXml(*this, kForm, WriteAttributes));
}

void KyDtDictionary::GetFields(const StoredFields& fields) const {
    for (const StoredField& field : fields) {
        if (const KyDtDictionary* item = FindPath(field.Path()))
            field.Set(item->AttributeLike(kValueAttribute, field.Get()));
    }
}

void KyDtDictionary::SetFields(const StoredFields& fields) {
    for (const StoredField& field : fields)
        FindOrAddPath(field.Path()).SetAttribute(kValueAttribute, field.Get());
}

CString KyDtDictionary::GetAttributeValue(const CString& name) const {
    CString text;
    GetAttributeValue(name, text);
    return text;
}

// More lenient than AttributeLike: "12mm" gives 12 here, while a typed read of it as int finds
// nothing.
int KyDtDictionary::GetAttributeIntValue(const CString& name) const {
    return LeadingInt(GetAttributeValue(name));
}

double KyDtDictionary::GetAttributeDoubleValue(const CString& name) const {
    return LeadingDouble(GetAttributeValue(name));
}

// Only the type of the sample counts, not its value. A missing attribute, or text that is not
// wholly a number of that type, such as "1.5" for an int, gives an empty StoredValue.
StoredValue KyDtDictionary::AttributeLike(const CString& name, const StoredValue& sample) const {
    const auto found = std::ranges::find(m_attributes, name, &Attribute::first);
    if (found == m_attributes.end())
        return {};
    if (std::holds_alternative<int>(sample))
        return ValueOrNothing(ParseInt(found->second));
    if (std::holds_alternative<double>(sample))
        return ValueOrNothing(ParseDouble(found->second));
    return found->second;
}

void KyDtDictionary::SetAttribute(const CString& name, const StoredValue& value) {
    const auto found = std::ranges::find(m_attributes, name, &Attribute::first);
    if (found == m_attributes.end())
        m_attributes.emplace_back(name, TextOf(value));
    else
        found->second = TextOf(value);
}

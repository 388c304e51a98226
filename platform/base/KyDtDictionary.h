#pragma once

#include "platform/base/Files.h"
#include "platform/base/NamedTree.h"
#include "platform/base/StoredField.h"

// A tree of named items with attributes, kept as XML. An item with children is a group; a value is an item with the
// attribute "value". Values are kept as text, and a read fails, leaving its target alone, when the text is missing or
// is not of the target's type. In a path the levels are joined by backslashes.
class KyDtDictionary : public NamedTree<KyDtDictionary> {
public:
    using Attribute = std::pair<CString, CString>;

    // A failure leaves the tree as it was; a damaged file counts as unreadable.
    ReadStatus Load(const CString& path);
    bool ReadFromXML(const CString& path) { return Load(path) == ReadStatus::Ok; }
    // Refuses to replace a file that this tree found unreadable.
    bool SaveToXML(const CString& path) const;

    KyDtDictionary* FindDict(const CString& path) { return FindPath(Levels(path)); }
    const KyDtDictionary* FindDict(const CString& path) const { return FindPath(Levels(path)); }
    const KyDtDictionary* FindItem(const CString& path) const { return FindDict(path); }
    KyDtDictionary* FindOrAddDict(const CString& path) { return &FindOrAddPath(Levels(path)); }

    template <class T>
    bool GetValue(const CString& key, T& target) const {
        const KyDtDictionary* item = FindChild(key);
        return item && item->GetAttributeValue(kValueAttribute, target);
    }
    template <class T>
    void SetValue(const CString& key, const T& value) {
        FindOrAddChild(key).SetAttributeValue(kValueAttribute, value);
    }

    void GetFields(const StoredFields& fields) const;
    void SetFields(const StoredFields& fields);

    // An attribute's name is an XML name other than "key".
    const std::vector<Attribute>& Attributes() const { return m_attributes; }
    template <class T>
    bool GetAttributeValue(const CString& name, T& target) const {
        return FromStoredValue(AttributeLike(name, StoredType<T>()), target);
    }
    template <class T>
    void SetAttributeValue(const CString& name, const T& value) {
        SetAttribute(name, ToStoredValue(value));
    }
    // Empty or 0 when the attribute is missing.
    CString GetAttributeValue(const CString& name) const;
    int GetAttributeIntValue(const CString& name) const;
    double GetAttributeDoubleValue(const CString& name) const;

private:
    static constexpr char kValueAttribute[] = "value";

    static CStringArray Levels(const CString& path) { return path.SplitSkippingEmpty("\\"); }
    StoredValue AttributeLike(const CString& name, const StoredValue& sample) const;
    void SetAttribute(const CString& name, const StoredValue& value);

    std::vector<Attribute> m_attributes;
    CString m_unreadablePath;
};

using KyDtDictItem = KyDtDictionary;

#pragma once

#include "platform/base/Files.h"
#include "platform/base/NamedTree.h"
#include "platform/base/StoredField.h"

// A tree of named items, each with one optional value (text, int or double), kept in an .idp file. A read that finds
// no value, or one of another type, returns false and leaves its target alone.
class CIDPEx : public NamedTree<CIDPEx> {
public:
    // A failure leaves the tree as it was; a damaged file counts as unreadable, and Problem() says why.
    ReadStatus Load(const CString& path);
    // For the user, such as "第 3 行：文件到此中断，内容不完整"; empty after a load that found the file sound.
    const CString& Problem() const { return m_problem; }
    bool Open(const CString& path) { return Load(path) == ReadStatus::Ok; }
    bool Parse(std::string_view bytes);
    // Refuses to replace a file that this tree found unreadable.
    bool Save(const CString& path) const;

    const StoredValue& Value() const { return m_value; }
    void SetValue(StoredValue value) { m_value = std::move(value); }
    template <class T>
    void SetValue(const T& value) {
        m_value = ToStoredValue(value);
    }
    template <class T>
    bool GetValue(T& target) const {
        return FromStoredValue(m_value, target);
    }

    CIDPEx* GetSubItem(const CString& name) { return FindChild(name); }
    const CIDPEx* GetSubItem(const CString& name) const { return FindChild(name); }
    bool DeleteSubKey(const CString& name) { return RemoveChild(name); }

    // Makes the child when it is missing, keeps its children, and returns it.
    template <class T>
    CIDPEx& SetSubValue(const CString& name, const T& value) {
        CIDPEx& child = FindOrAddChild(name);
        child.SetValue(value);
        return child;
    }
    template <class T>
    bool GetSubValue(const CString& name, T& target) const {
        const CIDPEx* child = FindChild(name);
        return child && child->GetValue(target);
    }

    void GetFields(const StoredFields& fields) const;
    void SetFields(const StoredFields& fields);

private:
    StoredValue m_value;
    CString m_unreadablePath;
    CString m_problem;
};

#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "platform/drawing/AcDbObject.h"

// Objects by name, without regard to letter case. Entries whose object is erased do not count.
class AcDbDictionary : public AcDbObject {
    DB_CLASS(AcDbDictionary)

    using Entry = std::pair<CString, AcDbObjectId>;

    AcDbObjectId getAt(const CString& key) const;
    std::optional<CString> nameAt(AcDbObjectId id) const;
    std::vector<Entry> entries() const;  // by name

    // Appends the object to the dictionary's database and erases the one that had the key. Null for an empty key.
    AcDbObjectId setAt(const CString& key, std::unique_ptr<AcDbObject> object);
    // Enters an object that the database already holds.
    void link(const CString& key, AcDbObjectId id);

    void remapIds(const IdMapper& map) override;

private:
    std::map<CString, AcDbObjectId, LessNoCase> m_entries;
    std::unordered_map<AcDbObjectId, CString> m_names;
};

class AcDbXrecord : public AcDbObject {
    DB_CLASS(AcDbXrecord)

    const ResBufList& rbChain() const { return m_data; }
    void setFromRbChain(ResBufList data) { Set(m_data, std::move(data)); }

private:
    ResBufList m_data;
};

// An ordered set of entities. Each lists the group among its persistent reactors once the group is in a database.
class AcDbGroup : public AcDbObject {
    DB_CLASS(AcDbGroup)

    explicit AcDbGroup(CString description = {}, bool selectable = true)
        : m_description(std::move(description)), m_selectable(selectable) {}

    const CString& description() const { return m_description; }
    bool isSelectable() const { return m_selectable; }  // picking one member picks all

    AcDbObjectIdArray allEntityIds() const;  // without the erased ones
    // Works whoever holds the entity open. A member stays where it is.
    void append(AcDbObjectId id);
    void remove(AcDbObjectId id);

    void remapIds(const IdMapper& map) override;

protected:
    void OnAppended() override;

private:
    void Enlist(AcDbObjectId member);

    CString m_description;
    bool m_selectable;
    AcDbObjectIdArray m_members;
};

// The groups to which an entity belongs, oldest first.
AcDbObjectIdArray GroupsOf(AcDbObjectId entity);

// An object of a kind that we do not model; its source record holds all of it.
class AcDbProxyObject : public AcDbObject {
    DB_CLASS(AcDbProxyObject)

    explicit AcDbProxyObject(CString dxfName = {}) : m_dxfName(std::move(dxfName)) {}
    const CString& dxfName() const override { return m_dxfName; }

private:
    CString m_dxfName;
};

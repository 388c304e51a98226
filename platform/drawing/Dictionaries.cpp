/*
 * Implements dictionaries of named objects and groups of entities. A dictionary holds two maps,
 * key to id and id to key, which have to change together. Erasing an object does not touch the
 * maps or a group's member list; the erased are filtered out on reading. Membership in a group is
 * noted on both sides, in the group's list and among the entity's persistent reactors, from which
 * GroupsOf reads it back.
 */
#include "platform/drawing/Dictionaries.h"

#include "platform/drawing/AcDbDatabase.h"

DB_DEFINE_CLASS(AcDbDictionary, AcDbObject, "DICTIONARY")
DB_DEFINE_CLASS(AcDbXrecord, AcDbObject, "XRECORD")
DB_DEFINE_CLASS(AcDbGroup, AcDbObject, "GROUP")
DB_DEFINE_BASE_CLASS(AcDbProxyObject, AcDbObject)

AcDbObjectId AcDbDictionary::getAt(const CString& key) const {
    const auto found = m_entries.find(key);
    return found != m_entries.end() && found->second.isLive() ? found->second : AcDbObjectId();
}

std::optional<CString> AcDbDictionary::nameAt(AcDbObjectId id) const {
    const auto found = m_names.find(id);
    return found != m_names.end() && id.isLive() ? std::optional(found->second) : std::nullopt;
}

// Returns a copy, so a caller may change the dictionary while going through the result.
std::vector<AcDbDictionary::Entry> AcDbDictionary::entries() const {
    std::vector<Entry> live;
    for (const auto& [key, id] : m_entries) {
        if (id.isLive())
            live.emplace_back(key, id);
    }
    return live;
}

AcDbObjectId AcDbDictionary::setAt(const CString& key, std::unique_ptr<AcDbObject> object) {
    if (key.IsEmpty() || !object || !database())
        return {};
    if (const auto old = OpenForUpkeep<AcDbObject>(getAt(key)))
        old->erase();
    const AcDbObjectId id = database()->append(std::move(object), objectId());
    link(key, id);
    return id;
}

void AcDbDictionary::link(const CString& key, AcDbObjectId id) {
    assertWriteEnabled();
    // The exchange stores the new id and hands back the old one, whose name is then dropped. If
    // "A" held object 5 and now gets 7, the name of 5 goes and 7 is entered as "A". A new key
    // hands back a null id.
    m_names.erase(std::exchange(m_entries[key], id));
    m_names[id] = key;
}

void AcDbDictionary::remapIds(const IdMapper& map) {
    // The ids are the keys of this map, so it is built anew rather than changed in place.
    m_names.clear();
    for (auto& [key, id] : m_entries) {
        id = map(id);
        m_names[id] = key;
    }
}

AcDbObjectIdArray AcDbGroup::allEntityIds() const {
    AcDbObjectIdArray live = m_members;
    std::erase_if(live, [](AcDbObjectId id) { return !id.isLive(); });
    return live;
}

void AcDbGroup::append(AcDbObjectId id) {
    if (!Peek<AcDbEntity>(id) || std::find(m_members.begin(), m_members.end(), id) != m_members.end())
        return;
    assertWriteEnabled();
    m_members.push_back(id);
    Enlist(id);
}

void AcDbGroup::remove(AcDbObjectId id) {
    assertWriteEnabled();
    // The entity has to open before its id leaves the list, so that list and reactor change
    // together or not at all.
    if (const auto member = OpenForUpkeep<AcDbEntity>(id, true); member && std::erase(m_members, id) > 0)
        member->removePersistentReactor(objectId());
}

void AcDbGroup::remapIds(const IdMapper& map) {
    for (AcDbObjectId& id : m_members)
        id = map(id);
}

// Members taken in before the group had a database could not be enlisted then, so it is done here.
void AcDbGroup::OnAppended() {
    for (AcDbObjectId id : m_members)
        Enlist(id);
}

void AcDbGroup::Enlist(AcDbObjectId member) {
    // Entities of another database are passed over, because the group's id would mean nothing
    // there.
    if (const auto entity = OpenForUpkeep<AcDbEntity>(member); entity && entity->database() == database())
        entity->addPersistentReactor(objectId());
}

AcDbObjectIdArray GroupsOf(AcDbObjectId entity) {
    const auto* object = Peek<AcDbObject>(entity, true);
    AcDbObjectIdArray groups = object ? object->persistentReactors() : AcDbObjectIdArray();
    std::erase_if(groups, [](AcDbObjectId id) { return !Peek<AcDbGroup>(id); });
    return groups;
}

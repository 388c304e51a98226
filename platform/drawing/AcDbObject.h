#pragma once

#include <functional>

#include "platform/drawing/AcRxClass.h"
#include "platform/drawing/ErrorStatus.h"
#include "platform/drawing/ResBuf.h"

// What a file said of an object or a drawing beyond what we model. The file layer derives it and writes it back.
struct SourceRecord {
    virtual ~SourceRecord() = default;
};

// Anything that a database holds. Outside a database an object is always open for write; inside one it is reached
// through OpenForRead and OpenForWrite. Every member that changes it calls assertWriteEnabled() first.
class AcDbObject {
public:
    using IdMapper = std::function<AcDbObjectId(AcDbObjectId)>;

    virtual ~AcDbObject() = default;

    static const AcRxClass* desc();
    static AcDbObject* cast(AcDbObject* object) { return object; }
    virtual const AcRxClass* isA() const { return desc(); }
    bool isKindOf(const AcRxClass* type) const { return isA()->isDerivedFrom(type); }
    virtual const CString& dxfName() const { return isA()->dxfName; }

    // A copy outside any database, with the XData but without groups and extension dictionary.
    std::unique_ptr<AcDbObject> clone() const { return std::unique_ptr<AcDbObject>(NewClone()); }
    // Takes the state of another object of the same class, keeping its own identity, groups and dictionary.
    Acad::ErrorStatus copyFrom(const AcDbObject& other);

    AcDbObjectId objectId() const { return AcDbObjectId(m_home.stub); }
    AcDbObjectId ownerId() const;
    AcDbDatabase* database() const { return objectId().database(); }
    AcDbHandle handle() const { return objectId().handle(); }

    bool isReadEnabled() const;  // open for read only
    bool isWriteEnabled() const;
    Acad::ErrorStatus upgradeOpen();  // eWasOpenForWrite when it already is
    Acad::ErrorStatus downgradeOpen();
    // Records the state for undo and tells the indexes. Without write access the change is made, and reported.
    void assertWriteEnabled();
    // For a change of looks that follows from other objects: needs no write access and is not undone.
    void recordGraphicsModified() const;

    bool isErased() const { return objectId().isErased(); }
    Acad::ErrorStatus erase(bool erasing = true);

    // All XData, or that of one application with its 1001 item first; empty when there is none.
    const ResBufList& xData() const { return m_xData; }
    ResBufList xData(const CString& application) const;
    // Replaces the data of each application in the list; a 1001 item alone removes it. Registers the names.
    Acad::ErrorStatus setXData(const ResBufList& data);

    AcDbObjectId extensionDictionary() const { return m_links.extensionDictionary; }
    Acad::ErrorStatus createExtensionDictionary();  // an existing one stays
    void setExtensionDictionary(AcDbObjectId dictionary);

    // The objects, groups among them, that list this one.
    const AcDbObjectIdArray& persistentReactors() const { return m_links.reactors; }
    void addPersistentReactor(AcDbObjectId id);
    void removePersistentReactor(AcDbObjectId id);

    // Replaces each id that the object refers to; used when it is cloned with its surroundings.
    virtual void remapIds(const IdMapper&) {}

    // A clone shares the record of its source, but is never "as read".
    const SourceRecord* source() const { return m_source.get(); }
    void setSource(std::shared_ptr<const SourceRecord> source);  // the reader's last step: marks it as read
    bool isAsRead() const { return m_asRead; }

protected:
    AcDbObject() = default;
    AcDbObject(const AcDbObject&) = default;
    AcDbObject& operator=(const AcDbObject&) = default;

    // Both exact, for undo; DB_CLASS writes them.
    virtual AcDbObject* NewCopy() const = 0;
    virtual void AssignFrom(const AcDbObject& other) = 0;
    AcDbObject* NewClone() const;

    // Called on a fresh clone, to drop what ties the original to its neighbours.
    virtual void OnCloned() {}
    // Called once the object has its id.
    virtual void OnAppended() {}

    // The setter of a plain member.
    template <class T, class U>
    void Set(T& member, U&& value) {
        assertWriteEnabled();
        member = std::forward<U>(value);
    }

private:
    friend class AcDbDatabase;
    friend class UndoJournal;

    // Where the object lives, which no copy takes over.
    struct Home {
        Home() = default;
        Home(const Home&) {}
        Home& operator=(const Home&) { return *this; }

        AcDbStub* stub = nullptr;
    };

    struct Links {
        AcDbObjectId extensionDictionary;
        AcDbObjectIdArray reactors;
    };

    Home m_home;
    Links m_links;
    ResBufList m_xData;
    std::shared_ptr<const SourceRecord> m_source;
    bool m_asRead = false;
};

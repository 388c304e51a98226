#pragma once

#include <span>
#include <unordered_map>

#include "platform/drawing/Dictionaries.h"
#include "platform/drawing/Open.h"
#include "platform/drawing/SymbolTables.h"
#include "platform/drawing/UndoJournal.h"

// Hears of a database's changes. Calls come in the middle of a change: note the id and do the work later.
class AcDbDatabaseReactor {
public:
    virtual ~AcDbDatabaseReactor() = default;

    virtual void objectAppended(AcDbObjectId) {}
    // At an open for write, before each change, and at the close.
    virtual void objectModified(AcDbObjectId) {}
    virtual void objectErased(AcDbObjectId, bool /*erased*/) {}
    // The picture changed though the object did not: see recordGraphicsModified; also when its block changed.
    virtual void graphicsModified(AcDbObjectId) {}
    // After an undo, a redo or a return to a mark, which make none of the calls above.
    virtual void objectsRestored(const AcDbObjectIdArray&) {}
    virtual void databaseToBeDestroyed() {}
};

using AcDbIdMapping = std::unordered_map<AcDbObjectId, AcDbObjectId>;

// A drawing. Commands work in its model space; paper spaces are only kept.
class AcDbDatabase {
public:
    enum class Content { Defaults, Empty };

    // The reader starts with an empty one and ends with addMissingDefaults().
    explicit AcDbDatabase(Content content = Content::Defaults);
    AcDbDatabase(const AcDbDatabase&) = delete;
    ~AcDbDatabase();

    // Both spaces, layer "0", the three linetypes and the styles that every drawing has, the two dictionaries.
    void addMissingDefaults();

    AcDbSymbolTable& layerTable() const;
    AcDbSymbolTable& linetypeTable() const;
    AcDbSymbolTable& textStyleTable() const;
    AcDbSymbolTable& dimStyleTable() const;
    AcDbSymbolTable& regAppTable() const;
    AcDbSymbolTable& blockTable() const;
    AcDbObjectId modelSpaceId() const;
    AcDbObjectId namedObjectsDictionaryId() const;
    void setNamedObjectsDictionaryId(AcDbObjectId id);
    AcDbObjectId groupDictionaryId() const;

    // Header variables, upper case and without the "$"; undone like objects. A missing one has no value.
    const resbuf& variable(const CString& name) const;
    void setVariable(const CString& name, const resbuf& value);
    const std::map<CString, resbuf>& variables() const;
    CString clayer() const;
    CString textstyle() const;

    // Takes the object; it is closed. An entity whose owner is a block joins that block. Returns null for no object.
    AcDbObjectId append(std::unique_ptr<AcDbObject> object, AcDbObjectId owner);
    AcDbObjectId appendToModelSpace(std::unique_ptr<AcDbEntity> entity) {
        return append(std::move(entity), modelSpaceId());
    }
    // For the reader: under the given handle, or a new one when that is 0 or taken. It changes nothing in the object.
    AcDbObjectId load(std::unique_ptr<AcDbObject> object, AcDbObjectId owner, AcDbHandle handle);
    void setOwner(AcDbObjectId object, AcDbObjectId owner);  // not for entities

    AcDbObjectId getAcDbObjectId(AcDbHandle handle) const;  // also of an erased object; null when unknown
    AcDbObjectIdArray allObjectIds() const;                 // without the erased ones, in the order of appending
    AcDbHandle handseed() const;                            // the next new handle
    void setHandseed(AcDbHandle next);                      // never lowers it

    // Clones objects of any database, with their extension dictionaries, into a block or under an owner of this one.
    // Layers, linetypes, styles and blocks that they need come along, unless this drawing has one of the name.
    // Ids among the cloned objects are turned to the clones.
    AcDbIdMapping deepCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId owner);
    // The source's model space as a block, with its INSBASE as origin. "*U" makes a fresh anonymous block; the
    // contents of an existing one of the name are replaced. Null for a name that is not allowed.
    AcDbObjectId insert(const CString& blockName, const AcDbDatabase& source);

    // The live entities of model space, from the indexes and in handle order, on whatever layer.
    AcDbObjectIdArray entitiesInBox(const AcDbExtents& box) const;   // whose extents meet it in plan
    AcDbObjectIdArray entitiesOfClass(const AcRxClass* type) const;  // derived classes included
    AcDbObjectIdArray entitiesOfType(const std::function<bool(const CString& dxfName)>& wanted) const;
    AcDbExtents extentsOf(AcDbObjectId entity) const;  // of a model-space entity, as the index has them
    AcDbExtents extents() const;
    // Brings the indexes up to date with what changed, which the searches above would do first.
    void updateIndexes() const;

    UndoJournal& undoJournal();
    void addReactor(AcDbDatabaseReactor* reactor);
    void removeReactor(AcDbDatabaseReactor* reactor);

    // What a layer above keeps for each drawing: made from the database on first use and destroyed before it.
    template <class T>
    T& attachment() {
        std::shared_ptr<void>& slot = attachmentSlot(typeid(T).name());
        if (!slot)
            slot = std::make_shared<T>(*this);
        return *static_cast<T*>(slot.get());
    }

    // Objects left open, and changes made without write access, since the last call; the objects are closed.
    CStringArray takeAccessFaults();

    const SourceRecord* source() const;
    void setSource(std::shared_ptr<const SourceRecord> source);

private:
    friend class AcDbObject;
    friend class AcGiWorldDraw;
    friend class AcDbBlockTableRecord;
    friend class OpenedObject;
    friend class UndoJournal;

    std::shared_ptr<void>& attachmentSlot(const std::string& name);
    // Opening for write keeps the state for undo; only a change (`changing`) makes it count as one.
    void BeforeChange(AcDbStub& stub, bool changing);
    void NoteModified(AcDbStub& stub);
    void NoteGraphics(AcDbStub& stub);
    void NoteRestored(const AcDbObjectIdArray& ids);
    void SetErased(AcDbStub& stub, bool erased);
    void MarkStale(AcDbStub& stub);
    void NoteBlockChanged(AcDbStub& block);
    AcDbObjectIdArray UsersOfBlock(AcDbStub& block);

    struct State;
    std::unique_ptr<State> m_state;
};

// The drawing in which commands work. Until the editor sets one, it is a new drawing of its own.
AcDbDatabase& WorkingDatabase();
void SetWorkingDatabase(AcDbDatabase* database);

// Appends to the working drawing's model space. The entity is closed; a pointer taken before stays valid.
AcDbObjectId AddToCurrentSpace(std::unique_ptr<AcDbEntity> entity);

// The same, but it stays open for write, also on a locked layer.
template <class T>
Opened<T> AddToCurrentSpaceAndKeepOpen(std::unique_ptr<T> entity) {
    return {AddToCurrentSpace(std::move(entity)), AcDb::kForWriteOnAnyLayer};
}

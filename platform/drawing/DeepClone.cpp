/*
 * Copies objects within a drawing or from one drawing into another, in three stages. First each
 * requested object is cloned together with what it owns, and blocks it needs from another drawing
 * are created empty. Then those blocks are filled, which may call for further blocks. Last, ids
 * inside the copies are turned to the new objects through the map from originals to clones that
 * all stages share. The insert method uses this to turn a whole drawing into one block.
 */
#include "platform/drawing/AcDbStub.h"
#include "platform/drawing/Entities.h"

namespace {

// Copies objects into a database, with all that they own or need.
class Cloner {
public:
    explicit Cloner(AcDbDatabase& target) : m_target(target) {}

    AcDbIdMapping Run(const AcDbObjectIdArray& ids, AcDbObjectId owner) {
        for (AcDbObjectId id : ids)
            Clone(id, owner);
        // A work list instead of recursion: filling a block can import further blocks, which join
        // the list and are filled in a later turn. ImportBlock queues a block just once, so the
        // loop ends even if blocks refer to each other.
        while (!m_blocksToFill.empty()) {
            const AcDbObjectId block = m_blocksToFill.back();
            m_blocksToFill.pop_back();
            for (AcDbObjectId id : Peek<AcDbBlockTableRecord>(block)->entityIds())
                Clone(id, m_clones.at(block));
        }
        // Links wait until everything is copied, since an object may refer to one that is cloned
        // after it.
        for (AcDbObjectId id : m_toRelink) {
            const auto clone = OpenForUpkeep<AcDbObject>(id);
            clone->assertWriteEnabled();
            clone->remapIds([&](AcDbObjectId old) { return Translate(old); });
        }
        return std::move(m_clones);
    }

private:
    void Clone(AcDbObjectId id, AcDbObjectId owner) {
        const AcDbObject* original = Peek<AcDbObject>(id);
        // An id listed twice, or both listed and owned by another listed object, is cloned once,
        // under the owner that came first.
        if (!original || m_clones.contains(id))
            return;
        std::unique_ptr<AcDbObject> copy = original->clone();
        if (const auto* entity = AcDbEntity::cast(original); entity && id.database() != &m_target)
            ImportStyles(*entity, *id.database());

        bool hasLinks = false;
        // Blocks of another drawing are exchanged for the target's at once, before the copy is
        // appended. Other links keep their old ids for Translate to turn later. The flag spares
        // copies without links the second pass.
        copy->remapIds([&](AcDbObjectId link) {
            hasLinks = hasLinks || link;
            return link.database() != &m_target && Peek<AcDbBlockTableRecord>(link) ? ImportBlock(link) : link;
        });
        // The clone is recorded before its owned objects are visited, so a path that leads back to
        // the original stops there.
        const AcDbObjectId clone = m_clones[id] = m_target.append(std::move(copy), owner);
        if (hasLinks)
            m_toRelink.push_back(clone);
        CloneOwned(*original, clone);
    }

    void CloneOwned(const AcDbObject& original, AcDbObjectId clone) {
        if (const auto* dictionary = AcDbDictionary::cast(&original)) {
            for (const auto& [name, entry] : dictionary->entries()) {
                if (!Peek<AcDbProxyObject>(entry))  // its ids could not be turned
                    Clone(entry, clone);
            }
        }
        if (const AcDbObjectId extension = original.extensionDictionary(); extension.isLive()) {
            Clone(extension, clone);
            // Needs the entry that Clone has just made in the map; without one, an extension
            // dictionary from another drawing comes out null.
            OpenForUpkeep<AcDbObject>(clone)->setExtensionDictionary(Translate(extension));
        }
    }

    // A cloned object gives its clone. If it was not cloned, an id of the target stays as it is,
    // and an id of another drawing becomes null, so no copy keeps a link into the source.
    AcDbObjectId Translate(AcDbObjectId id) const {
        if (const auto found = m_clones.find(id); found != m_clones.end())
            return found->second;
        return id.database() == &m_target ? id : AcDbObjectId();
    }

    AcDbObjectId ImportBlock(AcDbObjectId id) {
        if (m_clones.contains(id))
            return m_clones[id];
        const auto& block = *Peek<AcDbBlockTableRecord>(id);
        // A named block that the target already has wins, and the source's version is not copied.
        // An anonymous block is added even if the name is taken.
        if (const AcDbObjectId own = m_target.blockTable().getAt(block.getName()); own && !block.isAnonymous())
            return own;
        auto copy = std::make_unique<AcDbBlockTableRecord>(block.isAnonymous() ? "*U" : block.getName());
        copy->setOrigin(block.origin());
        const AcDbObjectId imported = m_target.blockTable().add(std::move(copy));
        // Queued only if the table took the block, so Run finds a clone for each queued id. A
        // refused block gives a null link.
        if (imported) {
            m_clones[id] = imported;
            m_blocksToFill.push_back(id);
        }
        return imported;
    }

    void ImportStyles(const AcDbEntity& entity, const AcDbDatabase& source) {
        // The layer's linetype goes over before the layer that names it.
        if (const auto* layer = Peek<AcDbLayerTableRecord>(source.layerTable().getAt(entity.layer())))
            ImportRecord(source.linetypeTable(), m_target.linetypeTable(), layer->linetype());
        ImportRecord(source.layerTable(), m_target.layerTable(), entity.layer());
        ImportRecord(source.linetypeTable(), m_target.linetypeTable(), entity.linetype());
        if (const auto* text = dynamic_cast<const TextEntity*>(&entity))
            ImportRecord(source.textStyleTable(), m_target.textStyleTable(), text->textStyleName());
        if (const auto* reference = AcDbBlockReference::cast(&entity)) {
            // Attributes carry layers, linetypes and text styles of their own, which may differ
            // from those of the reference.
            for (const AcDbAttribute& attribute : reference->attributes())
                ImportStyles(attribute, source);
        }
    }

    static void ImportRecord(const AcDbSymbolTable& from, AcDbSymbolTable& to, const CString& name) {
        // A record already in the target is kept: if both drawings have a layer of the same name,
        // the copied entity takes on the look of the target's layer.
        if (const auto* record = Peek<AcDbSymbolTableRecord>(from.getAt(name)); record && !to.has(name)) {
            auto copy = record->clone();
            copy->setSource(nullptr);  // it names objects of the other drawing
            to.add(std::move(copy));
        }
    }

    AcDbDatabase& m_target;
    AcDbIdMapping m_clones;
    AcDbObjectIdArray m_blocksToFill;
    AcDbObjectIdArray m_toRelink;
};

}  // namespace

AcDbIdMapping AcDbDatabase::deepCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId owner) {
    return Cloner(*this).Run(ids, owner);
}

AcDbObjectId AcDbDatabase::insert(const CString& blockName, const AcDbDatabase& source) {
    // An existing block is emptied and filled again under the same id, so references to it show
    // the new content. Layouts are refused with a null id.
    const AcDbObjectId id = blockTable().findOrAdd(blockName);
    auto block = OpenForUpkeep<AcDbBlockTableRecord>(id);
    if (!block || block->isLayout())
        return {};
    for (AcDbObjectId old : block->entityIds())
        OpenForUpkeep<AcDbEntity>(old)->erase();
    block->setOrigin(source.variable("INSBASE").AsPoint());
    // Blocks used inside the source's model space come along through ImportBlock.
    deepCloneObjects(Peek<AcDbBlockTableRecord>(source.modelSpaceId())->entityIds(), id);
    return id;
}

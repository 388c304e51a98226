/*
 * Builds a drawing database from the parsed records of one file, in an order that later steps rely
 * on. Header, objects and tables come first; blocks are then loaded empty, so that references can
 * find them, and filled from a queue before the file's loose entities are read. Links by handle
 * wait until everything is loaded. Custom entities are rebuilt from the data on their block
 * references, and blocks that serve only as their pictures are left out. At the end, references
 * that make a block contain itself are deleted.
 */
#include "platform/dxf/read/DrawingReader.h"

#include <algorithm>
#include <deque>

#include "platform/dxf/custom/CustomForm.h"
#include "platform/dxf/pictures/Pictures.h"
#include "platform/dxf/read/BlockCycles.h"
#include "platform/dxf/read/EntityReader.h"
#include "platform/dxf/read/ObjectReader.h"
#include "platform/dxf/tags/Flags.h"

namespace dxf {
namespace {

void Discard(AcDbObjectId id) {
    if (const auto object = OpenForUpkeep<AcDbObject>(id))
        object->erase();
}

// Completes an object, which still counts as read if it did.
template <class T, class Change>
void Complete(AcDbObjectId id, const std::shared_ptr<const Record>& source, Change change) {
    // The state is asked before the change, which may itself end it. An object that did not count
    // as read is changed but gets no source.
    if (const auto object = OpenForUpkeep<T>(id)) {
        const bool asRead = object->isAsRead();
        change(*object);
        if (asRead)
            object->setSource(source);
    }
}

class DrawingReader {
public:
    DrawingReader(const std::shared_ptr<SourceFile>& file, AcDbDatabase& database, Messages& messages)
        : m_file(file), m_database(database), m_messages(messages) {}

    void Read();

private:
    // What the file says of one block, in its table and in the section of blocks.
    struct BlockSource {
        // Either of the two pointers may stay null: a block can have a table entry without a
        // definition, or the reverse.
        const Record* entry = nullptr;
        const SourceFile::Block* definition = nullptr;
        bool isPicture = false;  // of a custom entity: loaded only if a plain reference needs it
        // Null until LoadBlock has run. BlockNamed loads a block on that sign, and ForgetPictures
        // takes it to mean that nothing needed the block.
        AcDbObjectId id;
    };

    // The pointer leads to the record but shares ownership of the whole file, so the file lives as
    // long as any object that has such a source.
    std::shared_ptr<const Record> Shared(const Record& record) const { return {m_file, &record}; }
    AcDbObjectId IdOf(AcDbHandle handle) const { return m_database.getAcDbObjectId(handle); }
    const RecordList& EntriesOf(std::string_view table) const { return m_file->tables[table].entries; }
    void MarkAsRead(AcDbObject& object, const Record& record);

    void ReadHeader();
    void ReadObjects();
    void LinkDictionary(const Record& record);
    void ReadTables();

    void FindBlocks();
    void MarkPictureBlocks(const RecordList& entities);
    void LoadBlock(const CString& name, BlockSource& block);
    AcDbObjectId BlockNamed(const CString& name);
    AcDbObjectId SpaceOf(const Record& record) const;

    void LoadEntity(const Record& record, AcDbObjectId block);
    std::unique_ptr<AcDbEntity> AsCustomEntity(const Record& record, const AcDbBlockReference& reference);
    void AttachBlock(const Record& record, std::unique_ptr<AcDbEntity>& entity);
    void AddLayer(const CString& name);

    void LinkObjects();
    void ForgetPictures();

    std::shared_ptr<SourceFile> m_file;
    AcDbDatabase& m_database;
    Messages& m_messages;
    // Each Parse replaces the contents, so a method called while a record is in hand must not
    // parse another one into it.
    RecordTags m_tags;  // of the record in hand

    // Names that differ only in case are one block. m_blocksToFill points at the values, which
    // stay in place when more names are added.
    std::map<CString, BlockSource, LessNoCase> m_blocks;
    // Keeps the order of the file, since the map sorts by name.
    CStringArray m_blockOrder;
    std::deque<const BlockSource*> m_blocksToFill;
    std::unordered_set<CString> m_knownLayers;
    std::vector<std::pair<const Record*, RecordKind>> m_unlinked;  // with reactors or an extension dictionary
    // From the handle of a vertex or an attribute to that of the entity it belongs to.
    std::unordered_map<AcDbHandle, AcDbHandle> m_leaderOfFollower;
    // By handle of the restored entity, kept until LinkObjects can resolve them.
    std::vector<std::pair<AcDbHandle, OpenIds>> m_openIds;
};

void DrawingReader::Read() {
    m_database.setHandseed(m_file->handseed);
    ReadHeader();
    ReadObjects();
    ReadTables();
    FindBlocks();
    for (const CString& name : m_blockOrder) {
        if (!m_blocks[name].isPicture)
            LoadBlock(name, m_blocks[name]);
    }
    // Comes after the file's own tables and blocks, and before the first entity asks for its
    // space.
    m_database.addMissingDefaults();

    // Loading an entity can bring in a picture block and so lengthen the queue during the loop.
    // The front is removed only after its entities are loaded.
    const auto fillBlocks = [this] {
        for (; !m_blocksToFill.empty(); m_blocksToFill.pop_front()) {
            for (const Record* record : m_blocksToFill.front()->definition->entities)
                LoadEntity(*record, m_blocksToFill.front()->id);
        }
    };
    fillBlocks();
    for (const Record* record : m_file->entities)
        LoadEntity(*record, {});
    // The loose entities may have called for picture blocks too.
    fillBlocks();

    LinkObjects();
    ForgetPictures();
    // Needs the blocks filled, as the cycles are found through their entities. The warning is made
    // before the reference is discarded, while its record and owner can still be looked up.
    for (const AcDbObjectId reference : ReferencesThatCloseCycles(m_database)) {
        const auto* block = Peek<AcDbBlockTableRecord>(Peek<AcDbObject>(reference)->ownerId());
        m_messages.Warn(RecordOf(*Peek<AcDbObject>(reference))->line,
                        Format("图块 %s 包含其自身，已删除该参照", block->getName()));
        Discard(reference);
    }
    m_database.setSource(m_file);
}

void DrawingReader::MarkAsRead(AcDbObject& object, const Record& record) {
    object.setSource(Shared(record));
    // Expects m_tags to hold this very record. The links are only noted here, because their
    // targets may not be loaded yet.
    if (m_tags.ExtensionDictionary() || !m_tags.Reactors().empty())
        m_unlinked.emplace_back(&record, AcDbEntity::cast(&object) ? RecordKind::Entity : RecordKind::Object);
}

void DrawingReader::ReadHeader() {
    // Only names with a dollar sign and at least one value are taken, and only the first value:
    // "$LTSCALE" is set as "LTSCALE".
    for (const auto& [name, tags] : m_file->header) {
        const ResBufList values = TagList(tags, m_file->dialect).Values();
        if (name.starts_with('$') && !values.empty())
            m_database.setVariable(CString(name.substr(1)).Upper(), values.front());
    }
}

// Two passes: a dictionary may list objects that stand later in the file, so all are loaded before
// any dictionary is linked.
void DrawingReader::ReadObjects() {
    for (const Record* record : m_file->objects) {
        m_tags.Parse(*record, RecordKind::Object);
        std::unique_ptr<AcDbObject> object = ReadObject(record->type, m_tags.Body());
        ReadXData(m_tags, *object);
        MarkAsRead(*object, *record);
        const AcDbObjectId id = m_database.load(std::move(object), {}, record->handle);
        // The first dictionary without an owner becomes the root; later ones do not replace it.
        if (!m_database.namedObjectsDictionaryId() && Peek<AcDbDictionary>(id) && !record->owner)
            m_database.setNamedObjectsDictionaryId(id);
    }
    for (const Record* record : m_file->objects)
        LinkDictionary(*record);
}

void DrawingReader::LinkDictionary(const Record& record) {
    // Called for every object; those that do not open as a dictionary are passed over.
    Complete<AcDbDictionary>(IdOf(record.handle), Shared(record), [&](AcDbDictionary& dictionary) {
        m_tags.Parse(record, RecordKind::Object);
        CString key;
        for (const Tag& tag : m_tags.Body()) {
            // A key comes before its handle, so it is kept until the handle arrives. An entry
            // whose object is not in the database is dropped.
            if (tag.code == 3)
                key = m_file->dialect.Decode(tag.value);
            else if ((tag.code == 350 || tag.code == kHardOwned) && IdOf(tag.Handle()))
                dictionary.link(key, IdOf(tag.Handle()));
        }
    });
}

void DrawingReader::ReadTables() {
    // Block records are not in this list, since FindBlocks has to pair them with their definitions
    // first.
    const std::pair<std::string_view, AcDbSymbolTable&> tables[] = {{"LTYPE", m_database.linetypeTable()},
                                                                    {"LAYER", m_database.layerTable()},
                                                                    {"STYLE", m_database.textStyleTable()},
                                                                    {"APPID", m_database.regAppTable()},
                                                                    {"DIMSTYLE", m_database.dimStyleTable()}};
    for (const auto& [type, table] : tables) {
        for (const Record* record : EntriesOf(type)) {
            m_tags.Parse(*record, RecordKind::Object);
            std::unique_ptr<AcDbSymbolTableRecord> entry = ReadTableEntry(type, m_tags.Body());
            ReadXData(m_tags, *entry);
            MarkAsRead(*entry, *record);
            table.load(std::move(entry), record->handle);
        }
    }
}

void DrawingReader::FindBlocks() {
    // Serves both halves of a block: member says which pointer of BlockSource to fill. The table
    // entry and the definition meet under the same name.
    const auto place = [this](const Record& record, RecordKind kind, auto member, const auto* value) {
        m_tags.Parse(record, kind);
        const CString name = ReadBlockName(m_tags.Body());
        const auto [block, isNew] = m_blocks.try_emplace(name);
        if (isNew)
            m_blockOrder.push_back(name);
        // Tested for each half on its own, so an entry and a definition of one name are no
        // duplicate, while a second definition is reported and ignored.
        if (block->second.*member)
            m_messages.Warn(record.line, Format("图块 %s 重复定义，只保留第一个", name));
        else
            block->second.*member = value;
    };
    for (const Record* entry : EntriesOf("BLOCK_RECORD"))
        place(*entry, RecordKind::Object, &BlockSource::entry, entry);
    for (const SourceFile::Block& definition : m_file->blocks)
        place(*definition.begin, RecordKind::Entity, &BlockSource::definition, &definition);

    // Marking needs all names in the map and has to be done before Read loads the blocks. Custom
    // entities may also stand inside blocks, so those are searched as well.
    MarkPictureBlocks(m_file->entities);
    for (const SourceFile::Block& definition : m_file->blocks)
        MarkPictureBlocks(definition.entities);
}

void DrawingReader::MarkPictureBlocks(const RecordList& entities) {
    for (const Record* record : entities) {
        if (!record->hasOwnData || record->type != "INSERT")
            continue;
        m_tags.Parse(*record, RecordKind::Entity);
        const auto block = m_blocks.find(ReadBlockName(m_tags.Body()));
        // Only anonymous blocks such as "*U12" are marked. One with an ordinary name is loaded
        // like any other, even if a custom entity uses it.
        if (block != m_blocks.end() && block->first.Upper().StartsWith("*U"))
            block->second.isPicture = true;
    }
}

// Loads the block without its entities and queues it for filling. Its id is therefore known before
// any entity is read, also when blocks refer to each other.
void DrawingReader::LoadBlock(const CString& name, BlockSource& block) {
    auto entry = std::make_unique<AcDbBlockTableRecord>(name);
    // Uses tags of its own, because AttachBlock may get here while m_tags still holds the
    // reference being loaded.
    if (block.definition)
        entry->setOrigin(RecordTags(*block.definition->begin, RecordKind::Entity).Body().Point(10));
    if (block.entry) {
        ReadXData(RecordTags(*block.entry, RecordKind::Object), *entry);
        entry->setSource(Shared(*block.entry));
        m_unlinked.emplace_back(block.entry, RecordKind::Object);
    }
    block.id = m_database.blockTable().load(std::move(entry), block.entry ? block.entry->handle : 0);
    // Stays null for a block that has a table entry only, and for one made up by AttachBlock.
    m_file->blockOfRecord[block.id.handle()] = block.definition;
    if (block.definition)
        m_blocksToFill.push_back(&block);
}

// Null when the file has no such block.
AcDbObjectId DrawingReader::BlockNamed(const CString& name) {
    const auto found = m_blocks.find(name);
    if (found == m_blocks.end())
        return m_database.blockTable().getAt(name);
    // This is where a picture block is loaded after all, when a plain reference or a dimension
    // asks for it. Later calls find the id and do not load it again.
    if (!found->second.id)
        LoadBlock(found->first, found->second);
    return found->second.id;
}

// Reads the traits from m_tags, so the record must have been parsed. An owner that is a layout
// decides; otherwise the flag under 67 does. An entity with 67 set to 1 and an unknown owner goes
// to kPaperSpace.
AcDbObjectId DrawingReader::SpaceOf(const Record& record) const {
    const bool onPaper = m_tags.Traits().Int(67) != 0;
    if (!onPaper && record.owner == m_database.modelSpaceId().handle())
        return m_database.modelSpaceId();
    if (const auto* owner = Peek<AcDbBlockTableRecord>(IdOf(record.owner)); owner && owner->isLayout())
        return owner->objectId();
    return onPaper ? m_database.blockTable().getAt(kPaperSpace) : m_database.modelSpaceId();
}

// Without a block it goes into the space that it names.
void DrawingReader::LoadEntity(const Record& record, AcDbObjectId block) {
    m_tags.Parse(record, RecordKind::Entity);
    if (!block)
        block = SpaceOf(record);
    std::unique_ptr<AcDbEntity> entity = ReadEntity(Shared(record), m_tags);
    // May put another object in place of the entity, so the layer, the source and the loading come
    // after it. For other types a warning is given only in model space, and only if there is no
    // picture to show.
    if (record.type == "INSERT" || IsDimension(record.type))
        AttachBlock(record, entity);
    else if (block == m_database.modelSpaceId() && !HasPicture(record.type) && AcDbProxyEntity::cast(entity.get()))
        m_messages.Warn(record.line, Format("%s 实体无法显示，保存时原样保留", record.type));

    AddLayer(entity->layer());
    for (const Record& follower : record.Followers()) {
        // Only followers with pointers are noted, for LinkObjects to pass what they own to this
        // entity.
        if (follower.hasPointers)
            m_leaderOfFollower[follower.handle] = record.handle;
    }
    MarkAsRead(*entity, record);
    m_database.load(std::move(entity), block, record.handle);
}

void DrawingReader::AttachBlock(const Record& record, std::unique_ptr<AcDbEntity>& entity) {
    const CString name = m_tags.Body().Text(kName);
    auto* reference = AcDbBlockReference::cast(entity.get());
    // A dimension comes from ReadEntity as a proxy, not as a reference. If its block is found, a
    // new proxy that shows the block takes its place, with properties and extended data carried
    // over; if not, the first one stays.
    if (!reference) {
        // The block of a dimension holds a better picture than ours.
        if (const AcDbObjectId block = BlockNamed(name)) {
            auto dimension = std::make_unique<AcDbProxyEntity>(record.type, nullptr, block);
            dimension->setPropertiesFrom(*entity);
            dimension->setXData(entity->xData());
            entity = std::move(dimension);
        }
    } else if (auto custom = record.hasOwnData ? AsCustomEntity(record, *reference) : nullptr) {
        entity = std::move(custom);
    } else {
        if (!BlockNamed(name)) {
            m_messages.Warn(record.line, Format("图块 %s 没有定义，以空图块代替", name));
            // Adds a source with neither entry nor definition, from which the call below loads an
            // empty block. Further references to the name find that block, so the warning comes
            // once.
            m_blocks.try_emplace(name);
        }
        reference->setBlockTableRecord(BlockNamed(name));
    }
}

// Returns null if the entity cannot be restored; AttachBlock then treats the record as an ordinary
// reference and loads its picture block.
std::unique_ptr<AcDbEntity> DrawingReader::AsCustomEntity(const Record& record, const AcDbBlockReference& reference) {
    // Works only because ReadObjects has already loaded and linked the dictionaries. Data beyond
    // the extended data of the reference is looked up under kOverflowKey.
    const auto* dictionary = Peek<AcDbDictionary>(IdOf(m_tags.ExtensionDictionary()));
    const auto* overflow = dictionary ? Peek<AcDbXrecord>(dictionary->getAt(kOverflowKey)) : nullptr;
    RestoredEntity restored =
        RestoreEntity({reference.xData(kOwnApplication), overflow ? overflow->rbChain() : ResBufList()}, m_database);

    // Another program may have moved the reference. A placement other than the identity is applied
    // to the entity: a reference moved by 10 in x moves it by 10. A grid such as 2 by 1,
    // attributes, or a transformation that the entity refuses make it fall back to a plain
    // reference.
    const AcGeMatrix3d placement = reference.blockTransform();
    const bool isSingle = reference.grid().columns == 1 && reference.grid().rows == 1 && reference.attributes().empty();
    if (restored.entity &&
        (!isSingle || (placement != AcGeMatrix3d() && restored.entity->transformBy(placement) != Acad::eOk)))
        restored = {nullptr, "实体被其他程序修改后无法还原"};
    if (!restored.entity) {
        m_messages.Warn(record.line, Format("%s %s，已保留为普通块参照", kOwnApplication, restored.problem));
        return nullptr;
    }

    restored.entity->setTraits(reference.traits());
    // True only if other applications have data here too. All of it is copied, then our own part
    // is removed by a list that holds just the application name.
    if (reference.xData().size() > reference.xData(kOwnApplication).size()) {
        restored.entity->setXData(reference.xData());
        restored.entity->setXData({{AcDb::kDxfRegAppName, kOwnApplication}});
    }
    // The restored entity now holds this data. The dictionary is tested after the record is gone,
    // and goes too if nothing else is in it.
    if (overflow) {
        Discard(overflow->objectId());
        if (dictionary->entries().empty())
            Discard(dictionary->objectId());
    }
    // The objects meant may not be loaded yet.
    if (!restored.openIds.empty())
        m_openIds.emplace_back(record.handle, std::move(restored.openIds));
    return std::move(restored.entity);
}

void DrawingReader::AddLayer(const CString& name) {
    // The set saves asking the table again for each entity. A layer that is used but not in the
    // table is created.
    if (m_knownLayers.insert(name).second && !m_database.layerTable().has(name))
        m_database.layerTable().load(std::make_unique<AcDbLayerTableRecord>(name), 0);
}

// Runs after all loading, because IdOf finds only what is already in the database.
void DrawingReader::LinkObjects() {
    for (const auto& [record, kind] : m_unlinked) {
        // The tags were parsed once when loading but have been replaced since, so they are read
        // again.
        m_tags.Parse(*record, kind);
        Complete<AcDbObject>(IdOf(record->handle), Shared(*record), [&](AcDbObject& object) {
            // Checked because AsCustomEntity may have discarded the dictionary.
            if (Peek<AcDbDictionary>(IdOf(m_tags.ExtensionDictionary())))
                object.setExtensionDictionary(IdOf(m_tags.ExtensionDictionary()));
            for (const AcDbHandle reactor : m_tags.Reactors()) {
                if (IdOf(reactor))
                    object.addPersistentReactor(IdOf(reactor));
            }
        });
    }
    for (const Record* record : m_file->objects) {
        // What a vertex or an attribute owns goes when its entity goes.
        const auto leader = m_leaderOfFollower.find(record->owner);
        // Objects were loaded without an owner and get it here. One that belongs to a vertex is
        // given to the polyline.
        m_database.setOwner(IdOf(record->handle),
                            IdOf(leader == m_leaderOfFollower.end() ? record->owner : leader->second));
        Complete<AcDbGroup>(IdOf(record->handle), Shared(*record), [&](AcDbGroup& group) {
            m_tags.Parse(*record, RecordKind::Object);
            for (const Tag& tag : m_tags.Body()) {
                // Handles under 340 that lead to no entity are left out of the group.
                const auto* member = tag.code == 340 ? Peek<AcDbEntity>(IdOf(tag.Handle())) : nullptr;
                if (!member)
                    continue;
                // Not every program lists the group among its members' reactors.
                Complete<AcDbEntity>(member->objectId(), Shared(*RecordOf(*member)),
                                     [&](AcDbEntity& entity) { entity.addPersistentReactor(group.objectId()); });
                group.append(member->objectId());
            }
        });
    }
    // Comes last, when both the restored entities and the objects they refer to are in the
    // database.
    for (const auto& [handle, openIds] : m_openIds)
        ResolveIds(*OpenForUpkeep<KyDbEntity>(IdOf(handle)), openIds);
}

// Pictures are made anew at each save, under the last handles. Giving those back keeps an unchanged drawing the same.
void DrawingReader::ForgetPictures() {
    std::unordered_set<AcDbHandle> freed;
    const auto forget = [&](const Record* record) {
        // The followers of a record lie directly behind it, so one span covers them all. A block
        // may lack its table entry, hence the null case.
        for (const Record& part : record ? std::span(record, record->followerCount + 1) : std::span<const Record>())
            freed.insert(part.handle);
    };
    for (const auto& [name, block] : m_blocks) {
        // A loaded block is in use and keeps its handles.
        if (block.id || !block.definition)
            continue;
        for (const Record* record : {block.entry, block.definition->begin, block.definition->end})
            forget(record);
        std::ranges::for_each(block.definition->entities, forget);
    }
    for (const Record* record : m_file->objects) {
        // What a forgotten entity owned, such as its extension dictionary, has no owner left.
        if (freed.contains(record->owner))
            Discard(IdOf(record->handle));
    }
    m_file->firstPictureHandle = m_file->handseed;
    // Goes back only over an unbroken run at the end. With a handseed of 50 and 45, 48 and 49
    // freed, it stops at 48, because 47 is still in use.
    while (freed.contains(m_file->firstPictureHandle - 1))
        --m_file->firstPictureHandle;
}

}  // namespace

std::unique_ptr<AcDbDatabase> ReadDrawing(const std::shared_ptr<SourceFile>& file, Messages& messages) {
    // Starts empty so that the file's own entries come first; Read adds the missing defaults
    // afterwards.
    auto database = std::make_unique<AcDbDatabase>(AcDbDatabase::Content::Empty);
    DrawingReader(file, *database, messages).Read();
    return database;
}

}  // namespace dxf

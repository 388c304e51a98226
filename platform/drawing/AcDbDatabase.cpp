/*
 * Keeps a drawing's objects in stubs, to which ids point, beside its symbol tables, header
 * variables, undo journal and index of model space. Objects enter through append(), which
 * completes them and tells the reactors, or through load(), which registers them. Later changes
 * pass through BeforeChange(), NoteGraphics() or SetErased(), which mark the index stale and
 * notify; a change inside a block spreads to the entities that refer to it. The links from blocks
 * to their users are refreshed late, when a block changes.
 */
#include "platform/drawing/AcDbDatabase.h"

#include "platform/drawing/DatabaseState.h"
#include "platform/drawing/WorkingDatabaseHook.h"

namespace {

const char* const kModelSpace = "*Model_Space";
const char* const kGroupDictionary = "ACAD_GROUP";

// Being an AcDbObject behind a stub of its own, the whole map can go to the undo journal like any
// other object's state.
class HeaderVariables : public AcDbObject {
public:
    std::map<CString, resbuf> values;

protected:
    AcDbObject* NewCopy() const override { return new HeaderVariables(*this); }
    void AssignFrom(const AcDbObject& other) override { values = static_cast<const HeaderVariables&>(other).values; }
};

std::map<CString, resbuf>& VariablesOf(const AcDbStub& header) {
    return static_cast<HeaderVariables&>(*header.object).values;
}

CString NameInTable(const resbuf& variable, const AcDbSymbolTable& table, const char* fallback) {
    return table.has(variable.AsText()) ? variable.AsText() : fallback;
}

// Reads the references through remapIds(), handing each id back unchanged so that the object keeps
// what it refers to.
bool RefersTo(AcDbObject& object, AcDbObjectId target) {
    bool found = false;
    object.remapIds([&](AcDbObjectId id) {
        found = found || id == target;
        return id;
    });
    return found;
}

AcDbDatabase* g_workingDatabase = nullptr;

// Made at the first call, so a hook can be added during static initialisation, whatever the order
// of the source files.
std::vector<void (*)(AcDbDatabase&)>& WorkingDatabaseHooks() {
    static std::vector<void (*)(AcDbDatabase&)> hooks;
    return hooks;
}

}  // namespace

AcDbDatabase::State::State(AcDbDatabase& database)
    : layers(database, AcDbLayerTableRecord::desc()),
      linetypes(database, AcDbLinetypeTableRecord::desc()),
      textStyles(database, AcDbTextStyleTableRecord::desc()),
      dimStyles(database, AcDbDimStyleTableRecord::desc()),
      regApps(database, AcDbRegAppTableRecord::desc()),
      blocks(database, AcDbBlockTableRecord::desc()),
      journal(database) {
    // This stub does not come from load(), so allObjectIds() does not list the header.
    header.database = &database;
    header.object = std::make_unique<HeaderVariables>();
}

// While State is being constructed m_state is still null, so the constructors of its members must
// not call back into the database.
AcDbDatabase::AcDbDatabase(Content content) : m_state(std::make_unique<State>(*this)) {
    if (content == Content::Defaults)
        addMissingDefaults();
}

AcDbDatabase::~AcDbDatabase() {
    // Walks a copy, because a reactor may call removeReactor() on itself from within the call.
    for (AcDbDatabaseReactor* reactor : std::vector(m_state->reactors))
        reactor->databaseToBeDestroyed();
    // Attachments were made from the database and may use it as they go, so they are destroyed
    // while the State is still whole.
    m_state->attachments.clear();
    if (g_workingDatabase == this)
        g_workingDatabase = nullptr;
}

void AcDbDatabase::addMissingDefaults() {
    const std::pair<AcDbSymbolTable&, const char*> records[] = {
        {blockTable(), kModelSpace},    {blockTable(), "*Paper_Space"},  {linetypeTable(), "ByBlock"},
        {linetypeTable(), "ByLayer"},   {linetypeTable(), "Continuous"}, {layerTable(), "0"},
        {textStyleTable(), "Standard"}, {dimStyleTable(), "Standard"},   {regAppTable(), "ACAD"},
    };
    for (const auto& [table, name] : records)
        table.findOrAdd(name);
    // The root must exist first, as the group dictionary is put into it.
    if (!Peek<AcDbDictionary>(m_state->namedObjects))
        m_state->namedObjects = append(std::make_unique<AcDbDictionary>(), {});
    if (!Peek<AcDbDictionary>(groupDictionaryId()))
        OpenForUpkeep<AcDbDictionary>(m_state->namedObjects)
            ->setAt(kGroupDictionary, std::make_unique<AcDbDictionary>());
}

AcDbSymbolTable& AcDbDatabase::layerTable() const {
    return m_state->layers;
}

AcDbSymbolTable& AcDbDatabase::linetypeTable() const {
    return m_state->linetypes;
}

AcDbSymbolTable& AcDbDatabase::textStyleTable() const {
    return m_state->textStyles;
}

AcDbSymbolTable& AcDbDatabase::dimStyleTable() const {
    return m_state->dimStyles;
}

AcDbSymbolTable& AcDbDatabase::regAppTable() const {
    return m_state->regApps;
}

AcDbSymbolTable& AcDbDatabase::blockTable() const {
    return m_state->blocks;
}

AcDbObjectId AcDbDatabase::modelSpaceId() const {
    return m_state->modelSpace;
}

AcDbObjectId AcDbDatabase::namedObjectsDictionaryId() const {
    return m_state->namedObjects;
}

void AcDbDatabase::setNamedObjectsDictionaryId(AcDbObjectId id) {
    m_state->namedObjects = id;
}

AcDbObjectId AcDbDatabase::groupDictionaryId() const {
    const auto* root = Peek<AcDbDictionary>(m_state->namedObjects);
    return root ? root->getAt(kGroupDictionary) : AcDbObjectId();
}

const resbuf& AcDbDatabase::variable(const CString& name) const {
    // The function returns a reference, so a missing name needs a value that outlives the call.
    static const resbuf none;
    const auto found = variables().find(name);
    return found == variables().end() ? none : found->second;
}

void AcDbDatabase::setVariable(const CString& name, const resbuf& value) {
    if (variable(name) == value)
        return;
    // The journal must get the old values, hence before the assignment.
    m_state->journal.RecordState(m_state->header, true);
    VariablesOf(m_state->header)[name] = value;
}

const std::map<CString, resbuf>& AcDbDatabase::variables() const {
    return VariablesOf(m_state->header);
}

CString AcDbDatabase::clayer() const {
    return NameInTable(variable("CLAYER"), layerTable(), "0");
}

CString AcDbDatabase::textstyle() const {
    return NameInTable(variable("TEXTSTYLE"), textStyleTable(), "Standard");
}

AcDbObjectId AcDbDatabase::append(std::unique_ptr<AcDbObject> object, AcDbObjectId owner) {
    if (!object)
        return {};
    if (AcDbEntity* entity = AcDbEntity::cast(object.get())) {
        EntityTraits traits = entity->traits();
        // The entity takes the layer's name as its record spells it, or the current layer when
        // findOrAdd() yields no record.
        const auto* layer = Peek<AcDbLayerTableRecord>(layerTable().findOrAdd(traits.layer));
        traits.layer = layer ? layer->getName() : clayer();
        entity->setTraits(traits);
    }
    for (const resbuf& item : object->xData()) {
        if (item.restype == AcDb::kDxfRegAppName)
            regAppTable().findOrAdd(item.AsText());
    }
    const AcDbObjectId id = load(std::move(object), owner, 0);
    OpenForUpkeep<AcDbObject>(id)->OnAppended();
    // The entity has joined its block by now, so whatever shows that block has a new picture.
    if (owner && owner.stub()->block && owner != modelSpaceId())
        NoteBlockChanged(*owner.stub());
    // Goes by index, since a reactor may add another during the call and a growing vector would
    // invalidate iterators.
    for (size_t i = 0; i < m_state->reactors.size(); ++i)
        m_state->reactors[i]->objectAppended(id);
    return id;
}

AcDbObjectId AcDbDatabase::load(std::unique_ptr<AcDbObject> object, AcDbObjectId owner, AcDbHandle handle) {
    State& state = *m_state;
    // Ids, the handle map and the object itself keep this stub's address, so the container must
    // not move its elements.
    AcDbStub& stub = state.stubs.emplace_back();
    const AcDbObjectId id(&stub);
    // The emplace both tests and registers the handle. With handle 0, a seed of 0x20 and 0x20
    // already taken, the second pass settles on 0x21.
    while (handle == 0 || !state.byHandle.emplace(handle, &stub).second)
        handle = state.handseed++;
    // A handle given from outside may lie above the seed: 0x50 raises a seed of 0x22 to 0x51, so
    // new handles start beyond it.
    setHandseed(handle + 1);

    stub.database = this;
    stub.handle = handle;
    stub.owner = owner;
    stub.object = std::move(object);
    stub.object->m_home.stub = &stub;
    stub.isEntity = stub.object->isKindOf(AcDbEntity::desc());
    if (const auto* block = AcDbBlockTableRecord::cast(stub.object.get())) {
        stub.block = std::make_unique<AcDbStub::Block>();
        // The first block of this name becomes model space. Entities can join a block only once it
        // is loaded, so the comparison with state.modelSpace below finds it set.
        if (!state.modelSpace && block->getName().EqualsNoCase(kModelSpace))
            state.modelSpace = id;
    }
    if (stub.isEntity && owner && owner.stub()->block) {
        owner.stub()->block->entities.push_back(id);
        // The entity's references are read later, in UsersOfBlock(), so it may be loaded before
        // the blocks that it refers to.
        stub.linksAreStale = true;
        state.staleLinks.push_back(&stub);
        stub.inModelSpace = owner == state.modelSpace;
        if (stub.inModelSpace)
            state.index.Add(stub);
    }
    // To the journal a new object was erased until now, so undoing the append means erasing it.
    state.journal.RecordErased(stub, true);
    stub.savedEpoch = state.journal.m_epoch;
    // The index of the latest change: 7 when there are 8. The test for an empty list keeps the
    // unsigned subtraction from wrapping.
    stub.savedAt = state.journal.m_changes.empty() ? 0 : state.journal.m_changes.size() - 1;
    return id;
}

// Entities are left alone, because their block's entity list and their inModelSpace flag would not
// follow the new owner.
void AcDbDatabase::setOwner(AcDbObjectId object, AcDbObjectId owner) {
    if (object && !object.stub()->isEntity)
        object.stub()->owner = owner;
}

AcDbObjectId AcDbDatabase::getAcDbObjectId(AcDbHandle handle) const {
    const auto found = m_state->byHandle.find(handle);
    return AcDbObjectId(found == m_state->byHandle.end() ? nullptr : found->second);
}

AcDbObjectIdArray AcDbDatabase::allObjectIds() const {
    AcDbObjectIdArray ids;
    ids.reserve(m_state->stubs.size());
    m_state->stubs.ForEach([&](AcDbStub& stub) {
        if (!stub.erased)
            ids.emplace_back(&stub);
    });
    return ids;
}

AcDbHandle AcDbDatabase::handseed() const {
    return m_state->handseed;
}

void AcDbDatabase::setHandseed(AcDbHandle next) {
    m_state->handseed = std::max(m_state->handseed, next);
}

AcDbObjectIdArray AcDbDatabase::entitiesInBox(const AcDbExtents& box) const {
    return m_state->index.InBox(box);
}

AcDbObjectIdArray AcDbDatabase::entitiesOfClass(const AcRxClass* type) const {
    return m_state->index.OfKind([&](const AcRxClass* kind, const CString&) { return kind->isDerivedFrom(type); });
}

AcDbObjectIdArray AcDbDatabase::entitiesOfType(const std::function<bool(const CString&)>& wanted) const {
    return m_state->index.OfKind([&](const AcRxClass*, const CString& dxfName) { return wanted(dxfName); });
}

AcDbExtents AcDbDatabase::extentsOf(AcDbObjectId entity) const {
    return entity && entity.stub()->isEntity ? m_state->index.BoxOf(*entity.stub()) : AcDbExtents();
}

AcDbExtents AcDbDatabase::extents() const {
    return m_state->index.Total();
}

void AcDbDatabase::updateIndexes() const {
    m_state->index.Refresh();
}

UndoJournal& AcDbDatabase::undoJournal() {
    return m_state->journal;
}

// The pointer is not owned, so a reactor must be removed before it dies. One added twice is called
// twice, and a single removal drops both entries.
void AcDbDatabase::addReactor(AcDbDatabaseReactor* reactor) {
    m_state->reactors.push_back(reactor);
}

void AcDbDatabase::removeReactor(AcDbDatabaseReactor* reactor) {
    std::erase(m_state->reactors, reactor);
}

std::shared_ptr<void>& AcDbDatabase::attachmentSlot(const std::string& name) {
    return m_state->attachments[name];
}

CStringArray AcDbDatabase::takeAccessFaults() {
    CStringArray faults = std::exchange(m_state->accessFaults, {});
    // The count spares a walk over all stubs when nothing was left open.
    if (std::exchange(m_state->openCount, 0) == 0)
        return faults;
    m_state->stubs.ForEach([&](AcDbStub& stub) {
        if (stub.IsOpen())
            faults.push_back(Format("%s %s 未关闭", stub.object->isA()->name, HandleToText(stub.handle)));
        // Clears the marks directly, so the reactors get no objectModified() for this close.
        stub.writer = false;
        stub.readers = stub.upkeepers = 0;
    });
    return faults;
}

const SourceRecord* AcDbDatabase::source() const {
    return m_state->source.get();
}

void AcDbDatabase::setSource(std::shared_ptr<const SourceRecord> source) {
    m_state->source = std::move(source);
}

void AcDbDatabase::BeforeChange(AcDbStub& stub, bool changing) {
    m_state->journal.RecordState(stub, changing);
    NoteModified(stub);
}

void AcDbDatabase::NoteModified(AcDbStub& stub) {
    MarkStale(stub);
    for (size_t i = 0; i < m_state->reactors.size(); ++i)
        m_state->reactors[i]->objectModified(AcDbObjectId(&stub));
}

void AcDbDatabase::NoteGraphics(AcDbStub& stub) {
    MarkStale(stub);
    for (size_t i = 0; i < m_state->reactors.size(); ++i)
        m_state->reactors[i]->graphicsModified(AcDbObjectId(&stub));
}

void AcDbDatabase::NoteRestored(const AcDbObjectIdArray& ids) {
    // All are marked before the first reactor is called, so that one asking about another restored
    // object does not meet old extents.
    for (AcDbObjectId id : ids)
        MarkStale(*id.stub());
    for (size_t i = 0; i < m_state->reactors.size(); ++i)
        m_state->reactors[i]->objectsRestored(ids);
}

void AcDbDatabase::SetErased(AcDbStub& stub, bool erased) {
    if (stub.erased == erased)
        return;
    // The journal gets the flag's old value, so this has to precede the assignment.
    m_state->journal.RecordErased(stub, stub.erased);
    stub.erased = erased;
    MarkStale(stub);
    for (size_t i = 0; i < m_state->reactors.size(); ++i)
        m_state->reactors[i]->objectErased(AcDbObjectId(&stub), erased);
}

// Model-space entities are marked in the index. A block record, or an entity in any other block,
// has its change passed to the block's users instead.
void AcDbDatabase::MarkStale(AcDbStub& stub) {
    if (stub.inModelSpace)
        m_state->index.MarkStale(stub);
    else if (stub.block)
        NoteBlockChanged(stub);
    else if (stub.isEntity && stub.owner && stub.owner.stub()->block)
        NoteBlockChanged(*stub.owner.stub());
    // The exchange keeps an entity from being listed twice.
    if (stub.isEntity && !std::exchange(stub.linksAreStale, true))
        m_state->staleLinks.push_back(&stub);
}

// Spreads a change outward: when block A holds a reference to B, a change in B reaches that
// reference through NoteGraphics(), whose MarkStale() leads back here for A and so to A's users.
// The notifying flag ends the recursion when blocks form a ring.
void AcDbDatabase::NoteBlockChanged(AcDbStub& block) {
    // A block may contain itself.
    if (AcDbObjectId(&block) == modelSpaceId() || std::exchange(block.block->notifying, true))
        return;
    for (AcDbObjectId user : UsersOfBlock(block))
        NoteGraphics(*user.stub());
    block.block->notifying = false;
}

AcDbObjectIdArray AcDbDatabase::UsersOfBlock(AcDbStub& block) {
    // Reads again only the entities that are new or changed since the last call.
    for (AcDbStub* stub : std::exchange(m_state->staleLinks, {})) {
        stub->linksAreStale = false;
        stub->object->remapIds([&](AcDbObjectId id) {
            if (id.database() == this && id.stub()->block)
                id.stub()->block->users.emplace(stub);
            return id;
        });
    }
    // A separate list, because the caller's notices can lead back here and add to the set while
    // the list is being walked.
    AcDbObjectIdArray users;
    for (AcDbObjectId id : block.block->users) {
        // Links are added above but not withdrawn, so an entry may be out of date: its entity or
        // the owner may be erased, or the reference may now name another block.
        if (!id.isErased() && !id.stub()->owner.isErased() && RefersTo(*id.stub()->object, AcDbObjectId(&block)))
            users.push_back(id);
    }
    std::sort(users.begin(), users.end());
    return users;
}

AcDbDatabase& WorkingDatabase() {
    if (g_workingDatabase)
        return *g_workingDatabase;
    // Never destroyed: its entities' classes may be unloaded before this library is.
    static AcDbDatabase* const own = new AcDbDatabase;
    return *own;
}

void SetWorkingDatabase(AcDbDatabase* database) {
    // Set before the hooks run, so WorkingDatabase() already gives them the new drawing. Null
    // brings back the built-in one and calls no hook.
    g_workingDatabase = database;
    if (!database)
        return;
    for (const auto hook : WorkingDatabaseHooks())
        hook(*database);
}

// A hook hears of later SetWorkingDatabase() calls, not of the drawing that is already set.
void AddWorkingDatabaseHook(void (*hook)(AcDbDatabase&)) {
    WorkingDatabaseHooks().push_back(hook);
}

AcDbObjectId AddToCurrentSpace(std::unique_ptr<AcDbEntity> entity) {
    return WorkingDatabase().appendToModelSpace(std::move(entity));
}

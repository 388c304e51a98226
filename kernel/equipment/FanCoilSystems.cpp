/*
 * Answers questions about pipe and duct systems, blocks and their connections from an XML
 * dictionary that Initial loads into m_database. Connections refer to their block and system by
 * id, so reading turns ids into names and saving turns names back into ids. The same templates
 * serve pipes and ducts, with Storage supplying what differs. Label points change only in memory
 * until SaveConnections writes the whole dictionary back.
 */
#include "kernel/equipment/CKTDatabaseOperation.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"

namespace {

constexpr char kPipeSystems[] = "PipeSystem";
constexpr char kDuctSystems[] = "DuctSystem";
constexpr char kBlocks[] = "Block";

constexpr char kName[] = "name";  // of a system it is the id
constexpr char kSystemName[] = "SysName";
constexpr char kMainPipeLayer[] = "MainPipeLayer";
constexpr char kRiserLayer[] = "RiserLayer";
constexpr char kDuctLayer[] = "Layer";
constexpr char kBlockName[] = "BlockName";
constexpr char kId[] = "id";
constexpr char kLabelX[] = "Labelx";
constexpr char kLabelY[] = "Labely";
// In a connection, the id of the block that it belongs to.
constexpr char kOwningBlock[] = "BlockId";

// How the connections of one kind are stored. `visit` gets each attribute's name with its member.
template <class Connection>
struct Storage;

// Names the group, the key prefix and the system attribute for pipes, along with the attributes
// that ducts lack or spell differently.
template <>
struct Storage<SKTFCUMainPipeData> {
    static constexpr auto kGroup = "PipeConnection", kItemPrefix = "Pipe", kSystemId = "PipeId";
    static constexpr auto kSystems = kPipeSystems;

    // `auto&` accepts a const pipe when saving and a writable one when reading.
    static void VisitOwn(auto& pipe, auto visit) {
        visit("PipeDia", pipe.diameter);
        visit("Delv", pipe.elevationDifference);
        visit("YcLength", pipe.extension);
        visit("PipeDist", pipe.pipeDistance);
    }
};

template <>
struct Storage<SKTFCUDuctData> {
    static constexpr auto kGroup = "DuctConnection", kItemPrefix = "Duct", kSystemId = "DuctId1";
    static constexpr auto kSystems = kDuctSystems;

    static void VisitOwn(auto& duct, auto visit) {
        visit("Delv", duct.elevationDifference);
        visit("YcLength", duct.extension);
        visit("FaceHeight", duct.faceHeight);
        visit("FaceWidth", duct.faceWidth);
        visit("Shape", duct.shape);
    }
};

// Reading and saving both pass through here, which keeps their attribute names the same. Only X
// and Y are stored, so Z does not survive a round trip. Saving passes const connections, while
// Storage is specialised for the plain types, hence the remove_const_t.
template <class Connection>
void VisitAttributes(Connection& connection, auto visit) {
    visit("Startx", connection.start.x);
    visit("Starty", connection.start.y);
    visit("Endx", connection.end.x);
    visit("Endy", connection.end.y);
    Storage<std::remove_const_t<Connection>>::VisitOwn(connection, visit);
}

CString DatabasePath() {
    return NT::GetSystemPath() + "Data\\ZOZODatabase.xml";
}

// The pointers lead into `database` and serve only until its items change. A missing group gives
// an empty list, which is why lookups find nothing before Initial has succeeded. Values are
// compared as exact text.
std::vector<const KyDtDictionary*> ItemsWith(const KyDtDictionary& database, const CString& groupName,
                                             const CString& attribute, const CString& value) {
    std::vector<const KyDtDictionary*> items;
    if (const KyDtDictionary* group = database.FindChild(groupName)) {
        for (const KyDtDictionary& item : group->Children()) {
            if (item.GetAttributeValue(attribute) == value)
                items.push_back(&item);
        }
    }
    return items;
}

// The id is compared as text, so 3 matches "3" but not "03". An unknown id gives an empty name.
CString SystemNameOf(const KyDtDictionary& database, const CString& systems, int id) {
    const auto items = ItemsWith(database, systems, kName, NT::itoa(id));
    return items.empty() ? CString() : items.front()->GetAttributeValue(kSystemName);
}

// Leaves `layer` untouched when the system is unknown; a caller that wants it blank must empty it
// first.
bool GetLayerOfSystem(const KyDtDictionary& database, const CString& systems, const CString& systemName,
                      const CString& attribute, CString& layer) {
    const auto items = ItemsWith(database, systems, kSystemName, systemName);
    if (!items.empty())
        layer = items.front()->GetAttributeValue(attribute);
    return !items.empty();
}

// A group without items is still true; only a missing group is false. Each item adds one value, so
// names and layers read from the same group into empty arrays agree by index.
bool AppendAll(const KyDtDictionary& database, const CString& systems, const CString& attribute, CStringArray& values) {
    const KyDtDictionary* group = database.FindChild(systems);
    if (!group)
        return false;
    for (const KyDtDictionary& item : group->Children())
        values.push_back(item.GetAttributeValue(attribute));
    return true;
}

// Names are stored in lower case by AddOrModifyFCUBlock, so the search lowers its argument too.
// The optional keeps a missing block apart from id 0, which the first block of an empty group
// gets.
std::optional<int> BlockId(const KyDtDictionary& database, const CString& blockName) {
    const auto items = ItemsWith(database, kBlocks, kBlockName, blockName.Lower());
    return items.empty() ? std::nullopt : std::optional(items.front()->GetAttributeIntValue(kId));
}

template <class Connection>
bool AppendConnections(const KyDtDictionary& database, const CString& blockName, CNTArray<Connection>& connections) {
    using Kind = Storage<Connection>;
    const std::optional<int> block = BlockId(database, blockName);
    // A known block without connections passes this test and gives true with nothing appended.
    if (!block || !database.FindChild(Kind::kGroup))
        return false;
    for (const KyDtDictionary* item : ItemsWith(database, Kind::kGroup, kOwningBlock, NT::itoa(*block))) {
        // Made anew for each item, so no value carries over from the previous connection.
        Connection connection;
        // When the stored id matches no system the connection is still returned, with an empty
        // system name.
        connection.systemName = SystemNameOf(database, Kind::kSystems, item->GetAttributeIntValue(Kind::kSystemId));
        // The member's type, CString or double, picks the overload that reads the attribute.
        VisitAttributes(connection, [&](const char* name, auto& member) { item->GetAttributeValue(name, member); });
        connections.Append(connection);
    }
    return true;
}

}  // namespace

bool CKTDatabaseOperation::Initial() {
    // Loading again starts from an empty dictionary, so label points that were not saved are
    // dropped.
    m_database = {};
    return m_database.ReadFromXML(DatabasePath());
}

CString CKTDatabaseOperation::GetPipecoilName(int systemId) const {
    return SystemNameOf(m_database, kPipeSystems, systemId);
}

CString CKTDatabaseOperation::GetDuctName(int systemId) const {
    return SystemNameOf(m_database, kDuctSystems, systemId);
}

bool CKTDatabaseOperation::GetAllPipecoilName(CStringArray& names) const {
    return AppendAll(m_database, kPipeSystems, kSystemName, names);
}

bool CKTDatabaseOperation::GetAllMainPipeLayer(CStringArray& layers) const {
    return AppendAll(m_database, kPipeSystems, kMainPipeLayer, layers);
}

bool CKTDatabaseOperation::GetAllRiserLayer(CStringArray& layers) const {
    return AppendAll(m_database, kPipeSystems, kRiserLayer, layers);
}

bool CKTDatabaseOperation::GetAllDuctName(CStringArray& names) const {
    return AppendAll(m_database, kDuctSystems, kSystemName, names);
}

bool CKTDatabaseOperation::GetAllDuctLayer(CStringArray& layers) const {
    return AppendAll(m_database, kDuctSystems, kDuctLayer, layers);
}

bool CKTDatabaseOperation::GetMainPipeLayer(const CString& systemName, CString& layer) const {
    // An unknown system then gives an empty layer along with false.
    layer.Empty();
    return GetLayerOfSystem(m_database, kPipeSystems, systemName, kMainPipeLayer, layer);
}

bool CKTDatabaseOperation::GetRiserLayer(const CString& systemName, CString& layer) const {
    return GetLayerOfSystem(m_database, kPipeSystems, systemName, kRiserLayer, layer);
}

bool CKTDatabaseOperation::GetDuctLayer(const CString& systemName, CString& layer) const {
    layer.Empty();
    // The result of the search is not used: the answer only tells whether there are duct systems,
    // and an empty `layer` is the sign of an unknown one.
    GetLayerOfSystem(m_database, kDuctSystems, systemName, kDuctLayer, layer);
    return m_database.FindChild(kDuctSystems) != nullptr;
}

bool CKTDatabaseOperation::GetFCUBzInsertPoint(const CString& blockName, AcGePoint3d& point) const {
    const auto items = ItemsWith(m_database, kBlocks, kBlockName, blockName.Lower());
    // The point is set only for a known block; LabelPoint relies on this and takes the untouched
    // origin as "no place".
    if (!items.empty())
        point = {items.back()->GetAttributeDoubleValue(kLabelX), items.back()->GetAttributeDoubleValue(kLabelY)};
    return !items.empty();
}

bool CKTDatabaseOperation::AddOrModifyFCUBlock(const CString& blockName, const AcGePoint3d& labelPoint) {
    KyDtDictionary* blocks = m_database.FindChild(kBlocks);
    if (!blocks)
        return false;
    KyDtDictionary* block = nullptr;
    int nextId = 0;
    for (KyDtDictionary& item : blocks->Children()) {
        // Runs over all blocks, even after a match, to end one above the highest id: 0, 1 and 4
        // give 5. Without blocks it stays 0.
        nextId = std::max(nextId, TruncateToInt(item.GetAttributeDoubleValue(kId) + 1));
        if (!block && item.GetAttributeValue(kBlockName) == blockName.Lower())
            block = &item;
    }
    if (!block) {
        // With id 5 the new item is called Block5.
        block = &blocks->AddChild(kBlocks + NT::itoa(nextId));
        block->SetAttributeValue(kName, block->GetName());
        block->SetAttributeValue(kBlockName, blockName.Lower());
        block->SetAttributeValue(kId, nextId);
    }
    block->SetAttributeValue(kLabelX, labelPoint.x);
    block->SetAttributeValue(kLabelY, labelPoint.y);
    return true;
}

template <class Connection>
bool CKTDatabaseOperation::SaveConnections(const CString& blockName, const CNTArray<Connection>& connections) {
    using Kind = Storage<Connection>;
    // Connections need a block id to refer to, so an unknown block is registered first, with the
    // origin as its label point.
    if (!BlockId(m_database, blockName))
        AddOrModifyFCUBlock(blockName, AcGePoint3d::kOrigin);
    // Looked up again, because the block may just have been added. Without a loaded database there
    // is still none, and the return below keeps an empty dictionary from being written over the
    // file.
    const std::optional<int> block = BlockId(m_database, blockName);
    KyDtDictionary* group = m_database.FindChild(Kind::kGroup);
    if (!block || !group)
        return false;
    // The given list replaces what the block had, so an empty list clears it. Only this kind's
    // group is touched: saving pipes leaves the ducts alone.
    group->RemoveChildrenIf(
        [&](const KyDtDictionary& item) { return item.GetAttributeIntValue(kOwningBlock) == *block; });
    for (int i = 0; i < connections.Length(); ++i) {
        const auto systems = ItemsWith(m_database, Kind::kSystems, kSystemName, connections[i].systemName);
        // The connection carries the system's name, but its id is what gets stored; -1 marks a
        // system that was not found.
        const int system = systems.empty() ? -1 : systems.front()->GetAttributeIntValue(kName);
        if (system == -1)
            continue;
        // The block's id keeps keys of different blocks apart. Skipped connections still count: if
        // the second of three has an unknown system, block 5 gets Pipe0-5 and Pipe2-5.
        KyDtDictionary& item = group->FindOrAddChild(Format("%s%d-%d", Kind::kItemPrefix, i, *block));
        item.SetAttributeValue(kName, *block);
        item.SetAttributeValue(kOwningBlock, *block);
        item.SetAttributeValue(Kind::kSystemId, system);
        VisitAttributes(connections[i], [&](const char* name, auto& member) { item.SetAttributeValue(name, member); });
    }
    // Writes everything, including label points changed since loading. If it fails, the changes
    // remain in memory.
    return m_database.SaveToXML(DatabasePath());
}

bool CKTDatabaseOperation::GetFCUConnectPipeData(const CString& blockName,
                                                 CNTArray<SKTFCUMainPipeData>& connections) const {
    // The array's element type selects the Storage, here and in the three methods below.
    return AppendConnections(m_database, blockName, connections);
}

bool CKTDatabaseOperation::GetFCUConnectDuctData(const CString& blockName,
                                                 CNTArray<SKTFCUDuctData>& connections) const {
    return AppendConnections(m_database, blockName, connections);
}

bool CKTDatabaseOperation::SaveFCUConnectPipeData(const CString& blockName,
                                                  const CNTArray<SKTFCUMainPipeData>& connections) {
    return SaveConnections(blockName, connections);
}

bool CKTDatabaseOperation::SaveFCUConnectDuctData(const CString& blockName,
                                                  const CNTArray<SKTFCUDuctData>& connections) {
    return SaveConnections(blockName, connections);
}

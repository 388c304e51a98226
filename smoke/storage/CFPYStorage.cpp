/*
 * Writes a project to a file as a tree of keyed items and rebuilds it from one. The path is the
 * same both ways: header, then the supply, mechanical and natural exhaust systems, their locations
 * or zones, the records and the doors. Key functions such as DoorKeys take a KeyWriter or a
 * KeyReader, so one list of keys serves both directions. Reading sorts trouble into two grades: a
 * refusal gives null and a reason, while incomplete systems and unreadable values still give a
 * project, with its last error set.
 */
#include "smoke/storage/CFPYStorage.h"

#include "platform/base/Numbers.h"
#include "platform/ui/Messages.h"
#include "smoke/storage/RecordKeys.h"

// RefusedVersion replaces this even for an older file that it then refuses, but not for a newer
// one; ReadProjectInfo replaces it whatever the version.
CString CFPYStorage::m_szVersion = "1.0";

namespace {

constexpr double kVersion = 1.0;
const char* const kVersionKey = "Version";
// Whole projects and the header-only trees of SaveProjectInfo hang under different roots, so
// neither reader finds the other's project.
const char* const kProjectRoot = "防排烟工程";
const char* const kHeaderRoot = "负荷工程";
const char* const kLocationTypeKey = "防烟部位类型";

// The keys of a system's list: its count, and the item that names a location and holds its record.
struct ListKeys {
    const char* count;
    const char* location;
};

constexpr ListKeys kSupplyList{"防烟部位数", "防烟部位"};
constexpr ListKeys kMechanicalList{"机械排烟数", "机械排烟部位"};
constexpr ListKeys kNaturalList{"自然排烟数", "自然排烟部位"};

// Each call returns the writer, so that keys can be chained.
struct KeyWriter {
    template <class T>
    KeyWriter& operator()(const CString& key, const T& value) {
        item.SetSubValue(key, value);
        return *this;
    }
    // The number of doors becomes the value of the list's item and the doors its children;
    // KeyReader takes the count from the same place.
    KeyWriter& operator()(const CString& key, const DoorList& doors) {
        CFPYStorage::SaveShuSanMen(doors, &item.SetSubValue(key, doors.Length()));
        return *this;
    }

    CIDPEx& item;
};

// A count that cannot be read is 0, which loses the list's items if it has any.
bool ReadCount(const CIDPEx* counter, const CIDPEx& list, int& count) {
    count = 0;
    // Items are named from 0, so without an item "0" the list counts as empty and a missing count
    // is no damage.
    return (counter && counter->GetValue(count)) || !list.GetSubItem("0");
}

// While a project is read: the location being read, and the values that were there but could not be read, which
// leave their fields at the defaults.
struct UnreadableValues {
    // Empty while the header or a system's own keys are read; such a value is then listed by its
    // key alone.
    CString location;
    CStringArray found;
};
// Null except while ReadProject is reading, so the other public readers skip unreadable values
// without noting them. It points to a local of ReadProject and must be reset before that goes out
// of scope.
thread_local UnreadableValues* t_unreadable = nullptr;

struct KeyReader {
    template <class T>
    KeyReader& operator()(const CString& key, T& value) {
        // A key that is absent is not reported and leaves the field as it was; one that is present
        // but does not convert is noted.
        if (!item.GetSubValue(key, value) && item.GetSubItem(key) && t_unreadable) {
            const CString where = t_unreadable->location.IsEmpty() ? key : t_unreadable->location + "：" + key;
            // Several doors of one location share their keys, so a value that is bad in more than
            // one of them is listed once.
            if (std::find(t_unreadable->found.begin(), t_unreadable->found.end(), where) == t_unreadable->found.end())
                t_unreadable->found.push_back(where);
        }
        return *this;
    }
    // A flag is stored as a number and is true just for 1. An absent one becomes false, whatever
    // the field held before.
    KeyReader& operator()(const CString& key, bool& flag) {
        int stored = 0;
        (*this)(key, stored);
        flag = stored == 1;
        return *this;
    }
    KeyReader& operator()(const CString& key, DoorList& doors) {
        const CIDPEx* list = item.GetSubItem(key);
        int count = 0;
        complete &= list && ReadCount(list, *list, count);
        // Runs even when the count failed: with a count of 0 it empties the doors, and with no
        // list it leaves them alone and returns false.
        complete &= CFPYStorage::ReadShuSanMen(doors, list, count);
        return *this;
    }

    const CIDPEx& item;
    bool complete = true;
};

// The index serves as both the name and the value of the new item.
CIDPEx& AddListItem(CIDPEx& list, int index) {
    return list.SetSubValue(NT::itoa(index), index);
}

// `save` gets a location and the item for its record.
template <class System, class Save>
bool SaveLocations(const System* system, CIDPEx* item, const ListKeys& keys, Save save) {
    if (!system || !item)
        return false;
    item->SetSubValue(keys.count, std::ssize(system->children));
    int index = 0;
    for (const auto& location : system->children) {
        // A missing location fails the whole save, so that the count written above cannot disagree
        // with the items.
        if (!location)
            return false;
        CIDPEx& entry = AddListItem(*item, index++);
        // Supply locations alone store a type here, since reading needs it to create the location
        // before its record is read. Zones get theirs from the place name.
        if constexpr (std::is_same_v<System, CFPYJiXieFangYanSys>)
            entry.SetSubValue(kLocationTypeKey, location->type);
        // The location's name is the value of this item, and the record's keys go below it.
        if (!save(location.get(), &entry.SetSubValue(keys.location, location->GetName())))
            return false;
    }
    return true;
}

// `create` makes a location from its list item; `read` fills it from the item of its record.
template <class System, class Create, class Read>
bool ReadLocations(System* system, const CIDPEx* item, const ListKeys& keys, Create create, Read read) {
    if (!system || !item)
        return false;
    int count = 0;
    bool complete = ReadCount(item->GetSubItem(keys.count), *item, count);
    for (int i = 0; i < count; ++i) {
        const CIDPEx* entry = item->GetSubItem(NT::itoa(i));
        // Stops at a gap in the numbering, but the locations read before it stay in the system.
        if (!entry)
            return false;
        auto& location = system->Append(create(*entry));
        CString name;
        entry->GetSubValue(keys.location, name);
        location.SetName(name);
        if (t_unreadable)
            t_unreadable->location = name;
        // The location is already in the system, so one whose record is absent or incomplete is
        // kept with what could be read. The item may be null here, which the readers answer with
        // false.
        complete &= read(&location, entry->GetSubItem(keys.location));
        if (t_unreadable)
            t_unreadable->location.Empty();
    }
    return complete;
}

template <class System, class Read>
bool ReadZones(System* system, const CIDPEx* item, const ListKeys& keys, Read read) {
    using Zone = typename System::Child;
    return ReadLocations(
        system, item, keys, [](const CIDPEx&) { return std::make_unique<Zone>(); },
        [&](Zone* zone, const CIDPEx* record) {
            const bool complete = read(zone, record);
            // The type is not in the file: it is the position of the record's place name in the
            // place list, so it must be set after the record is read. When the record could not be
            // read, the default name decides.
            zone->type = PositionInPlaceList(zone->record->name);
            return complete;
        });
}

template <class Manager, class Save>
bool SaveSystems(const Manager& manager, CIDPEx& project, Save save) {
    const CString kind = Manager::Child::kKindName;
    // The kind's name is the key of the list and the number of systems its value; the two keys
    // below are built from it as well.
    CIDPEx& list = project.SetSubValue(kind, std::ssize(manager.children));
    int index = 0;
    for (const auto& system : manager.children) {
        if (!system)
            return false;
        CIDPEx& entry = AddListItem(list, index++);
        entry.SetSubValue(kind + "名称", system->GetName());
        if (!save(system.get(), &entry.SetSubValue(kind + "类型", system->type)))
            return false;
    }
    return true;
}

// False when a system is missing, which is then the last of `damaged`; the systems that were read only in part are
// added to it too.
template <class Manager, class Read>
bool ReadSystems(Manager& manager, const CIDPEx& project, Read read, CStringArray& damaged) {
    // A project without this kind of system has no list, which counts as zero systems and not as
    // damage.
    const CString kind = Manager::Child::kKindName;
    const CIDPEx* list = project.GetSubItem(kind);
    int count = 0;
    // An unreadable count loses this list but does not stop the reading of the other kinds.
    if (list && !ReadCount(list, *list, count))
        damaged.push_back(kind);
    for (int i = 0; i < count; ++i) {
        const CIDPEx* entry = list->GetSubItem(NT::itoa(i));
        if (!entry) {
            // Gives the position from 1 and the item's name from 0: with a count of 3 and item "1"
            // absent, the second of 3 is missing. ReadProject uses the last entry as its reason,
            // so nothing may be added after this.
            damaged.push_back(Format("%s共 %d 个，但缺少第 %d 个（项目“%d”）", kind, count, i + 1, i));
            return false;
        }
        CString name;
        int type = 0;
        // The type is read before the system is made because the constructor takes it. Absent keys
        // leave an empty name and type 0.
        KeyReader{*entry}(kind + "名称", name)(kind + "类型", type);
        auto& system = manager.Append(std::make_unique<typename Manager::Child>(type));
        system.SetName(name);
        if (!read(&system, entry->GetSubItem(kind + "类型")))
            damaged.push_back(kind + " " + name);
    }
    return true;
}

CIDPEx& SaveHeader(const CFPYProject& project, CIDPEx& tree, const char* root) {
    // The name becomes the key of the project's item, so an empty one is replaced by the default
    // name of SFPYProjectInfo.
    const CString name = project.GetName().IsEmpty() ? SFPYProjectInfo().name : project.GetName();
    tree.SetSubValue(kVersionKey, NT::ftoa(kVersion, 1, false));
    KeyWriter keys{tree.SetSubValue(root, CString()).SetSubValue(name, 1)};
    HeaderKeys(keys("工程名", name), project.info);
    return keys.item;
}

// Returns the project's item, or null.
const CIDPEx* ReadHeader(CFPYProject& project, const CIDPEx& tree, const char* root) {
    const CIDPEx* holder = tree.GetSubItem(root);
    if (!holder || holder->GetChildCount() == 0)
        return nullptr;
    // The project is the first item under the root, whatever it is called, and that item's name
    // becomes the project's name.
    KeyReader keys{holder->Children().front()};
    project.SetName(keys.item.GetName());
    HeaderKeys(keys("工程名", project.info.name), project.info);
    return &keys.item;
}

// Why the version of the file cannot be read, or nothing.
std::optional<CString> RefusedVersion(const CIDPEx& tree) {
    CString text;
    const bool isGiven = tree.GetSubValue(kVersionKey, text);
    const double version = LeadingDouble(text);
    if (version <= kVersion)
        CFPYStorage::m_szVersion = text;
    // A file without a version gets the same answer as a newer one. This case also shows the
    // message itself, while the older version below just returns its reason.
    if (version > kVersion || !isGiven) {
        const CString message = "当前版本无法打开高版数据文件，请用最新版本打开此文件。";
        ShowMessage(message);
        return message;
    }
    // With both checks, a file must have version 1.0 exactly: 1.1 is refused above and 0.9 here.
    if (version < kVersion)
        return Format("其版本 %s 早于 %s，无法读取。", text, NT::ftoa(kVersion, 1, false));
    return std::nullopt;
}

}  // namespace

bool CFPYStorage::SaveProject(const CFPYProject* project, const CString& path) {
    if (!project || path.IsEmpty())
        return false;
    CIDPEx tree;
    CIDPEx& item = SaveHeader(*project, tree, kProjectRoot);
    // Saving to the path comes last, so a missing system, location or record returns false before
    // the file is touched.
    return SaveSystems(project->supply, item, SaveFangyanSubSys) &&
           SaveSystems(project->mechanicalExhaust, item, SaveJiXiePaiYanSubSys) &&
           SaveSystems(project->naturalExhaust, item, SaveZiRanPaiYanSubSys) && tree.Save(path);
}

std::unique_ptr<CFPYProject> CFPYStorage::ReadProject(const CString& path, CString* why) {
    const auto refuse = [&](const CString& reason) {
        if (why)
            *why = Format("无法读取工程文件 %s：%s", path, reason);
        return nullptr;
    };
    // Memory may run out in reading the bytes, the tree or the project; what was read so far goes with the exception.
    try {
        CIDPEx tree;
        if (path.IsEmpty())
            return refuse("没有给出文件名。");
        if (const ReadStatus status = tree.Load(path); status != ReadStatus::Ok)
            return refuse(status == ReadStatus::Missing ? CString("文件不存在。") : tree.Problem() + "。");
        if (const auto refusal = RefusedVersion(tree))
            return refuse(*refusal);
        auto project = std::make_unique<CFPYProject>();
        UnreadableValues unreadable;
        t_unreadable = &unreadable;
        const CIDPEx* item = ReadHeader(*project, tree, kProjectRoot);
        CStringArray damaged;
        // Stops at the first kind with a missing system. Systems that were read in part are just
        // added to damaged and do not stop it.
        const bool read = item && ReadSystems(project->supply, *item, ReadFangyanSubSys, damaged) &&
                          ReadSystems(project->mechanicalExhaust, *item, ReadJiexiePaiyanSubSys, damaged) &&
                          ReadSystems(project->naturalExhaust, *item, ReadZiRanPaiYanSubSys, damaged);
        // Reset before the returns below, because unreadable ends with this block.
        t_unreadable = nullptr;
        // Must come before the next check: without an item nothing was read, damaged is empty and
        // back() would have no element.
        if (!item)
            return refuse(Format("缺少“%s”及其下的工程。", kProjectRoot));
        if (!read)
            return refuse(damaged.back() + "。");
        CStringArray problems;
        // From here on the project is returned; the problems are attached to it as its last error
        // and do not go into why.
        if (!damaged.empty())
            problems.push_back("工程文件不完整，以下系统缺少部位、分区或疏散门：" + Join(damaged, "、"));
        if (!unreadable.found.empty())
            problems.push_back("工程文件中以下数值无法读取，已按默认值计算：" + Join(unreadable.found, "、"));
        if (!problems.empty())
            project->SetLastError(Join(problems, "\n"));
        return project;
    } catch (const std::bad_alloc&) {
        // Unwinding has already destroyed the object this points to, and the normal reset was
        // skipped.
        t_unreadable = nullptr;
        return refuse("文件太大，内存不足以读取它。");
    }
}

bool CFPYStorage::SaveData(const CFPYManagerObject* object, const CString& path) {
    const auto* project = dynamic_cast<const CFPYProject*>(object);
    // An object that is not a project counts as saved, though nothing is written; null fails.
    return project ? SaveProject(project, path) : object != nullptr;
}

bool CFPYStorage::SaveProjectInfo(const CFPYProject* project, CIDPEx* tree) {
    if (!project || !tree)
        return false;
    SaveHeader(*project, *tree, kHeaderRoot).SetSubValue("城市", CString());
    return true;
}

bool CFPYStorage::ReadProjectInfo(CFPYProject* project, const CIDPEx* tree) {
    if (!project || !tree)
        return false;
    m_szVersion.Empty();
    tree->GetSubValue(kVersionKey, m_szVersion);
    // A version below 1.0 succeeds without touching the project. Otherwise the result tells
    // whether a header was found.
    return LeadingDouble(m_szVersion) < kVersion || ReadHeader(*project, *tree, kHeaderRoot);
}

bool CFPYStorage::SaveFangyanSubSys(const CFPYJiXieFangYanSys* system, CIDPEx* item) {
    return SaveLocations(system, item, kSupplyList, SaveFangYanBuWei);
}

bool CFPYStorage::ReadFangyanSubSys(CFPYJiXieFangYanSys* system, const CIDPEx* item) {
    const auto create = [&](const CIDPEx& entry) {
        int type = kFrontRoom;
        // The location's own type comes first, then the system's, then kFrontRoom. Using item is
        // fine here because ReadLocations checks it for null before calling create.
        if (!entry.GetSubValue(kLocationTypeKey, type))
            item->GetSubValue(kLocationTypeKey, type);  // older files have one type for the whole system
        return std::make_unique<CFPYJiXieFangYanSubSys>(type);
    };
    return ReadLocations(system, item, kSupplyList, create, ReadFangYanBuWei);
}

bool CFPYStorage::SaveFangYanBuWei(const CFPYJiXieFangYanSubSys* location, CIDPEx* item) {
    // SupplyKeys is given the type apart from the record, so the two must match before it is
    // called.
    if (!item || !location || !location->HasRecordOfItsType())
        return false;
    KeyWriter keys{*item};
    SupplyKeys(keys, location->type, std::as_const(*location->record));
    return true;
}

bool CFPYStorage::ReadFangYanBuWei(CFPYJiXieFangYanSubSys* location, const CIDPEx* item) {
    if (!item || !location || !location->HasRecordOfItsType())
        return false;
    KeyReader keys{*item};
    // The record starts with a default name; emptying it makes a name that is absent from the file
    // come out empty rather than as that default.
    location->record->name.Empty();
    SupplyKeys(keys, location->type, *location->record);
    // Outside the range of known types the name is dropped, even if the file gave one.
    if (location->type < kFrontRoom || location->type > kRefugeFrontRoom)
        location->record->name.Empty();
    return keys.complete;
}

bool CFPYStorage::SaveShuSanMen(const DoorList& doors, CIDPEx* item) {
    if (!item)
        return false;
    int index = 0;
    for (const SFPYJixFY_ShuSanMenInfo& door : doors) {
        KeyWriter keys{AddListItem(*item, index++)};
        DoorKeys(keys, door);
    }
    return true;
}

bool CFPYStorage::ReadShuSanMen(DoorList& doors, const CIDPEx* item, int count) {
    if (!item)
        return false;
    // A record starts with a default door, which would otherwise stay in front of those from the
    // file. The null check comes first, so a missing list keeps that door.
    doors.RemoveAll();
    for (int i = 0; i < count; ++i) {
        const CIDPEx* entry = item->GetSubItem(NT::itoa(i));
        // The doors before the gap are kept, and false marks the system as incomplete.
        if (!entry)
            return false;
        // Starts from the defaults, so a key that is absent leaves, for example, a width of 1.6 m.
        SFPYJixFY_ShuSanMenInfo door;
        KeyReader keys{*entry};
        DoorKeys(keys, door);
        doors.Append(door);
    }
    return true;
}

bool CFPYStorage::SaveJiXiePaiYanSubSys(const CFPYJiXiePaiYanSys* system, CIDPEx* item) {
    // The lambda hands on the record alone; a zone without one makes SavePaiYanBuWei, and so the
    // whole save, fail.
    return SaveLocations(system, item, kMechanicalList,
                         [](const auto* zone, CIDPEx* record) { return SavePaiYanBuWei(zone->record.get(), record); });
}

bool CFPYStorage::ReadJiexiePaiyanSubSys(CFPYJiXiePaiYanSys* system, const CIDPEx* item) {
    return ReadZones(system, item, kMechanicalList,
                     [](auto* zone, const CIDPEx* record) { return ReadPaiYanBuWei(zone->record.get(), record); });
}

bool CFPYStorage::SavePaiYanBuWei(const SFPYJiXiePY_DataInfo* record, CIDPEx* item) {
    if (!record || !item)
        return false;
    KeyWriter keys{*item};
    ExhaustKeys(keys, *record);
    return true;
}

bool CFPYStorage::ReadPaiYanBuWei(SFPYJiXiePY_DataInfo* record, const CIDPEx* item) {
    if (!record || !item)
        return false;
    KeyReader keys{*item};
    ExhaustKeys(keys, *record);
    // True even if some values were unreadable: those are reported through t_unreadable, and false
    // means that there was no record or no item.
    return true;
}

bool CFPYStorage::SaveZiRanPaiYanSubSys(const CFPYZiRanPaiYanSys* system, CIDPEx* item) {
    return SaveLocations(system, item, kNaturalList, SaveZiRanPaiYanBuWei);
}

bool CFPYStorage::ReadZiRanPaiYanSubSys(CFPYZiRanPaiYanSys* system, const CIDPEx* item) {
    return ReadZones(system, item, kNaturalList, ReadZiRanPaiYanBuWei);
}

bool CFPYStorage::SaveZiRanPaiYanBuWei(const CFPYZiRanPaiYanSubSys* zone, CIDPEx* item) {
    // This call also checks item and the record for null, so it must come before they are used
    // below.
    if (!zone || !SavePaiYanBuWei(zone->record.get(), item))
        return false;
    KeyWriter keys{*item};
    NaturalKeys(keys, std::as_const(*zone->record));
    return true;
}

bool CFPYStorage::ReadZiRanPaiYanBuWei(CFPYZiRanPaiYanSubSys* zone, const CIDPEx* item) {
    if (!zone || !ReadPaiYanBuWei(zone->record.get(), item))
        return false;
    KeyReader keys{*item};
    // A natural exhaust record keeps its common exhaust keys and its own in the same item, so both
    // passes read from one place.
    NaturalKeys(keys, *zone->record);
    return true;
}

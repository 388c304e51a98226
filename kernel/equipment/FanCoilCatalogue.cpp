/*
 * Keeps the catalogue of models as a tree of two nested numbered lists: makers, and the models
 * below each maker. NumberedItems finds, adds and removes items in either list, and Fields ties a
 * model's members to their stored keys for both reading and writing. Changes go through
 * EditCatalogue, which opens the file, applies one change and saves, so the object holds no
 * catalogue between calls. The import reads an older tree with the same list scheme and feeds it
 * through the ordinary add methods.
 */
#include "kernel/equipment/CKTDatabaseOperation.h"
#include "platform/base/DefaultValues.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
#include "platform/editor/CommandLine.h"

namespace {

constexpr char kCountKey[] = "Count";
constexpr char kOldInstallationSetting[] = "软件设置/旧版安装目录";

CString CataloguePath() {
    return NT::GetDataPath() + "FCUData.idp";
}

// Copies the value and everything below it, but not the item's own name. That lets Remove put the
// same content under another key.
void CopyItem(const CIDPEx& from, CIDPEx& to) {
    to.SetValue(from.Value());
    for (const CIDPEx& child : from.Children())
        CopyItem(child, to.AddChild(child.GetName()));
}

// A list as the file keeps it: a count, and items whose keys are a prefix and their index.
struct NumberedItems {
    // With the prefix "Factory" and a count of 2 the items are Factory0 and Factory1.
    const char* prefix;
    // The subkey with the name that Find compares.
    const char* nameKey;

    CString Key(int index) const { return prefix + NT::itoa(index); }

    static int Count(const CIDPEx& parent) {
        int count = 0;
        parent.GetSubValue(kCountKey, count);
        return count;
    }

    CString NameOf(const CIDPEx& item) const {
        CString name;
        item.GetSubValue(nameKey, name);
        return name;
    }

    // Gives the items by index, not by their order in the file, so 10 follows 9. The pointers lead
    // into `parent`, and writing through them changes the tree.
    std::vector<CIDPEx*> All(CIDPEx& parent) const {
        std::map<int, CIDPEx*> byIndex;
        for (CIDPEx& child : parent.Children()) {
            // Rebuilding the key from the number rejects other subkeys, such as the count, and odd
            // spellings: "Equipment07" is not the key of item 7. Items at or above the count are
            // ignored, and of two equal keys the first is kept.
            const int index = TruncateToInt(NT::GetCStringRightNumber(child.GetName()));
            if (index < Count(parent) && child.GetName() == Key(index))
                byIndex.emplace(index, &child);
        }
        const auto items = std::views::values(byIndex);
        return {items.begin(), items.end()};
    }

    // Accepts a null parent and then finds nothing, so a search for a model can be nested in the
    // search for its maker without a check between them.
    CIDPEx* Find(CIDPEx* parent, const CString& name) const {
        for (CIDPEx* item : parent ? All(*parent) : std::vector<CIDPEx*>()) {
            if (NameOf(*item) == name)
                return item;
        }
        return nullptr;
    }

    CIDPEx& Add(CIDPEx& parent) const {
        // The old count is the new item's index: with 2 items, the new one gets index 2 and the
        // count becomes 3.
        const int count = Count(parent);
        parent.SetSubValue(kCountKey, count + 1);
        return parent.SetSubValue(Key(count), 0);
    }

    // The others move up, so that all stay below the count.
    void Remove(CIDPEx* parent, const CString& name) const {
        const CIDPEx* removed = Find(parent, name);
        if (!removed)
            return;
        // Keys contain the index, so the remaining items are copied out and added again. Removing
        // item 1 of 0, 1 and 2 turns 2 into 1; left as it was, item 2 would not be below the new
        // count and All would skip it.
        CIDPEx kept;
        for (const CIDPEx* item : All(*parent)) {
            if (item != removed)
                CopyItem(*item, kept.AddChild({}));
            // Only after the copy, as `item` points into the parent. From here on `removed` serves
            // for comparison and is not read.
            parent->DeleteSubKey(item->GetName());
        }
        // Makes Add number from 0 again.
        parent->SetSubValue(kCountKey, 0);
        for (const CIDPEx& item : kept.Children())
            CopyItem(item, Add(*parent));
    }
};

constexpr NumberedItems kFactories{"Factory", "Name"};
constexpr NumberedItems kModels{"Equipment", "设备型号"};
// The older file's keys for the same scheme. Its models are not directly below the maker but in
// the subkey FanCoilAr.
constexpr NumberedItems kOldFactories{"Manufacturer", "ManufacturerName"};
constexpr NumberedItems kOldModels{"FanCoil", "szMode"};

// The list refers to the members of `data`, so `data` must outlive it. A new member needs only an
// entry here to be both read and saved, while changing a key loses touch with the values in
// existing files. The maker is absent because the item's place in the tree tells it.
StoredFields Fields(SKTFCUEquipmentData& data) {
    return {{kModels.nameKey, data.model},
            {"安装形式", data.installForm},
            {"结构形式", data.structureForm},
            {"风量高速", data.airFlowHigh},
            {"风量中速", data.airFlowMedium},
            {"风量低速", data.airFlowLow},
            {"全冷量", data.totalCooling},
            {"显冷量", data.sensibleCooling},
            {"制热量", data.heating},
            {"水流量", data.waterFlow},
            {"水压降", data.waterPressureDrop},
            {"风机形式", data.fanForm},
            {"风机数量", data.fanCount},
            {"电机形式", data.motorForm},
            {"电机数量", data.motorCount},
            {"功率", data.power},
            {"噪音", data.noise},
            {"盘管形式", data.coilForm},
            {"盘管数量", data.coilCount},
            {"工作压力", data.workingPressure},
            {"实际长", data.length},
            {"实际宽", data.width},
            {"实际高", data.height},
            {"图块", data.block},
            {"CAD长", data.cadLength},
            {"CAD宽", data.cadWidth}};
}

SKTFCUEquipmentData ReadOldModel(const CIDPEx& item) {
    // The old items are read without CAD sizes, so these become 0 instead of the usual 1. The
    // install and structure forms keep their defaults.
    SKTFCUEquipmentData data{.cadLength = 0, .cadWidth = 0};
    item.GetFields({{kOldModels.nameKey, data.model},
                    {"WaterFlow", data.waterFlow},
                    {"dbCSHCapacity", data.sensibleCooling},
                    {"dbCTHCapacity", data.totalCooling},
                    {"dbHCapacity", data.heating},
                    {"dbHeight", data.height},
                    {"dbWidth", data.width},
                    {"dbLength", data.length},
                    {"dbWorkPress", data.workingPressure},
                    {"nWPD", data.waterPressureDrop},
                    {"nCoilCount", data.coilCount},
                    {"nFanCount", data.fanCount},
                    {"nMotorCount", data.motorCount},
                    {"szCoilStyle", data.coilForm},
                    {"szFanStyle", data.fanForm},
                    {"szMotorStyle", data.motorForm},
                    {"szDwgPath", data.block}});
    // These are read as int while the members are double, so they pass through a local. The pairs
    // hold references, so the assignment reaches `data`; a value that is not found leaves its
    // member alone.
    const std::pair<const char*, double&> wholeNumbers[] = {{"nAirFlowH", data.airFlowHigh},
                                                            {"nAirFlowM", data.airFlowMedium},
                                                            {"nAirFlowL", data.airFlowLow},
                                                            {"nPower", data.power},
                                                            {"nNoiseLevel", data.noise}};
    for (const auto& [key, target] : wholeNumbers) {
        if (int value = 0; item.GetSubValue(key, value))
            target = value;
    }
    return data;
}

// Saves unless the change is refused.
bool EditCatalogue(const std::function<bool(CIDPEx&)>& change) {
    // The order matters: a file that does not open, or a refused change, ends the chain before
    // Save and leaves the file as it was. False therefore does not tell a refusal from a failed
    // read or write.
    CIDPEx catalogue;
    return catalogue.Open(CataloguePath()) && change(catalogue) && catalogue.Save(CataloguePath());
}

// By value, because Fields needs members that it can refer to as writable.
void WriteModel(CIDPEx& item, SKTFCUEquipmentData data) {
    item.SetFields(Fields(data));
}

}  // namespace

CKTDatabaseOperation::CKTDatabaseOperation() {
    if (ResolveFile(CataloguePath()))
        return;
    CIDPEx catalogue;
    catalogue.SetValue(CString("Version:1.0"));
    catalogue.Save(CataloguePath());
}

bool CKTDatabaseOperation::AddFactory(const CString& name) {
    return EditCatalogue([&](CIDPEx& catalogue) {
        if (kFactories.Find(&catalogue, name))
            return false;
        CIDPEx& factory = kFactories.Add(catalogue);
        factory.SetSubValue(kFactories.nameKey, name);
        // The maker is itself the parent of a numbered list, which starts empty.
        factory.SetSubValue(kCountKey, 0);
        return true;
    });
}

bool CKTDatabaseOperation::RemoveFactory(const CString& name) {
    return EditCatalogue([&](CIDPEx& catalogue) {
        // The maker's models lie below its item and go with it.
        kFactories.Remove(&catalogue, name);
        return true;
    });
}

bool CKTDatabaseOperation::ChangeFactoryName(const CString& oldName, const CString& newName) {
    return EditCatalogue([&](CIDPEx& catalogue) {
        if (CIDPEx* factory = kFactories.Find(&catalogue, oldName))
            factory->SetSubValue(kFactories.nameKey, newName);
        return true;
    });
}

bool CKTDatabaseOperation::AddEquipment(const SKTFCUEquipmentData& data, const CString& factory, bool overwrite) {
    return EditCatalogue([&](CIDPEx& catalogue) {
        CIDPEx* models = kFactories.Find(&catalogue, factory);
        // `models` may still be null here; Find allows that, and the test below refuses it before
        // anything is added.
        CIDPEx* existing = kModels.Find(models, data.model);
        if (!models || (existing && !overwrite))
            return false;
        // Overwriting keeps the item's key and so its place in the list. The maker comes from the
        // parameter, not from `data.factory`.
        WriteModel(existing ? *existing : kModels.Add(*models), data);
        return true;
    });
}

bool CKTDatabaseOperation::RemoveEquipment(const CString& model, const CString& factory) {
    return EditCatalogue([&](CIDPEx& catalogue) {
        kModels.Remove(kFactories.Find(&catalogue, factory), model);
        return true;
    });
}

bool CKTDatabaseOperation::ChangeEquipmentData(const CString& model, const CString& factory,
                                               const SKTFCUEquipmentData& data) {
    return EditCatalogue([&](CIDPEx& catalogue) {
        CIDPEx* models = kFactories.Find(&catalogue, factory);
        // Checked only when the name changes, as otherwise the model would be found as its own
        // duplicate.
        if (data.model != model && kModels.Find(models, data.model)) {
            acutPrintf("\n修改失败!新的设备型号已存在数据库中，请更换名称!");
            return false;
        }
        CIDPEx* item = kModels.Find(models, model);
        if (item)
            WriteModel(*item, data);
        return item != nullptr;
    });
}

bool CKTDatabaseOperation::GetEquipmentData(const CString& model, const CString& factory,
                                            SKTFCUEquipmentData& data) const {
    CIDPEx catalogue;
    catalogue.Open(CataloguePath());
    // An unknown maker makes the inner search null and the result false. `data.factory` is not
    // filled in.
    const CIDPEx* item = kModels.Find(kFactories.Find(&catalogue, factory), model);
    if (item)
        item->GetFields(Fields(data));
    return item != nullptr;
}

std::vector<SKTFCUEquipmentData> CKTDatabaseOperation::GetAllEquipment() const {
    CIDPEx catalogue;
    catalogue.Open(CataloguePath());
    std::vector<SKTFCUEquipmentData> models;
    for (CIDPEx* factory : kFactories.All(catalogue)) {
        for (const CIDPEx* item : kModels.All(*factory)) {
            // The element is filled at once through references into the vector; the next push_back
            // may move it.
            models.push_back({.factory = kFactories.NameOf(*factory)});
            item->GetFields(Fields(models.back()));
        }
    }
    return models;
}

void CKTDatabaseOperation::CopyFromOldIdp() {
    CString folder;
    NT::GetDefaultValue(kOldInstallationSetting, folder);
    CIDPEx old;
    if (folder.IsEmpty() || !old.Open(folder + "\\Dwglib\\FJPG\\FANCOIL.IDP"))
        return;
    int added = 0;
    for (CIDPEx* factory : kOldFactories.All(old)) {
        const CString name = kOldFactories.NameOf(*factory);
        // The result is ignored on purpose of the import: a maker that already exists still
        // receives the models it lacks.
        AddFactory(name);
        for (const CIDPEx* item : kOldModels.All(factory->FindOrAddChild("FanCoilAr"))) {
            const SKTFCUEquipmentData data = ReadOldModel(*item);
            // Without overwriting, a model already in the catalogue stays as it is, so a repeated
            // import does not replace it. Each addition is saved by itself, and those made before
            // a failure remain.
            const bool isNew = AddEquipment(data, name, false);
            acutPrintf("\nADD %s IN %s%s", data.model, name, isNew ? " ... Success!" : " ... Faied!");
            added += isNew;
        }
    }
    acutPrintf("\n Total Add:%d\n", added);
}

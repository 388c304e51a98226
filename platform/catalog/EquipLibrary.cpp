/*
 * Answers queries about the equipment library from its list files. The first level of a library
 * path picks the list, the others lead down its tree, and IsLibraryItem tells items from folders
 * on the way. ReadLibraryList keeps each list for the whole run, so the node pointers handed out
 * stay good.
 */
#include "platform/catalog/EquipLibrary.h"

#include <map>

#include "platform/base/Paths.h"
#include "platform/catalog/CatalogFile.h"

namespace {

// "FanCoil\风机盘管\maker" reads FanCoil\LibGroup.dmls and follows 风机盘管 and maker in it. An empty
// path, a category that leads out of the library and an unreadable list all give null.
const KyDtDictionary* FindFolder(const CString& path) {
    const CStringArray levels = path.SplitSkippingEmpty("\\");
    const auto listFile =
        levels.empty() ? std::nullopt : JoinInside(GetEquipLibDir() + "\\", levels.front() + "\\LibGroup.dmls");
    const KyDtDictionary* list = listFile ? ReadLibraryList(*listFile) : nullptr;
    return list ? list->FindPath({levels.begin() + 1, levels.end()}) : nullptr;
}

CString ParameterOf(const KyDtDictionary& item, const CString& name) {
    CString value;
    item.GetValue(name, value);
    return value;
}

// Looks through all items of this folder before going down, so an item here wins over one in a
// folder listed earlier. Below that, the folders are searched in turn, each to its full depth.
const KyDtDictionary* FindItem(const KyDtDictionary& folder, const CString& parameter, const CString& value) {
    for (const KyDtDictionary& node : folder.Children()) {
        if (IsLibraryItem(node) && ParameterOf(node, parameter).EqualsNoCase(value))
            return &node;
    }
    for (const KyDtDictionary& node : folder.Children()) {
        if (const KyDtDictionary* found = IsLibraryItem(node) ? nullptr : FindItem(node, parameter, value))
            return found;
    }
    return nullptr;
}

// The names of a folder's folders, or a parameter of its items.
std::optional<CStringArray> List(const CString& path, const CString* parameter) {
    const KyDtDictionary* folder = FindFolder(path);
    if (!folder)
        return std::nullopt;
    CStringArray texts;
    for (const KyDtDictionary& node : folder->Children()) {
        // Without a parameter only folders pass (false == false), with one only items (true ==
        // true).
        if (IsLibraryItem(node) == (parameter != nullptr))
            texts.push_back(parameter ? ParameterOf(node, *parameter) : node.GetName());
    }
    return texts;
}

}  // namespace

CString GetEquipLibDir() {
    return NT::GetInstallPath() + "EquipLib";
}

std::optional<CStringArray> KyDtEquipLibEnumSubDir(const CString& path) {
    return List(path, nullptr);
}

std::optional<CStringArray> KyDtEquipLibEnumItem(const CString& path, const CString& parameter) {
    return List(path, &parameter);
}

std::optional<KyDtEquipLibParams> KyDtEquipLibGetParam(const CString& path, const CString& parameter,
                                                       const CString& value) {
    const KyDtDictionary* folder = FindFolder(path);
    // An empty value is turned away because ParameterOf gives an empty text for a missing
    // parameter: the first item without it would match.
    const KyDtDictionary* item = folder && !value.IsEmpty() ? FindItem(*folder, parameter, value) : nullptr;
    return item ? std::optional(ParametersOf(*item)) : std::nullopt;
}

// Goes through a dictionary so that its GetFields turns the texts into the types of the fields.
void TakeParameters(const KyDtEquipLibParams& parameters, const StoredFields& fields) {
    KyDtDictionary values;
    for (const auto& [name, value] : parameters)
        values.SetValue(name, value);
    values.GetFields(fields);
}

const KyDtDictionary* ReadLibraryList(const CString& listFile) {
    static std::map<CString, CatalogFile, LessNoCase> lists;
    // The path is both the key and the argument of CatalogFile, which is built only for a new key.
    // A list that failed to load is kept as well, so it is neither read nor reported again.
    // Entries are never removed, which callers that hold nodes rely on.
    const CatalogFile& list = lists.try_emplace(listFile, listFile).first->second;
    return list.IsLoaded() ? &list : nullptr;
}

// Only the first child is looked at: with a "value" attribute it is a parameter. A node without
// children therefore counts as an empty folder.
bool IsLibraryItem(const KyDtDictionary& node) {
    CString value;
    return node.GetChildCount() > 0 && node.Children().front().GetAttributeValue("value", value);
}

KyDtEquipLibParams ParametersOf(const KyDtDictionary& item) {
    KyDtEquipLibParams parameters;
    for (const KyDtDictionary& parameter : item.Children())
        parameters.push_back({parameter.GetName(), parameter.GetAttributeValue("value")});
    return parameters;
}

// `image` is set even when the drawing is missing: "SysLib\00000018.dwg" gives
// "SysLib\00000018.slb" either way.
bool KyDtGetBlkImage(const CString& drawing, CString& image) {
    const bool exists = ResolveFile(drawing).has_value();
    image = FolderOf(drawing) + FileStemOf(drawing) + ".slb";
    return exists;
}

CString GetSymbolLibraryDir() {
    return NT::GetOrvo2DPath() + "Dwglib\\QvNtLib\\NtDwglib\\";
}

CString HVAC::GetSlideWithDwg(const CString& symbol) {
    CString image;
    // Whether the drawing exists is not asked here, so a path that comes back may have no drawing
    // beside it.
    if (const auto drawing = JoinInside(GetSymbolLibraryDir(), symbol))
        KyDtGetBlkImage(*drawing, image);
    return image;
}

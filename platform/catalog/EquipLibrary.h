#pragma once

#include <optional>

#include "platform/base/KyDtDictionary.h"

// The equipment library has a folder for each category, with the list LibGroup.dmls and a folder of drawings. A library
// path is the category and the levels of its list, joined by backslashes: "FanCoil\风机盘管\maker". Lists are read
// once.

struct KyDtEquipLibParam {
    CString name;
    CString value;
};

using KyDtEquipLibParams = std::vector<KyDtEquipLibParam>;

CString GetEquipLibDir();  // without a closing separator

// All three give nothing for a path that the library lacks.
std::optional<CStringArray> KyDtEquipLibEnumSubDir(const CString& path);
// That parameter of each item in the folder; empty for an item without it.
std::optional<CStringArray> KyDtEquipLibEnumItem(const CString& path, const CString& parameter);
// Of the first item in the folder, or below it, whose parameter has the value, letter case apart.
std::optional<KyDtEquipLibParams> KyDtEquipLibGetParam(const CString& path, const CString& parameter,
                                                       const CString& value);
// Sets each field from the parameter of its name, if there is one.
void TakeParameters(const KyDtEquipLibParams& parameters, const StoredFields& fields);

// The tree of a list file, by its full path; null when it cannot be read.
const KyDtDictionary* ReadLibraryList(const CString& listFile);
// An item holds parameters; any other node of a list is a folder.
bool IsLibraryItem(const KyDtDictionary& node);
KyDtEquipLibParams ParametersOf(const KyDtDictionary& item);

// The name under which a drawing's picture is asked for: its own with ".slb". False when the drawing is not there.
bool KyDtGetBlkImage(const CString& drawing, CString& image);

// The symbols of valves and radiators, named as "SysLib\00000018.dwg" below this folder.
CString GetSymbolLibraryDir();

namespace HVAC {

// The full path of a symbol's picture; empty for a name that leaves the library.
CString GetSlideWithDwg(const CString& symbol);

}  // namespace HVAC

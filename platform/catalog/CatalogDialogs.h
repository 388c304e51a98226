#pragma once

#include <optional>

#include "platform/base/CString.h"

// The choosers of the libraries. Each shows a tree (100) beside a picture (101) and the item's parameters (102).

// Over a list file, by its full path. `drawing` is a full path: in the current item, out the chosen one.
bool SelectFromDmls(const CString& listFile, CString& drawing, CString& name);

// Over a list below the equipment library, such as "Valve\LibGroup.dmls". Returns the full path of the drawing that the
// chosen item has under `column` ("二维图块"); empty when the user cancels.
CString KyDtEquipLibSelectDrawing(const CString& listFile, const CString& column);

namespace HVAC {

// `symbol` is a name below the symbol library.
bool SelValveBlk(CString& symbol, CString& name);

// These edit their catalogue, which OK saves. They open on the given name and return the chosen one, or nothing for
// Cancel.
std::optional<CString> ShowPipeMaterialDlg(const CString& material);
std::optional<CString> ShowRadMngDlg(const CString& model = {});

}  // namespace HVAC

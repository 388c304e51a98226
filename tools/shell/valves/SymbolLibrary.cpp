/*
 * Turns symbol names into paths inside the library and brings the drawings behind them into the
 * current one. Symbol names go through PathOf, whose empty answer means that the name is refused.
 * Inserting takes two steps, first the block definition and then a reference to it.
 */
#include "tools/shell/valves/SymbolLibrary.h"

#include "kernel/nt/Blocks.h"
#include "platform/base/Paths.h"
#include "platform/catalog/CatalogDialogs.h"
#include "platform/catalog/EquipLibrary.h"
#include "platform/editor/Prompts.h"

namespace {

// Empty for a name that is absolute or leaves the library.
CString PathOf(const CString& symbol) {
    return JoinInside(NT::GetNtDwgLibDir(), symbol).value_or("");
}

// The usual symbol is written into the caller's variable before the dialog opens, so an empty
// symbol may come back filled even when the result is false.
bool SelectSymbol(const CString& usual, CString& symbol, CString* text) {
    if (symbol.IsEmpty())
        symbol = usual;
    CString unwanted;
    return HVAC::SelValveBlk(symbol, text ? *text : unwanted);
}

}  // namespace

CString NT::GetNtDwgLibDir() {
    return GetSymbolLibraryDir();
}

// Keeps just one folder level: C:\Lib\SysLib\00000018.dwg gives SysLib\00000018.dwg. The folder's
// closing backslash is cut off first so that FileNameOf can take the folder's own name.
CString NT::AnalyzeNtLibName(const CString& path) {
    const CString folder = FolderOf(path).Left(FolderOf(path).GetLength() - 1);
    return (FolderOf(folder).IsEmpty() ? "" : FileNameOf(folder)) + "\\" + FileNameOf(path);
}

CString NT::GetSlideWithDwg(const CString& symbol) {
    CString image = PathOf(symbol);
    KyDtGetBlkImage(PathOf(symbol), image);
    return image;
}

bool NT::SelRadiatorBlk(CString& symbol, CString* text) {
    return SelectSymbol("SysLib\\00000059.dwg", symbol, text);
}

bool NT::SelValveBlk(CString& symbol, CString* text) {
    return SelectSymbol("SysLib\\00000018.dwg", symbol, text);
}

Acad::ErrorStatus NT::InsertBlockFromDWGPath(const CString& path, const CString& blockName, AcDbObjectId& block,
                                             AcDbDatabase* database, bool byBlockColors) {
    return DefineBlockFromDrawing(path, blockName, block, database, byBlockColors);
}

int NT::InsertNTDwgBlock(const CString& symbol, const CString& blockName, const AcGePoint3d& position, double scale,
                         double rotation, AcDbObjectId& id, const CString& layer) {
    const CString path = PathOf(symbol);
    return path.IsEmpty() ? RTERROR : InsertDwgFile(path, blockName, position, scale, rotation, id, layer);
}

int NT::InsertDwgFile(const CString& path, const CString& blockName, const AcGePoint3d& position, double scale,
                      double rotation, AcDbObjectId& id, const CString& layer) {
    AcDbObjectId block;
    // On failure the function returns before a reference exists, so nothing is added to the
    // drawing and id keeps its value.
    if (InsertBlockFromDWGPath(path, blockName, block) != Acad::eOk)
        return RTERROR;
    auto reference = std::make_unique<AcDbBlockReference>(position, block);
    reference->setRotation(rotation);
    reference->setScaleFactors({scale, scale, 1});
    if (!layer.IsEmpty())
        reference->setLayer(layer);
    id = AddToCurrentSpace(std::move(reference));
    return RTNORM;
}

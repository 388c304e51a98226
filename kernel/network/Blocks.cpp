/*
 * Brings library drawings into a drawing as blocks and places symbols from them. A path becomes a
 * block name through BlockNameOf, which inserting and finding share, so a block inserted by its
 * path alone can be found again by that path. InsertNTDwgBlock takes the name from its caller
 * instead and leaves a reference in model space. The remaining functions read what block
 * definitions and their entities state.
 */
#include "kernel/network/Blocks.h"

#include "kernel/nt/Blocks.h"
#include "kernel/nt/XData.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
#include "platform/drawing/Entities.h"
#include "platform/editor/Prompts.h"

namespace {

constexpr char kSymbolLibrary[] = "Dwglib\\QvNtLib\\NtDwglib\\";
constexpr auto kEmptyArgument = static_cast<Acad::ErrorStatus>(1);

CString Comparable(const CString& path) {
    CString text = path.Upper();
    text.Replace("\\", "/");
    return text;
}

CString BlockNameOf(const CString& path) {
    CString name = Comparable(path);
    name.Replace(Comparable(NT::GetInstallPath()), "");
    name.Replace("/", "_");
    return name;
}

AcDbObjectIdArray EntitiesOf(AcDbObjectId block) {
    const auto record = OpenForRead<AcDbBlockTableRecord>(block);
    return record ? record->entityIds() : AcDbObjectIdArray();
}

std::optional<CString> SymbolPath(const CString& fileName) {
    // A colon anywhere makes the name count as a full path.
    if (fileName.Find(u':') >= 0 || IsAbsolutePath(fileName))
        return fileName;
    return JoinInside(NT::GetOrvo2DPath() + kSymbolLibrary, fileName);
}

}  // namespace

AcDbObjectId HVAC::InsertBlockFromDWGPath(const CString& path, AcDbDatabase* database, bool byBlock) {
    AcDbObjectId block;
    InsertBlockFromDWGPath(path, BlockNameOf(path), block, database, byBlock);
    return block;
}

Acad::ErrorStatus HVAC::InsertBlockFromDWGPath(const CString& path, const CString& blockName, AcDbObjectId& block,
                                               AcDbDatabase* database, bool byBlock) {
    if (path.IsEmpty() || blockName.IsEmpty())
        return kEmptyArgument;
    return DefineBlockFromDrawing(path, blockName, block, database, byBlock);
}

AcDbObjectId HVAC::FindBlockOfDWGPath(const CString& path) {
    return WorkingDatabase().blockTable().getAt(BlockNameOf(path));
}

int HVAC::InsertNTDwgBlock(const CString& fileName, const CString& blockName, const AcGePoint3d& position, double scale,
                           double radians, AcDbObjectId& reference, const CString& layer, AcDbDatabase* database) {
    const std::optional<CString> path = SymbolPath(fileName);
    AcDbObjectId block;
    if (!path || InsertBlockFromDWGPath(*path, blockName, block, database, true) != Acad::eOk)
        return RTERROR;

    auto symbol = std::make_unique<AcDbBlockReference>(position, block);
    symbol->setRotation(radians);
    // Only the plan is scaled; Z keeps its size.
    symbol->setScaleFactors({scale, scale, 1});
    if (!layer.IsEmpty())
        symbol->setLayer(layer);
    // The block knows its database even where the parameter is null.
    reference = block.database()->appendToModelSpace(std::move(symbol));
    return RTNORM;
}

// Length and height may sit on different entities; where several state the same one, the last
// wins.
void HVAC::GetValue3DData(AcDbObjectId block, double& length, double& height) {
    for (const AcDbObjectId id : EntitiesOf(block)) {
        CString text;
        if (NT::GetXdata(id, "VLENGTH", text))
            length = LeadingDouble(text);
        if (NT::GetXdata(id, "VHEIGHT", text))
            height = LeadingDouble(text);
    }
}

bool KyHvacPushKindsFromBlock::IsPushEnt(const AcDbEntity& entity) const {
    return !entity.dxfName().IsEmpty() && m_strKinds.Find(entity.dxfName()) >= 0;
}

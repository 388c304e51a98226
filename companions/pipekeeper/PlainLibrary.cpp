/*
 * Knows which drawing file defines which plain block, and lists the layers of the scheme. Drawings
 * gathers the marks, the library's symbols and the fan coils in one map that ignores case;
 * PlainBlockNames lists its keys and DefinePlainBlock looks a name up in it. The map is built anew
 * at each call, so nothing is kept between calls.
 */
#include "companions/pipekeeper/PlainLibrary.h"

#include "companions/pipekeeper/CFCUManager.h"
#include "kernel/equipment/FanCoilBlocks.h"
#include "kernel/nt/Blocks.h"
#include "kernel/nt/CNTManagerLayer.h"
#include "platform/base/Paths.h"
#include "platform/catalog/EquipLibrary.h"

namespace {

using DrawingsByName = std::map<CString, CString, LessNoCase>;

// The folder is passed by value: what a node sets reaches its children, but not its siblings.
void AddSymbols(const KyDtDictionary& node, CString folder, DrawingsByName& drawings) {
    node.GetAttributeValue("folder", folder);
    if (CString file; node.GetValue("二维图块", file))
        drawings.emplace(node.GetName(), JoinInside(GetSymbolLibraryDir(), folder + "\\" + file).value_or(""));
    for (const KyDtDictionary& child : node.Children())
        AddSymbols(child, folder, drawings);
}

// Entries are added with emplace, which keeps the first of equal names. A library symbol therefore
// can't displace a mark, nor a fan coil either of them.
DrawingsByName Drawings() {
    const CString marks = NT::GetOrvo2DPath() + "Dwglib\\QvNtLib\\";
    DrawingsByName drawings = {{kRiserBlock, marks + "_LG.dwg"},
                               {kArcBendBlock, marks + "_KW_ARC.dwg"},
                               {kRingBendBlock, marks + "_KW_RING.dwg"}};
    if (const KyDtDictionary* list = ReadLibraryList(GetSymbolLibraryDir() + "LibGroup.dmls"))
        AddSymbols(*list, {}, drawings);
    const CFCUManager fanCoils;
    for (const CFCUEquipment& model : fanCoils.Models())
        drawings.emplace(model.block, NT::GetFCUDwgFile(model.block));
    return drawings;
}

}  // namespace

CStringArray PlainBlockNames() {
    CStringArray names;
    for (const auto& [name, drawing] : Drawings())
        names.push_back(name);
    return names;
}

AcDbObjectId DefinePlainBlock(const CString& name) {
    const DrawingsByName drawings = Drawings();
    AcDbObjectId block;
    // The block gets the name as the map spells it, not as the caller typed it, because the lookup
    // ignores case.
    if (const auto found = drawings.find(name); found != drawings.end())
        DefineBlockFromDrawing(found->second, found->first, block);
    return block;
}

CStringArray SchemeLayerIds() {
    CStringArray ids;
    // Layers lie at the third level of the scheme, below systems and groups.
    for (const auto& system : CNTManagerLayer::GetInstance()->Children()) {
        for (const auto& group : system->Children()) {
            for (const auto& layer : group->Children())
                ids.push_back(layer->GetKntLayer());
        }
    }
    return ids;
}

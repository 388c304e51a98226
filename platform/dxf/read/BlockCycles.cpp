/*
 * Walks the graph of blocks and the blocks their entities use, and lists each entity whose block
 * is still being walked. Nothing is erased here; the caller does that.
 */
#include "platform/dxf/read/BlockCycles.h"

#include "platform/drawing/Entities.h"

namespace dxf {
namespace {

AcDbObjectId BlockUsedBy(AcDbObjectId entity) {
    if (const auto* reference = Peek<AcDbBlockReference>(entity))
        return reference->blockTableRecord();
    const auto* proxy = Peek<AcDbProxyEntity>(entity);
    return proxy ? proxy->block() : AcDbObjectId();
}

}  // namespace

// Depth first, on a stack of its own: a file may nest blocks as deeply as it likes.
AcDbObjectIdArray ReferencesThatCloseCycles(const AcDbDatabase& database) {
    struct Visit {
        AcDbObjectId block;
        AcDbObjectIdArray entitiesLeft;
    };
    std::vector<Visit> stack;
    // Absent means not yet entered, true on the stack, false finished. Each block is thus entered
    // once, however many references it has.
    std::unordered_map<AcDbObjectId, bool> isOnStack;
    const auto enter = [&](AcDbObjectId block) {
        if (isOnStack.emplace(block, true).second)
            stack.push_back({block, Peek<AcDbBlockTableRecord>(block)->entityIds()});
    };

    AcDbObjectIdArray closing;
    for (const AcDbObjectId root : database.blockTable().ids()) {
        for (enter(root); !stack.empty();) {
            Visit& visit = stack.back();
            if (visit.entitiesLeft.empty()) {
                isOnStack[visit.block] = false;
                stack.pop_back();
                continue;
            }
            const AcDbObjectId entity = visit.entitiesLeft.back();
            visit.entitiesLeft.pop_back();
            const AcDbObjectId block = BlockUsedBy(entity);
            // Only a block on the stack closes a cycle. If A uses B and B uses A, a walk from A
            // lists the reference inside B; two references from A to a finished B are both kept.
            if (const auto seen = isOnStack.find(block); seen != isOnStack.end() && seen->second)
                closing.push_back(entity);
            else if (block)
                enter(block);
        }
    }
    return closing;
}

}  // namespace dxf

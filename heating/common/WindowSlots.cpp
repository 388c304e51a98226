/*
 * Finds the windows in a selection, both openings and blocks on one layer, and works out where
 * equipment can stand in front of them. FindWindows gives sorted slots with raw angles and no
 * inward direction; a slot is complete only after FaceTowards. AskWindowSlots looks for windows
 * first, so that it asks for the inner point only when there is one.
 */
#include "heating/common/WindowSlots.h"

#include "platform/drawing/Entities.h"
#include "platform/editor/Editor.h"
#include "platform/hvac/building/KyDbOpening.h"

namespace {

constexpr char kWindowLayer[] = "MC";
// Windows stand in one row when their y lies in the same band.
constexpr double kOpeningBand = 100;
constexpr double kBlockBand = 300;

// Kinds without a bit give 0, which no mask matches, so they are passed over.
int BitOf(OpeningKind kind) {
    switch (kind) {
        case OpeningKind::Window: return kPlainWindows;
        case OpeningKind::DoorAndWindow: return kDoorWindows;
        case OpeningKind::ArcWindow: return kArcWindows;
        case OpeningKind::BayWindow: return kBayWindows;
        default: return 0;
    }
}

// Extents lie along the drawing's axes, so a block 1500 by 200 that is turned by 90 degrees would
// measure 1500 deep. A clone is turned back to 0 for the measuring, and the drawing stays
// untouched.
double DepthOf(const AcDbBlockReference& block) {
    const auto unturned = block.clone();
    unturned->setRotation(0);
    return unturned->getGeomExtents().size().y;
}

// Ranks by band of y, then by falling x. With a band of 100, y = 250 and y = 290 share row 2,
// while y = 310 is in row 3; within a row x = 5000 comes before x = 3000. Slots of equal rank keep
// the order in which they are found.
void InsertInOrder(std::vector<WindowSlot>& windows, const WindowSlot& slot, double band) {
    const auto rank = [band](const WindowSlot& s) { return std::pair(std::trunc(s.position.y / band), -s.position.x); };
    windows.insert(std::ranges::find_if(windows, [&](const WindowSlot& other) { return rank(slot) < rank(other); }),
                   slot);
}

std::vector<WindowSlot> FindWindows(const AcDbObjectIdArray& ids, int windowKinds) {
    std::vector<WindowSlot> windows;
    for (const AcDbObjectId id : ids) {
        if (const auto opening = OpenForRead<KyDbOpening>(id); opening && (BitOf(opening->GetKind()) & windowKinds))
            InsertInOrder(windows, {opening->GetPosition(), opening->GetRotation(), opening->GetWallWidth()},
                          kOpeningBand);
    }
    for (const AcDbObjectId id : ids) {
        if (const auto block = OpenForRead<AcDbBlockReference>(id); block && block->layer() == kWindowLayer)
            InsertInOrder(windows, {block->position(), block->rotation(), DepthOf(*block)}, kBlockBand);
    }
    return windows;
}

void FaceTowards(WindowSlot& slot, const AcGePoint3d& inside) {
    slot.angle = GetStdAngle(slot.angle);
    // Turns an angle that points left by half a turn: 135 degrees becomes 315, and 270 becomes 90.
    // Exactly 90 stays, so an upright window has one angle whichever way it was drawn.
    if (slot.angle > kHalfPi + g_fZero && slot.angle <= 3 * kHalfPi + g_fZero)
        slot.angle = GetStdAngle(slot.angle + kPi);
    const AcGeVector3d left = AcGeVector3d::FromAngle(slot.angle).perpVector();
    // A point on the window's own line belongs to neither side and gives the right one.
    slot.inward = left.dotProduct(inside - slot.position) > g_distZero ? left : -left;
}

}  // namespace

// The filter lets every block through, whatever its layer; FindWindows sorts them out.
SelectStatus SelectWindows(const CString& keywords, CString& keyword, AcDbObjectIdArray& ids) {
    return OrvoSelect::GetInstance()->SelectEntity("\n指定窗或 [任意(E)/沿墙(Q)]", keywords, keyword, ids,
                                                   {{AcDb::kDxfStart, "PELK_OPENING,INSERT"}});
}

std::vector<WindowSlot> AskWindowSlots(const AcDbObjectIdArray& ids, int windowKinds) {
    std::vector<WindowSlot> windows = FindWindows(ids, windowKinds);
    if (windows.empty()) {
        acutPrintf("\n没有选择可处理的窗!请检查选择的窗类型!");
        return {};
    }
    AcGePoint3d inside;
    if (OrvoSelect::GetInstance()->SelectPoint("\n选择窗内侧点", inside) != SelectStatus::Normal)
        return {};
    for (WindowSlot& slot : windows)
        FaceTowards(slot, inside);
    return windows;
}

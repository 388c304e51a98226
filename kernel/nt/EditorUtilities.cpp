#include "kernel/nt/EditorUtilities.h"

#include <map>

#include "kernel/nt/EntityUtilities.h"
#include "platform/base/DefaultValues.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/Editor.h"

namespace {

constexpr char kSnapVariable[] = "OSMODE";
constexpr int kSnapModes = kSnapsOff - 1;

// For each set of bits that was added: which modes that switched on, and kSnapsOff when snaps were off.
std::map<int, int> g_snapChanges;

void StartFlicker(const AcDbObjectIdArray& ids) {
    KyPtEndFlicterEnt();
    KyPtFlicterEnt(ids);
}

void DrawMark(const AcGePoint3d& from, const AcGePoint3d& to, int colorIndex) {
    acedGrDraw(WcsToUcs(from), WcsToUcs(to), colorIndex, true);
}

}  // namespace

Acad::ErrorStatus NT::Highlight(AcDbObjectId id) {
    const auto entity = OpenForRead<AcDbEntity>(id);
    if (entity)
        acedRedraw(id, RedrawMode::Highlight);
    return entity.status();
}

int NT::EntityRedraw(AcDbObjectId id, RedrawMode mode) {
    return EntityRedraw(AcDbObjectIdArray{id}, mode);
}

int NT::EntityRedraw(const AcDbObjectIdArray& ids, RedrawMode mode) {
    for (const AcDbObjectId id : ids)
        acedRedraw(id, mode);
    return ids.empty() ? RTERROR : RTNORM;
}

void NT::FlushGraphics() {
    acedUpdateDisplay();
}

void NT::FlickerEntity(AcDbObjectId id) {
    FlickerEntity(AcDbObjectIdArray{id});
}

void NT::FlickerEntity(const AcDbObjectIdArray& ids) {
    if (bool enabled = false; HVAC::GetDefaultValue("ORVO\\Common\\FickerStatus", enabled) && enabled)
        StartFlicker(ids);
}

Acad::ErrorStatus NT::FlickerEntity(AcDbHandle handle) {
    const AcDbObjectId id = WorkingDatabase().getAcDbObjectId(handle);
    if (!id) {
        UnFlickerEntity();
        return Acad::eKeyNotFound;
    }
    StartFlicker({id});
    return Acad::eOk;
}

void NT::UnFlickerEntity() {
    KyPtEndFlicterEnt();
}

bool NT::DragGenEntity(AcDbObjectId id, const AcGePoint3d& base, bool eraseOnCancel) {
    return DragGenEntity(AcDbObjectIdArray{id}, base, eraseOnCancel);
}

bool NT::DragGenEntity(const AcDbObjectIdArray& ids, const AcGePoint3d& base, bool eraseOnCancel) {
    if (ids.empty())
        return false;
    const auto moveTo = [&](const AcGePoint3d& cursor) { return AcGeMatrix3d::translation(UcsToWcs(cursor) - base); };
    AcGePoint3d picked;
    EntityRedraw(ids, RedrawMode::Hide);
    const int status = acedDragGen(ids, "\n请选插入点:", moveTo, picked);
    EntityRedraw(ids, RedrawMode::Show);
    if (status != RTNORM) {
        if (eraseOnCancel)
            Erase(ids);
        return false;
    }
    AcDbObjectIdSet moved;
    for (const AcDbObjectId id : ids) {
        if (const auto entity = OpenForWrite<AcDbEntity>(id); entity && moved.insert(id).second)
            entity->transformBy(moveTo(picked));
    }
    acutPrintf("\n");
    return true;
}

Acad::ErrorStatus NT::SendMessageToAcad(const CString& text, bool echo) {
    KySendCmdString(text, echo);
    return Acad::eOk;
}

AcGePoint3d NT::GetCursorPosToAcGePoint() {
    return acedGrRead();
}

void NT::CloseCmdEchoPromt() {
    KyPtSetVar("CMDECHO", 0);
}

void NT::OpenCmdEchoPromt() {
    KyPtSetVar("CMDECHO", 1);
}

void NT::UndoCommand(UndoStep step) {
    constexpr const char* kOptions[] = {"BACK", "MARK", "BE", "E"};
    if (const auto index = static_cast<size_t>(step); index < std::size(kOptions))
        acedCommandS("UNDO", {CString(kOptions[index])});
}

bool NT::AddOSMODE(int bits) {
    const int before = KyPtGetVar(kSnapVariable);
    const int after = (before | bits) & kSnapModes;
    g_snapChanges[bits] |= before ^ after;
    KyPtSetVar(kSnapVariable, after);
    return true;
}

bool NT::RestoreOSMODE(int bits) {
    const auto change = g_snapChanges.extract(bits);
    if (change)
        KyPtSetVar(kSnapVariable, (KyPtGetVar(kSnapVariable) & ~change.mapped()) | (change.mapped() & kSnapsOff));
    return !change.empty();
}

void NT::DisplayPoint(const AcGePoint3d& point, double halfSize, int colorIndex) {
    for (const AcGeVector3d& arm : {AcGeVector3d(halfSize, -halfSize), AcGeVector3d(halfSize, halfSize)})
        DrawMark(point - arm, point + arm, colorIndex);
}

void NT::DisplayLine(const AcGePoint3d& from, const AcGePoint3d& to, int colorIndex, bool arrow) {
    constexpr double kArrowOffset = 220, kArrowLength = 600, kBarbLength = 300, kBarbAngle = ToRadians(330);
    DrawMark(from, to, colorIndex);
    if (!arrow)
        return;
    const AcGeVector3d direction = (to - from).normal();
    const AcGePoint3d tail = Lerp(from, to, 2.0 / 3) + direction.perpVector() * kArrowOffset;
    const AcGePoint3d tip = tail + direction * kArrowLength;
    DrawMark(tail, tip, colorIndex);
    DrawMark(tip - direction.rotatedBy(kBarbAngle) * kBarbLength, tip, colorIndex);
}

void NT::TestPoint(const AcGePoint3d& point) {
    AcGePoint3d ignored;
    acedGetPoint(WcsToUcs(point), "", ignored);
}

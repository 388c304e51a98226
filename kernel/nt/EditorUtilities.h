#pragma once

#include "platform/base/Export.h"
#include "platform/drawing/ErrorStatus.h"
#include "platform/editor/Display.h"

enum class UndoStep { Back = 0, Mark = 1, Begin = 2, End = 3 };

// Everyday work with the editor: display, drags, object snaps and undo marks. Points are in world coordinates.
namespace NT {

TALMIRO_EXPORT Acad::ErrorStatus Highlight(AcDbObjectId id);
// RTNORM, or RTERROR for no entities.
TALMIRO_EXPORT int EntityRedraw(AcDbObjectId id, RedrawMode mode);
TALMIRO_EXPORT int EntityRedraw(const AcDbObjectIdArray& ids, RedrawMode mode);
TALMIRO_EXPORT void FlushGraphics();

// Lets entities blink in place of those that do, if the user has switched that on. The handle form always does.
TALMIRO_EXPORT void FlickerEntity(AcDbObjectId id);
TALMIRO_EXPORT void FlickerEntity(const AcDbObjectIdArray& ids);
TALMIRO_EXPORT Acad::ErrorStatus FlickerEntity(AcDbHandle handle);
TALMIRO_EXPORT void UnFlickerEntity();

// Drags the entities from the base point and moves them to the point picked. False when none was picked.
TALMIRO_EXPORT bool DragGenEntity(AcDbObjectId id, const AcGePoint3d& base, bool eraseOnCancel);
TALMIRO_EXPORT bool DragGenEntity(const AcDbObjectIdArray& ids, const AcGePoint3d& base, bool eraseOnCancel);

// Queues text for the command line as if it were typed, except that it is no hot key.
TALMIRO_EXPORT Acad::ErrorStatus SendMessageToAcad(const CString& text, bool echo = false);
TALMIRO_EXPORT AcGePoint3d GetCursorPosToAcGePoint();  // in the UCS
TALMIRO_EXPORT void CloseCmdEchoPromt();
TALMIRO_EXPORT void OpenCmdEchoPromt();
TALMIRO_EXPORT void UndoCommand(UndoStep step);

// Switches snap modes on for a while. Restoring with the same bits switches off only what was switched on, and is
// false without such an addition. See TemporarySnaps.
TALMIRO_EXPORT bool AddOSMODE(int bits);
TALMIRO_EXPORT bool RestoreOSMODE(int bits);

// Aids for debugging: temporary marks, and a pause that shows a point.
TALMIRO_EXPORT void DisplayPoint(const AcGePoint3d& point, double halfSize, int colorIndex);
TALMIRO_EXPORT void DisplayLine(const AcGePoint3d& from, const AcGePoint3d& to, int colorIndex, bool arrow);
TALMIRO_EXPORT void TestPoint(const AcGePoint3d& point);

}  // namespace NT

// Adds snap modes (SnapPoint::Kind) for the length of a scope.
class [[nodiscard]] TemporarySnaps {
public:
    explicit TemporarySnaps(int bits) : m_bits(bits) { NT::AddOSMODE(bits); }
    TemporarySnaps(const TemporarySnaps&) = delete;
    TemporarySnaps& operator=(const TemporarySnaps&) = delete;
    ~TemporarySnaps() { NT::RestoreOSMODE(m_bits); }

private:
    int m_bits;
};

// Makes the changes of a scope one undo step.
class [[nodiscard]] ScopedUndoGroup {
public:
    ScopedUndoGroup() { NT::UndoCommand(UndoStep::Begin); }
    ScopedUndoGroup(const ScopedUndoGroup&) = delete;
    ScopedUndoGroup& operator=(const ScopedUndoGroup&) = delete;
    ~ScopedUndoGroup() { NT::UndoCommand(UndoStep::End); }
};

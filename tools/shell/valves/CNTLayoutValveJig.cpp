/*
 * Runs a loop of drags; each places a valve, answers a key or the angle button, or ends the
 * command. During a drag sampler reads the cursor or an angle, and Update sets the valve's symbol,
 * position, rotation and scale from the panel and the flip flags. What must outlast a cursor move
 * therefore goes into the panel, the flags or m_followed, not only into the valve. The valve stays
 * outside the drawing until PlaceValve hands it over and starts a fresh one.
 */
#include "tools/shell/valves/CNTLayoutValveJig.h"

#include "kernel/nt/NT.h"
#include "platform/editor/Editor.h"
#include "tools/res/KeyedDrag.h"
#include "tools/shell/valves/SymbolLibrary.h"
#include "tools/shell/valves/ValvePlacement.h"

namespace {

// One file must give one name, since a block that has the name is reused. Hence the upper case,
// and the library folder is cut off: its SysLib\00000018.dwg becomes
// ORVO2D_VALVE_SYSLIB_00000018.DWG.
CString ValveBlockName(const CString& path) {
    CString name = path.Upper();
    name.Replace(NT::GetNtDwgLibDir().Upper(), "");
    for (const char* notAllowed : {"\\", "/", ":"})
        name.Replace(notAllowed, "_");
    return "ORVO2D_VALVE_" + name;
}

}  // namespace

void CNTLayoutValveJig::Go() {
    // A valve joins only a pipe that runs exactly through it, which no click would hit by itself.
    const KyPushSysVar snaps("OSMODE", KyPtGetVar("OSMODE") | SnapPoint::kNearest);
    m_panel.Create();
    while (DragOnce()) {
    }
}

bool CNTLayoutValveJig::DragOnce() {
    const CString prompt = m_followed ? "\n点取位置或 [旋转90°(A)/转角(R)/上下翻转(S)/左右翻转(Z)/取消沿线(F)]:"
                                      : "\n点取位置或 [旋转90°(A)/转角(R)/上下翻转(S)/左右翻转(Z)/沿线(F)]:";
    const auto [status, key] = DragWithKeys(*this, prompt, "D A R S Z F", "ARSZF");
    if (key == "F")
        return ToggleAlongLine();
    if (key == "D")
        return true;
    if (!key.IsEmpty()) {
        // The panel may have changed since the cursor last moved.
        Update();
        const bool goesOn = Adjust(key);
        // Update takes the rotation from the panel at the next move, so a turn lasts only if it is
        // written back: from 30° in the panel, A makes 120°, and the panel then has 120° too.
        if (goesOn && (key == "A" || key == "R"))
            m_panel.SetAngle(GetStdAngle(WcsToUcs(m_valve->rotation())));
        return goesOn;
    }
    if (status == kNormal)
        PlaceValve();
    return status == kNull ? m_panel.PickAngleIfRequested() : status != kCancel;
}

bool CNTLayoutValveJig::AskRotation() {
    const double former = m_valve->rotation();
    const CString prompt = "\n指定旋转角度<" + NT::ftoa(ToDegrees(WcsToUcs(former))) + "°>:";
    // While this has a value, sampler asks for an angle and Update turns the valve on the spot, so
    // it must be reset before the valve can follow the cursor again.
    m_draggedAngle = WcsToUcs(former);
    DragStatus status;
    do
        status = DragWithKeys(*this, prompt).status;
    while (status == kNull && m_panel.PickAngleIfRequested());
    m_draggedAngle.reset();
    // A true Enter accepts the angle shown in the prompt and reports true; Esc restores the same
    // angle but reports false.
    if (status != kNormal)
        m_valve->setRotation(former);
    return status != kCancel;
}

bool CNTLayoutValveJig::ToggleAlongLine() {
    if (std::exchange(m_followed, std::nullopt))
        return true;
    const ResBufList filter = {{AcDb::kDxfStart, "ARC,LINE,LWPOLYLINE,CIRCLE"}};
    for (AcDbObjectIdArray ids;
         OrvoSelect::GetInstance()->SelectEntity("\n选择所沿线", ids, filter) == SelectStatus::Normal;) {
        if (const auto curve = OpenForRead<AcDbCurve>(ids.front())) {
            m_followed = curve->path();
            return true;
        }
        acutPrintf("\n未选择正确实体!请重新选择");
    }
    return false;
}

bool CNTLayoutValveJig::Adjust(const CString& key) {
    if (key == "A")
        m_valve->setRotation(GetStdAngle(m_valve->rotation() + kHalfPi));
    else if (key == "S")
        m_flippedUpDown = !m_flippedUpDown;
    else if (key == "Z")
        m_flippedLeftRight = !m_flippedLeftRight;
    else
        return key == "R" && AskRotation();
    return true;
}

void CNTLayoutValveJig::PlaceValve() {
    if (!m_valve->blockTableRecord())
        return acutPrintf("\n无法读取图块文件 %s,未布置阀门!", m_shownPath);
    const AcDbObjectIdArray pipes = PipesThrough(m_valve->position());
    if (!pipes.empty() && m_panel.Settings().alignsToPipe)
        AlignToPipe(pipes.front());
    // The placed reference is given away, and its successor has no block yet. Emptying m_shownPath
    // makes ShowChosenSymbol set one at the next move although the choice is the same.
    PlaceOnPipes(std::exchange(m_valve, std::make_unique<AcDbBlockReference>()), pipes, m_panel.Settings());
    m_shownPath.Empty();
}

void CNTLayoutValveJig::AlignToPipe(AcDbObjectId pipe) {
    m_valve->setRotation(AngleAlong(*OpenForRead<AcDbCurve>(pipe), m_valve->position()));
    // From here Update leaves position and rotation alone; otherwise the panel's angle would
    // replace the one taken from the pipe.
    m_confirming = true;
    const CString prompt = "\n确认布置或 [旋转90°(A)/转角(R)/上下翻转(S)/左右翻转(Z)]";
    while (Adjust(DragWithKeys(*this, prompt, "D A R S Z", "ARSZ").key)) {
    }
    // The last key's flip, and the panel's last changes.
    Update();
    m_confirming = false;
}

// A file that cannot be read leaves the former symbol, and is not tried again.
void CNTLayoutValveJig::ShowChosenSymbol() {
    const CString& path = m_panel.Settings().chosen.path;
    if (std::exchange(m_shownPath, path) == path)
        return;
    if (AcDbObjectId block; NT::InsertBlockFromDWGPath(path, ValveBlockName(path), block) == Acad::eOk)
        m_valve->setBlockTableRecord(block);
}

AcEdJig::DragStatus CNTLayoutValveJig::sampler() {
    return m_draggedAngle ? acquireAngle(*m_draggedAngle, m_valve->position()) : acquirePoint(m_cursor);
}

bool CNTLayoutValveJig::Update() {
    ShowChosenSymbol();
    if (m_draggedAngle) {
        m_valve->setRotation(UcsToWcs(*m_draggedAngle));
    } else if (!m_confirming) {
        m_valve->setPosition(m_followed ? m_followed->ClosestPoint(m_cursor) : m_cursor);
        m_valve->setRotation(UcsToWcs(ToRadians(m_panel.Settings().angle)));
    }
    const double scale = m_panel.Settings().DrawnScale();
    // A negative factor mirrors the symbol about its insertion point: at a scale of 100, a
    // left-right flip gives (-100, 100, 1).
    m_valve->setScaleFactors({m_flippedLeftRight ? -scale : scale, m_flippedUpDown ? -scale : scale, 1});
    return true;
}

/*
 * Runs the placing of manifolds: a loop takes the layout mode from the panel, drags a preview and
 * adds it to the drawing once the user confirms. Each drag sets a stage, which tells sampler
 * whether to read a point or an angle and Update how to move the preview before rebuilding it from
 * the panel's record. Keywords go to OnKey, which changes the mode or turns or flips the preview.
 * The angle and the two manual flips outlive a placement, while the automatic flip starts over.
 */
#include "heating/floor/manifold/OrvoFhManifoldJig.h"

#include "heating/floor/manifold/ManifoldParts.h"
#include "heating/floor/manifold/OrvoFhFjsqManager.h"
#include "kernel/nt/EditorUtilities.h"
#include "platform/base/DefaultValues.h"
#include "platform/editor/ArxDbg.h"
#include "platform/editor/Editor.h"
#include "platform/hvac/network/KyReactors.h"

namespace {

constexpr char kAngleKey[] = "HVAC\\DBCN\\FJSQ\\ANGLE";

// Along an axis, an unflipped manifold turns its outlets down or to the left. This is then the other side; an oblique
// wall has none.
std::optional<AcGeVector3d> FlippedSideOf(const AcGeVector3d& wallDirection) {
    // Parallel includes the opposite direction, so a wall gives the same side whichever way it was
    // drawn.
    if (wallDirection.isParallelTo(AcGeVector3d::kXAxis))
        return AcGeVector3d::kYAxis;
    if (wallDirection.isParallelTo(AcGeVector3d::kYAxis))
        return AcGeVector3d::kXAxis;
    return std::nullopt;
}

}  // namespace

void OrvoFhManifoldJig::RunManifoldLayout() {
    m_panel.Create();
    NT::AddOSMODE(kLayoutSnaps);
    HVAC::GetDefaultValue(kAngleKey, m_angle);
    ResetPreview();

    while (!m_panel.WasClosed()) {
        m_panel.EnableLayoutModes(true);
        // The last step may have left the preview flipped to suit a wall. The next one starts from
        // the manual flips alone.
        SetAutoFlip(false);
        const ManifoldLayoutMode mode = Data().mode;
        const SelectStatus status = mode == ManifoldLayoutMode::Anywhere    ? LayoutAnywhere()
                                    : mode == ManifoldLayoutMode::InWindows ? LayoutInWindows()
                                                                            : LayoutAlongWall();
        if (status == SelectStatus::Cancel && mode == Data().mode)
            break;
    }
}

SelectStatus OrvoFhManifoldJig::LayoutAnywhere() {
    // E is accepted but changes nothing, as this is already its mode. An answer with neither a
    // point nor a key counts as a cancel.
    const auto [status, key] = Drag(
        Stage::Position, "\n指定位置或 [窗中(C)/沿墙(Q)/旋转90°(Z)/旋转(S)/左右翻(F)/上下翻(R)]:", "C Q Z S F R E");
    if (status == kNormal)
        Place();
    else if (key.IsEmpty())
        return SelectStatus::Cancel;
    else if (key != "E")
        OnKey(key);
    return SelectStatus::Normal;
}

SelectStatus OrvoFhManifoldJig::LayoutInWindows() {
    CString keyword;
    AcDbObjectIdArray ids;
    if (const SelectStatus status = SelectWindows("E Q", keyword, ids); status != SelectStatus::Normal) {
        // The keyword may be empty here, which OnKey ignores.
        OnKey(keyword);
        return status;
    }
    m_panel.EnableLayoutModes(false);
    const std::vector<WindowSlot> windows = AskWindowSlots(ids, Data().windowKinds);
    if (windows.empty())
        return SelectStatus::None;
    m_window = windows.front();
    AlignWith(AcGeVector3d::FromAngle(windows.back().angle));

    const CString prompt = "\n确认分集水器布置或 [左右翻(F)/上下翻(R)/旋转90°(Z)]<确认>:";
    Answer answer;
    // Keys turn or flip the preview and the drag starts again. The first answer without a key ends
    // the loop, as a confirmation or a cancel.
    while (!(answer = Drag(Stage::Windows, prompt, "F R Z", "FRZ")).key.IsEmpty())
        OnKey(answer.key);
    if (answer.status == kCancel)
        return SelectStatus::None;
    Update();  // Enter brings no sample, and the panel may have changed since the last
    std::vector<AcGeVector3d> offsets;
    // The preview stands at the first window, so each offset is measured from there and the first
    // is zero. FollowWindow turns only a copy of m_window, which leaves its side here as it was
    // chosen.
    for (const WindowSlot& window : windows)
        offsets.push_back((window.InFront(Data().spaceToWall) - m_window.InFront(Data().spaceToWall)).inPlan());
    Place(offsets);
    return SelectStatus::Normal;
}

SelectStatus OrvoFhManifoldJig::LayoutAlongWall() {
    CString keyword;
    if (const SelectStatus status = SelectWallGuide(keyword, m_wall); status != SelectStatus::Normal) {
        OnKey(keyword);
        return status;
    }
    AlignWith(m_wall.Axis().end - m_wall.Axis().start);
    // The chosen wall serves for one manifold after another, until a key changes the mode or the
    // drag ends without a point or key.
    while (Data().mode == ManifoldLayoutMode::AlongWall) {
        const auto [status, key] = Drag(
            Stage::Wall, "\n请选择分集水器位置[左右翻(F)/上下翻(R)/旋转90°(Z)/任意布置(E)/窗中布置(C)]:", "C Z E F R");
        if (status == kNormal)
            Place();
        else if (key.IsEmpty())
            break;
        else
            OnKey(key);
    }
    // None instead of Cancel, so that the main loop goes on and asks for a wall again rather than
    // ending the command.
    return SelectStatus::None;
}

KeyedJig::Answer OrvoFhManifoldJig::Drag(Stage stage, const CString& prompt, const CString& keywords,
                                         const CString& hotKeys) {
    // Must be set before the drag starts, since sampler and Update choose by it.
    m_stage = stage;
    return DragWithKeys(prompt, keywords, hotKeys);
}

void OrvoFhManifoldJig::OnKey(const CString& key) {
    if (key == "E") {
        m_panel.SetLayoutMode(ManifoldLayoutMode::Anywhere);
    } else if (key == "C") {
        m_panel.SetLayoutMode(ManifoldLayoutMode::InWindows);
    } else if (key == "Q") {
        m_panel.SetLayoutMode(ManifoldLayoutMode::AlongWall);
    } else if (key == "Z") {
        // Adds to the preview's angle, which is in world coordinates, and not to m_angle, which is
        // in the UCS. SetAngle brings m_angle up to date before it is stored.
        SetAngle(m_preview.Manifold().GetAngle() + kHalfPi);
        HVAC::SetDefaultValue(kAngleKey, m_angle);
    } else if (key == "S") {
        DragRotation();
    } else if (key == "F") {
        // The flag is kept besides flipping the preview, so that ResetPreview can repeat the flip
        // on the next one.
        m_flippedLeftRight = !m_flippedLeftRight;
        m_preview.FlipFjsq(false, true);
    } else if (key == "R") {
        m_flippedUpDown = !m_flippedUpDown;
        m_preview.FlipFjsq(true, false);
    }
}

void OrvoFhManifoldJig::DragRotation() {
    m_panel.EnableLayoutModes(false);
    // The sampler writes straight into m_angle and Update turns the preview by it, so an abandoned
    // drag has to restore both, each in its own coordinate system.
    const double before = m_angle, shownBefore = m_preview.Manifold().GetAngle();
    const CString prompt = "\n指定旋转角度<" + ArxDbgUtils::doubleToStr(ToDegrees(m_angle), 2) + "°> :";
    if (Drag(Stage::Rotation, prompt, "").status != kNormal) {
        m_angle = before;
        m_preview.SetAngle(shownBefore);
    }
    HVAC::SetDefaultValue(kAngleKey, m_angle);
}

void OrvoFhManifoldJig::SetAngle(double worldAngle) {
    m_preview.SetAngle(worldAngle);
    m_angle = WcsToUcs(m_preview.Manifold().GetAngle());
}

void OrvoFhManifoldJig::AlignWith(const AcGeVector3d& wallDirection) {
    const auto side = FlippedSideOf(wallDirection);
    // A wall along X has the Y axis as its flipped side, so the angle is 90° + 90° = 180°; one
    // along Y gets 0° + 90° = 90°. An oblique wall at 30° gets 210°.
    SetAngle(side ? side->angle() + kHalfPi : wallDirection.angle() + kPi);
}

void OrvoFhManifoldJig::SetAutoFlip(bool flipped) {
    // FlipFjsq toggles, so it is told to flip only when the wanted state differs from the recorded
    // one. Repeated samples on the same side thus leave the preview alone.
    m_preview.FlipFjsq(std::exchange(m_autoFlipped, flipped) != flipped, false);
}

// At a window along an axis, the manifold goes to the cursor's side.
void OrvoFhManifoldJig::FollowWindow() {
    WindowSlot window = m_window;
    if (const auto side = FlippedSideOf(AcGeVector3d::FromAngle(window.angle))) {
        // For a window at y = 0 in a wall along X, a cursor at y = 500 gives a product of 500: the
        // manifold is flipped and goes to the +Y side. At y = -500 it goes to the -Y side,
        // unflipped. At an oblique wall the window keeps its own side.
        SetAutoFlip(side->dotProduct(m_cursor - window.position) > g_fZero);
        window.inward = m_autoFlipped ? *side : -*side;
    }
    m_preview.SetPosition(window.InFront(Data().spaceToWall));
}

void OrvoFhManifoldJig::FollowWall() {
    const auto [point, away] = m_wall.Follow(m_cursor, Data().spaceToWall);
    if (const auto side = FlippedSideOf(m_wall.Axis().end - m_wall.Axis().start))
        SetAutoFlip(side->IsSameDirection(away));
    m_preview.SetPosition(point);
}

void OrvoFhManifoldJig::Place(const std::vector<AcGeVector3d>& offsets) {
    for (const AcGeVector3d& offset : offsets)
        m_preview.AppendEntities(offset);
    // The label and the saved ports belong to the manifold just placed, so the preview is reset
    // last. With several windows, one label is added, at the previewed manifold.
    KyReactors::GetCurDocReactor()->Update();
    if (Data().autoLabel)
        AddManifoldModelLabel(m_preview.Manifold(), Data(), m_panel.ModelText());
    StoreManifoldPorts(Data());
    ResetPreview();
}

void OrvoFhManifoldJig::ResetPreview() {
    m_preview = {};
    m_preview.SetAngle(UcsToWcs(m_angle));
    m_preview.FlipFjsq(m_flippedUpDown, m_flippedLeftRight);
    // The fresh preview has no automatic flip, and SetAutoFlip compares against this flag.
    m_autoFlipped = false;
}

AcEdJig::DragStatus OrvoFhManifoldJig::sampler() {
    return m_stage == Stage::Rotation ? acquireAngle(m_angle, m_preview.Manifold().GetLocation())
                                      : acquirePoint(m_cursor);
}

bool OrvoFhManifoldJig::Update() {
    switch (m_stage) {
        case Stage::Position: m_preview.SetPosition(m_cursor); break;
        case Stage::Rotation: m_preview.SetAngle(UcsToWcs(m_angle)); break;
        case Stage::Windows: FollowWindow(); break;
        case Stage::Wall: FollowWall(); break;
    }
    // Rebuilt on each update, so that changes made in the panel during the drag show up too.
    m_preview.BuildFjsq(Data());
    return true;
}

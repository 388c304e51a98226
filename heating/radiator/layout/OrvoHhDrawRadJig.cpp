/*
 * Drives the interactive placing of radiators: RunRadiatorLayout repeats the method for the
 * panel's present mode until one reports Cancel. Each method fills m_preview with groups and calls
 * Drag, which records the stage that sampler and Update then act on. A confirmed answer goes to
 * PlaceGroups, which takes groups from the front of the preview into the drawing. The mode can
 * change at a prompt or on the panel, and the loop picks it up on its next turn.
 */
#include "heating/radiator/layout/OrvoHhDrawRadJig.h"

#include "companions/waterpipe/WaterPipe.h"
#include "kernel/nt/EditorUtilities.h"
#include "platform/base/DefaultValues.h"
#include "platform/editor/Editor.h"
#include "platform/hvac/network/KyReactors.h"

namespace {

void Reverse(OrvoGroupRadiator& group) {
    group.SetDirection(-group.GetDirection());
}

}  // namespace

void OrvoHhDrawRadJig::RunRadiatorLayout() {
    m_panel.Create();
    NT::AddOSMODE(kLayoutSnaps);
    HVAC::GetDefaultValue(AngleKey(), m_angle);
    // The default is kept relative to the user coordinate system, while m_angle is in world
    // coordinates. PlaceRadiatorFree converts back before storing it.
    m_angle = UcsToWcs(m_angle);

    for (SelectStatus status = SelectStatus::None; status != SelectStatus::Cancel;) {
        // Confirming windows may have left both of these switched, so each turn starts from the
        // normal state.
        m_preview.m_firstOnly = false;
        m_panel.EnableLayoutModes(true);
        switch (m_panel.Data().mode) {
            case RadiatorLayoutMode::Free: status = PlaceRadiatorFree(); break;
            case RadiatorLayoutMode::UnderWindows: status = PlaceRadiatorsUnderWindows(); break;
            case RadiatorLayoutMode::AlongWall: status = PlaceRadiatorsAlongWall(); break;
        }
    }
}

SelectStatus OrvoHhDrawRadJig::PlaceRadiatorFree() {
    // The group survives turns that only rotate it or answer a keyword, so its direction is not
    // lost.
    if (m_preview.m_groups.empty())
        m_preview.AddGroup(m_cursor, AcGeVector3d::FromAngle(m_angle));
    const auto [status, key] =
        Drag(Stage::Position, "\n指定散热器位置或 [窗中(C)/沿墙(Q)/旋转90°(Z)/旋转(S)]:", "C Q S Z I", "CQSZ");
    if (key == "S") {
        DragRotation();
    } else if (key == "Z") {
        FirstGroup().SetDirection(FirstGroup().GetDirection().perpVector());
    } else if (!key.IsEmpty()) {
        return OnCommonKeyword(key);
    } else if (status == kNormal) {
        // Read before PlaceGroups, which removes this group from the preview. The angle then
        // serves the next radiator and becomes the new default.
        m_angle = FirstGroup().GetDirection().angle();
        HVAC::SetDefaultValue(AngleKey(), WcsToUcs(m_angle));
        PlaceGroups(1);
    } else if (status == kCancel || m_panel.Data().mode == RadiatorLayoutMode::Free) {
        // An answer that is neither a point nor a keyword also ends the command, unless the panel
        // has meanwhile left Free. In that case the loop goes on with the new mode.
        return SelectStatus::Cancel;
    }
    return SelectStatus::None;
}

void OrvoHhDrawRadJig::DragRotation() {
    m_panel.EnableLayoutModes(false);
    const CString prompt = "\n指定旋转角度<" + NT::ftoa(ToDegrees(WcsToUcs(m_angle))) + "°>:";
    Answer answer;
    // A room pick does not end the rotation; the prompt returns until an answer comes without a
    // keyword.
    while (!(answer = Drag(Stage::Rotation, prompt, "I")).key.IsEmpty())
        m_panel.PickRoomData();
    if (answer.status == kNormal)
        m_angle = FirstGroup().GetDirection().angle();
    else
        FirstGroup().SetDirection(AcGeVector3d::FromAngle(m_angle));
}

SelectStatus OrvoHhDrawRadJig::PlaceRadiatorsUnderWindows() {
    CString keyword;
    AcDbObjectIdArray ids;
    if (const SelectStatus status = SelectWindows("E Q I", keyword, ids); status != SelectStatus::Normal)
        return status == SelectStatus::Keyword ? OnCommonKeyword(keyword) : status;
    m_panel.EnableLayoutModes(false);
    m_windows = AskWindowSlots(ids, m_panel.Data().windowsType);
    if (m_windows.empty())
        return SelectStatus::None;
    // m_windows and the preview's groups run in parallel: group i belongs to window i, and Update
    // places it by that index.
    m_preview.m_groups.clear();
    for (const WindowSlot& window : m_windows)
        m_preview.AddGroup(window.position, AcGeVector3d::FromAngle(window.angle));
    ConfirmWindowRadiators();
    return SelectStatus::Normal;
}

// All groups together, or one by one.
void OrvoHhDrawRadJig::ConfirmWindowRadiators() {
    auto& groups = m_preview.m_groups;
    bool& oneByOne = m_preview.m_firstOnly;
    while (!groups.empty()) {
        const auto [status, key] = Drag(Stage::Windows,
                                        oneByOne ? "\n确认散热器布置或 [换向(R)/整体选择方向(S)]<确认>:"
                                                 : "\n确认散热器布置或 [换向(R)/逐个选择方向(S)]<确认>:",
                                        "S R I", "SR");
        // The number of groups that this answer concerns. With three windows taken one by one, R
        // turns only the first and Enter places it, and the loop asks about the other two.
        const size_t count = oneByOne ? 1 : groups.size();
        if (key == "S") {
            oneByOne = !oneByOne;
        } else if (key == "R") {
            std::for_each_n(groups.begin(), count, Reverse);
        } else if (!key.IsEmpty()) {
            m_panel.PickRoomData();
        } else if (status == kCancel) {
            groups.clear();
        } else {
            Update();  // Enter brings no sample, and the panel may have changed since the last
            PlaceGroups(count);
            // Drops the windows of the groups just placed, which keeps the two lists in step.
            m_windows.erase(m_windows.begin(), m_windows.begin() + count);
        }
    }
}

SelectStatus OrvoHhDrawRadJig::PlaceRadiatorsAlongWall() {
    CString keyword;
    if (const SelectStatus status = SelectWallGuide(keyword, m_wall); status != SelectStatus::Normal)
        return status == SelectStatus::Keyword ? OnCommonKeyword(keyword) : status;
    // Set once for each wall, so a reversal holds for the radiators that follow on it.
    m_reversedOnWall = false;
    while (m_panel.Data().mode == RadiatorLayoutMode::AlongWall) {
        // Placing empties the preview, so each further radiator needs a new group. Its position
        // and direction here are provisional, as Update takes them from the wall.
        if (m_preview.m_groups.empty())
            m_preview.AddGroup(m_cursor, AcGeVector3d::kXAxis);
        const auto [status, key] =
            Drag(Stage::Wall, "\n请选择散热器位置[换向(R)/任意布置(E)/窗中布置(C)]:", "R E C I", "R");
        if (key == "R")
            m_reversedOnWall = !m_reversedOnWall;
        else if (!key.IsEmpty())
            OnCommonKeyword(key);
        else if (status == kNormal)
            PlaceGroups(1);
        else
            break;
    }
    return SelectStatus::None;
}

SelectStatus OrvoHhDrawRadJig::OnCommonKeyword(const CString& key) {
    if (key == "E")
        m_panel.SetLayoutMode(RadiatorLayoutMode::Free);
    else if (key == "C")
        m_panel.SetLayoutMode(RadiatorLayoutMode::UnderWindows);
    else if (key == "Q")
        m_panel.SetLayoutMode(RadiatorLayoutMode::AlongWall);
    else if (key == "I")
        m_panel.PickRoomData();
    // Tells the caller's loop to go on, whichever keyword it was.
    return SelectStatus::Keyword;
}

OrvoHhDrawRadJig::Answer OrvoHhDrawRadJig::Drag(Stage stage, const CString& prompt, const CString& keywords,
                                                const CString& hotKeys) {
    // Must be set before the drag starts, because sampler and Update choose what to do by it.
    m_stage = stage;
    return DragWithKeys(prompt, keywords, hotKeys);
}

// Takes the first groups of the preview into the drawing. A building's risers are numbered and labelled.
void OrvoHhDrawRadJig::PlaceGroups(size_t count) {
    const bool numbered = m_system == SystemId::BuildingHeating;
    AcDbObjectIdArray risers;
    for (; count > 0; --count) {
        OrvoGroupRadiator& group = FirstGroup();
        // The preview gave its groups one common number, so each gets its own here as the panel
        // moves on: three groups that showed 5 become 5, 6 and 7 if those are free.
        group.SetRiserCode(m_panel.Data().code);
        group.AddToDatabase();
        // Collected before pop_front destroys the group.
        for (const FlowSide side : kFlowSides)
            std::ranges::copy(group.GetSide(side).risers, std::back_inserter(risers));
        m_preview.m_groups.pop_front();
        if (numbered)
            m_panel.NextRiserCode();
    }
    KyReactors::GetCurDocReactor()->Update();
    if (numbered && m_panel.Data().autoLabel && !risers.empty())
        HVAC::DO_RISERLABEL(risers, m_system);
}

AcEdJig::DragStatus OrvoHhDrawRadJig::sampler() {
    return m_stage == Stage::Rotation ? acquireAngle(m_dragAngle, FirstGroup().GetLocation()) : acquirePoint(m_cursor);
}

bool OrvoHhDrawRadJig::Update() {
    const RadiatorPanelData& data = m_panel.Data();
    switch (m_stage) {
        case Stage::Position: FirstGroup().SetLocation(m_cursor); break;
        case Stage::Rotation: FirstGroup().SetDirection(AcGeVector3d::FromAngle(UcsToWcs(m_dragAngle))); break;
        case Stage::Windows:
            // Worked out again on each update, since the distance to the wall may be changed on
            // the panel during the prompt.
            for (size_t i = 0; i < m_windows.size(); ++i)
                m_preview.m_groups[i].SetLocation(m_windows[i].InFront(data.spaceToWall));
            break;
        case Stage::Wall: {
            const auto [point, away] = m_wall.Follow(m_cursor, data.spaceToWall);
            FirstGroup().SetLocation(point);
            // The radiator runs along the wall, at a right angle to the direction away from it.
            // Negating that direction turns the radiator by 180°.
            FirstGroup().SetDirection((m_reversedOnWall ? -away : away).perpVector());
            break;
        }
    }
    // Comes last, because it sets the elevation on the location just given and draws the group
    // there.
    m_preview.ApplyPanelData(data);
    return true;
}

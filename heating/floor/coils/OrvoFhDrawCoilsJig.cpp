/*
 * Draws rectangular coils in a loop: pick a corner, drag the opposite one, drag the inlet, place
 * the coil. m_stage tells sampler and Update which drag is running, and both work on m_coil, the
 * coil being shown. The panel stays open for the whole command, and its settings are copied to the
 * coil at each update, so a change there shows during the drag.
 */
#include "heating/floor/coils/OrvoFhDrawCoilsJig.h"

#include "heating/res/KyUtPushResource.h"
#include "kernel/select/OrvoSelect.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/Editor.h"

namespace {

constexpr char kAngleKey[] = "C";

// The quarter turns counter-clockwise that make a side of the coil's frame its bottom side.
enum Side { kBottom, kRight, kTop, kLeft, kSideCount };

// The sectors lie between the diagonals. Both vectors are in the coil's frame.
Side SectorOf(const AcGeVector3d& fromCentre, const AcGeVector3d& diagonal) {
    // For a 4000 by 3000 rectangle the corner angle is about 36.9 degrees: the top runs from 36.9
    // to 143.1, the left to 216.9 and the bottom to 323.1. The right sector crosses angle 0, so it
    // is whatever remains. A cursor on a diagonal belongs to the sector that begins there,
    // counter-clockwise.
    const double angle = fromCentre.angle(), corner = diagonal.angle();
    const auto within = [&](double from, double to) { return angle >= from - g_distZero && angle < to - g_fZero; };
    if (within(corner, kPi - corner))
        return kTop;
    if (within(kPi - corner, kPi + corner))
        return kLeft;
    return within(kPi + corner, kTwoPi - corner) ? kBottom : kRight;
}

// The same sides, as they are named in a frame that is turned.
CoilSides Turned(CoilSides sides, int quarterTurns) {
    // One turn makes the right side the bottom, the top the right, the left the top and the bottom
    // the left. Four turns restore the original.
    for (int turn = 0; turn < quarterTurns; ++turn)
        sides = {.top = sides.left, .bottom = sides.right, .left = sides.bottom, .right = sides.top};
    return sides;
}

// The panel names the sides as they lie on the screen, so a coil along an axis takes them by its direction.
CoilSides NamedByDirection(CoilSides sides, double angle, CoilPattern pattern) {
    // At 90 degrees this is one turn, so the frame's top takes the record the panel calls left. At
    // 30 degrees the nearest count is 0, the angle is 30 degrees off it, and the records are
    // returned unchanged.
    const int quarterTurns = RoundToInt(angle / kHalfPi);
    if (std::abs(angle - quarterTurns * kHalfPi) > g_fZero)
        return sides;
    const CoilSides turned = Turned(sides, quarterTurns);
    // Only the pairs the pattern uses are renamed, because the panel offers no rows for the
    // others.
    if (UsesTopAndBottom(pattern))
        std::tie(sides.top, sides.bottom) = std::tie(turned.top, turned.bottom);
    if (UsesLeftAndRight(pattern))
        std::tie(sides.left, sides.right) = std::tie(turned.left, turned.right);
    return sides;
}

}  // namespace

void OrvoFhDrawCoilsJig::RunCoilLayout() {
    const KyUtPushResource resources;
    m_panel.emplace(m_presetSpacing).Create();
    // Starts along the x axis of the UCS. An angle chosen later stays in force for the following
    // coils.
    m_angle = UcsToWcs(0.0);
    while (OrvoSelect::GetInstance()->SelectPoint("\n选择第一个角点", m_firstCorner) == SelectStatus::Normal &&
           DragRectangle() && DragInlet())
        PlaceCoil();
    m_panel.reset();
}

bool OrvoFhDrawCoilsJig::DragRectangle() {
    m_stage = Stage::Corner;
    setDispPrompt("\n指定另一个角点或 [改变角度(C)]:");
    do {
        // PlaceCoil may have given the last coil away, and a new angle needs a coil with a new
        // direction, so each pass starts with a fresh one.
        m_coil = std::make_unique<KyDbHvacCoilPipe>();
        m_coil->SetCoilPipeType(CoilPipeType::Rectangle);
        m_coil->SetDirection(AcGeVector3d::FromAngle(m_angle));
        // The capture ends with the loop body, before AskAngle prompts in the loop condition.
        const HotKeyCapture capture(kAngleKey);
        const DragStatus status = drag();
        if (status != kKW1 && OrvoSelect::GetInstance()->GetPressKey() != kAngleKey)
            return status == kNormal;
    } while (AskAngle());
    return false;
}

bool OrvoFhDrawCoilsJig::AskAngle() {
    ArxDbgUiPrAngleDef prompt("请指定旋转角度", {}, WcsToUcs(m_firstCorner), WcsToUcs(m_angle));
    prompt.setAllowNone(true);
    const ArxDbgUiPrBase::Status status = prompt.go();
    if (status == ArxDbgUiPrBase::kOk)
        m_angle = UcsToWcs(prompt.value());
    // An empty answer keeps the present angle and resumes the drag; any other failure ends the
    // layout.
    return status == ArxDbgUiPrBase::kOk || status == ArxDbgUiPrBase::kNone;
}

bool OrvoFhDrawCoilsJig::DragInlet() {
    m_stage = Stage::InletBegins;
    setDispPrompt("\n请选择盘管入口:");
    return drag() == kNormal;
}

void OrvoFhDrawCoilsJig::PlaceCoil() {
    if (m_coil->IsValidArea())
        AddToCurrentSpace(std::move(m_coil));
    else
        acutPrintf("\n区域过小，无法生成地热盘管.");
}

AcEdJig::DragStatus OrvoFhDrawCoilsJig::sampler() {
    setUserInputControls(kAccept3dCoordinates | kNullResponseAccepted);
    setKeywordList(m_stage == Stage::Corner ? kAngleKey : "");
    const AcGePoint3d former = m_cursor;
    const DragStatus status = acquirePoint(m_cursor);
    // An unmoved cursor is reported as no change, which spares a needless update.
    return status == kNormal && m_cursor.isEqualTo(former) ? kNoChange : status;
}

bool OrvoFhDrawCoilsJig::Update() {
    // The cursor still stands on the corner, which says nothing of the inlet.
    if (m_stage == Stage::InletBegins) {
        m_stage = Stage::Inlet;
        return true;
    }
    m_panel->Data().WriteTo(*m_coil);
    // WriteTo does not cover this spacing, so it is set separately.
    m_coil->SetCoilsDist(m_panel->Data().spacing);
    HVAC::SetHvacEntLayer(*m_coil);
    if (m_stage == Stage::Corner)
        SpanRectangle();
    else
        TurnToInlet();
    return true;
}

void OrvoFhDrawCoilsJig::SpanRectangle() {
    const AcGeVector3d x = m_coil->GetDirection(), y = x.perpVector(), span = m_cursor - m_firstCorner;
    // The signs show which way the user dragged. From (0, 0) to (-3000, 2000) at angle 0, the
    // bottom left becomes (-3000, 0) and the top right (0, 2000).
    const double width = x.dotProduct(span), height = y.dotProduct(span);
    m_coil->SetBotLeftPoint(m_firstCorner + x * std::min(width, 0.0) + y * std::min(height, 0.0));
    m_coil->SetTopRightPoint(m_firstCorner + x * std::max(width, 0.0) + y * std::max(height, 0.0));
}

// The rectangle stays where it is; its frame turns until the side nearest to the cursor is the bottom.
void OrvoFhDrawCoilsJig::TurnToInlet() {
    const AcGeVector3d x = m_coil->GetDirection(), y = x.perpVector();
    const auto inFrame = [&](const AcGeVector3d& v) { return AcGeVector3d(x.dotProduct(v), y.dotProduct(v)); };
    const AcGePoint3d bottomLeft = m_coil->GetBotLeftPoint(), topRight = m_coil->GetTopRightPoint();
    const AcGeVector3d diagonal = inFrame(topRight - bottomLeft);
    const Side side = SectorOf(inFrame(m_cursor - MidPoint(bottomLeft, topRight)), diagonal);

    // Counter-clockwise from the bottom left, so corners[side] is where the new bottom side begins
    // and the corner two further on is opposite. With a 4000 by 3000 rectangle at the origin,
    // direction 0 and the cursor at (3900, 1500), side is kRight: the corners become (4000, 0) and
    // (0, 3000), the direction points up and the port distance is 1500.
    const AcGePoint3d corners[kSideCount] = {bottomLeft, bottomLeft + x * diagonal.x, topRight,
                                             bottomLeft + y * diagonal.y};
    const AcGeVector3d directions[kSideCount] = {x, y, -x, -y};
    m_coil->SetBotLeftPoint(corners[side]);
    m_coil->SetTopRightPoint(corners[(side + kTop) % kSideCount]);
    m_coil->SetDirection(directions[side]);
    m_coil->SetPortDist(directions[side].dotProduct(m_cursor - corners[side]));
    // Update has just written the panel's records, so they are turned afresh here. x is still the
    // direction before this turn; for a coil along an axis its quarter turns add to those of side.
    SetCoilSides(*m_coil, NamedByDirection(Turned(GetCoilSides(*m_coil), side), x.angle(), m_coil->GetRectCoilType()));
}

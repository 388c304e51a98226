/*
 * Draws holes in a loop, each shaped by dragging its outline. Go calls DrawCircleHole or
 * DrawRectHole, changes over when their status asks for it, and adds each ready hole to the
 * drawing. The jig callbacks work on m_hole; its type and m_draggedAngle tell them whether a
 * radius, an angle or a second point is being dragged. Shape and alignment are stored for the next
 * run, while the angle holds only within one run.
 */
#include "tools/shell/drafting/CHvacRevertHole.h"

#include "kernel/nt/NT.h"
#include "platform/editor/Editor.h"
#include "tools/res/KeyedDrag.h"

namespace {

constexpr char kSettingsGroup[] = "暖通/预留板孔";

bool GetDoubleValue(const CString& message, double& value) {
    ArxDbgUiPrDoubleDef prompt(message, "", ArxDbgUiPrDouble::kNoNegNoZero, value);
    if (prompt.go() == ArxDbgUiPrBase::kCancel)
        return false;
    value = prompt.value();
    return true;
}

// A side without length has no direction of its own, as when sizes are typed before the cursor has
// opened the rectangle.
AcGeVector3d DirectionOf(const AcGeVector3d& side, double angleWithoutLength) {
    return side.length() > g_fZero ? side.normal() : AcGeVector3d::FromAngle(angleWithoutLength);
}

}  // namespace

void CHvacRevertHole::Go() {
    NT::DefaultValues().GetFields(kSettingsGroup, Settings());
    // A new run starts with the first side along the X axis of the UCS.
    m_angle = UcsToWcs(0.0);
    for (SelectStatus status{}; status != SelectStatus::Cancel;) {
        status = m_rectangular ? DrawRectHole() : DrawCircleHole();
        if (status == SelectStatus::Normal)
            AddToCurrentSpace(std::move(m_hole));
        else if (status == SelectStatus::Keyword)
            m_rectangular = !m_rectangular;
    }
    NT::DefaultValues().SetFields(kSettingsGroup, Settings());
}

SelectStatus CHvacRevertHole::DrawCircleHole() {
    CString keyword;
    AcGePoint3d centre;
    const SelectStatus status =
        OrvoSelect::GetInstance()->SelectPoint("\n选择板孔中心或 [矩形板孔(R)]", "R", keyword, centre);
    if (status != SelectStatus::Normal)
        return status;
    // The circle has to exist before the drag, since entity() and update() work on it.
    m_hole = std::make_unique<AcDbCircle>(centre);
    const KeyedDrag drag = DragWithKeys(*this, "\n选择板孔半径或 [矩形板孔(R)]:", "R", "R");
    if (drag.key == "R")
        return SelectStatus::Keyword;
    return drag.status == kNormal ? SelectStatus::Normal : SelectStatus::Cancel;
}

SelectStatus CHvacRevertHole::DrawRectHole() {
    AcGePoint3d first;
    if (const SelectStatus status = AskFirstPoint(first); status != SelectStatus::Normal)
        return status;
    // All four corners start at the first point; update() spreads them.
    m_hole = std::make_unique<AcDbPolyline>(AcGePoint3dArray(4, first.inPlan()), true);
    for (;;) {
        const KeyedDrag drag = DragWithKeys(*this, "\n选择矩形第二点或 [圆形板孔(R)/转角(S)/尺寸(D)]:", "R S D", "RSD");
        if (drag.key == "R")
            return SelectStatus::Keyword;
        if (drag.key == "S" && RotateRectHole())
            continue;
        const bool isReady = drag.key == "D" ? SetRectHoleData() : drag.status == kNormal;
        return isReady ? SelectStatus::Normal : SelectStatus::Cancel;
    }
}

SelectStatus CHvacRevertHole::AskFirstPoint(AcGePoint3d& point) {
    // F swaps centre and corner and asks again; R goes back to the caller as Keyword.
    for (CString keyword;; m_fromCentre = !m_fromCentre) {
        const CString prompt = m_fromCentre ? "\n选择板孔中心或 [圆形板孔(R)/矩形第一点(F)]"
                                            : "\n选择矩形第一点或 [圆形板孔(R)/板孔中心(F)]";
        const SelectStatus status = OrvoSelect::GetInstance()->SelectPoint(prompt, "R F", keyword, point);
        if (status != SelectStatus::Keyword || keyword != "F")
            return status;
    }
}

bool CHvacRevertHole::RotateRectHole() {
    // Setting this puts sampler() and update() into angle mode; until it is reset, no second point
    // can be dragged.
    m_draggedAngle = WcsToUcs(m_angle);
    const DragStatus status =
        DragWithKeys(*this, "\n选择旋转角度<" + NT::ftoa(ToDegrees(*m_draggedAngle)) + ">:").status;
    if (status == kNormal)
        m_angle = UcsToWcs(*m_draggedAngle);
    m_draggedAngle.reset();
    // The drag has turned the rectangle itself, so it is set to the accepted angle or back to the
    // former one.
    RotateRectHoleToAngle(m_angle);
    return status != kCancel;
}

bool CHvacRevertHole::SetRectHoleData() {
    const AcGeVector3d along = Rectangle().getPointAt(1) - Rectangle().getPointAt(0);
    const AcGeVector3d across = Rectangle().getPointAt(2) - Rectangle().getPointAt(1);
    double length = along.length(), width = across.length();
    if (!GetDoubleValue("\n输入矩形长", length) || !GetDoubleValue("\n输入矩形宽", width))
        return false;
    const AcGeVector3d a = DirectionOf(along, m_angle) * length;
    const AcGeVector3d b = DirectionOf(across, m_angle + kHalfPi) * width;
    // The aligned point stays where it was: a centre at 0,0 with length 4 and width 2 at angle 0
    // gives a first corner of -2,-1.
    SetRectangle(m_fromCentre ? Pivot() - (a + b) / 2 : Pivot(), a, b);
    return RotateRectHole();
}

void CHvacRevertHole::RotateRectHoleToAngle(double angle) {
    // The angle is absolute, so only the difference is turned: from 30 to 45 degrees it is 15, and
    // a repeated call turns nothing.
    const double present = (Rectangle().getPointAt(1) - Rectangle().getPointAt(0)).angle();
    m_hole->transformBy(AcGeMatrix3d::rotation(angle - present, AcGeVector3d::kZAxis, Pivot()));
}

void CHvacRevertHole::SetRectangle(const AcGePoint3d& corner, const AcGeVector3d& length, const AcGeVector3d& width) {
    Rectangle().setVertices({{corner}, {corner + length}, {corner + length + width}, {corner + width}});
}

AcGePoint3d CHvacRevertHole::Pivot() const {
    const AcGePoint3d corner = Rectangle().getPointAt(0);
    return m_fromCentre ? MidPoint(corner, Rectangle().getPointAt(2)) : corner;
}

StoredFields CHvacRevertHole::Settings() {
    return {{"板孔形状", m_rectangular}, {"矩形板孔对齐点", m_fromCentre}};
}

AcEdJig::DragStatus CHvacRevertHole::sampler() {
    return m_draggedAngle ? acquireAngle(*m_draggedAngle, Pivot()) : acquirePoint(m_cursor);
}

bool CHvacRevertHole::update() {
    if (auto* circle = AcDbCircle::cast(m_hole.get())) {
        circle->setRadius(m_cursor.distanceTo(circle->center()));
    } else if (m_draggedAngle) {
        RotateRectHoleToAngle(UcsToWcs(*m_draggedAngle));
    } else {
        // The part of the diagonal along the angle is the length, the rest the width. With the
        // centre at 0,0, the cursor at 3,1 and angle 0, the diagonal is 6,2, the sides are 6,0 and
        // 0,2, and the first corner is -3,-1.
        const AcGeVector3d diagonal = (m_cursor.inPlan() - Pivot()) * (m_fromCentre ? 2 : 1);
        const AcGeVector3d direction = AcGeVector3d::FromAngle(m_angle);
        const AcGeVector3d length = direction * diagonal.dotProduct(direction);
        SetRectangle(m_cursor.inPlan() - diagonal, length, diagonal - length);
    }
    return true;
}

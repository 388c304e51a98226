/*
 * Shows the depths and spacings of the sides a pattern uses and writes edits straight into the
 * caller's side records. BuildGrid fills the rows and notes, for each value row, the record or
 * numbers behind it; ReadGrid, run when a cell changes, goes back through those notes. The notes
 * are pointers into m_sides, so the records must outlive the grid.
 */
#include "heating/floor/coils/CoilSidesGrid.h"

#include "platform/ui/Messages.h"

namespace {

constexpr char kSpacingHeading[] = "间距设置";

}  // namespace

CoilSidesGrid::CoilSidesGrid(KyUiDialog& dialog, int id, CoilSides& sides)
    : CFhBcgPropList(dialog, id, [this] { ReadGrid(); }), m_sides(sides) {}

void CoilSidesGrid::BuildGrid(CoilPattern pattern) {
    RemoveAll();
    m_depthRows.clear();
    m_spacingRows.clear();
    if (UsesBoundaryZones(pattern))
        return AddZoneRows(SidesOf(pattern));
    AddHeading(kSpacingHeading);
    for (const auto& [name, side] : SidesOf(pattern))
        AddSpacing(name + "区(mm)", {&side->spaceIn});
}

std::vector<CoilSidesGrid::NamedSide> CoilSidesGrid::SidesOf(CoilPattern pattern) {
    std::vector<NamedSide> sides;
    if (UsesTopAndBottom(pattern))
        sides.insert(sides.end(), {{"上", &m_sides.top}, {"下", &m_sides.bottom}});
    if (UsesLeftAndRight(pattern))
        sides.insert(sides.end(), {{"左", &m_sides.left}, {"右", &m_sides.right}});
    return sides;
}

// Each of four sides has an inner zone of its own; two opposite sides share the one between them.
void CoilSidesGrid::AddZoneRows(const std::vector<NamedSide>& sides) {
    AddHeading("边界区设置");
    // The check box rows come next, one per side in the order of sides, so counting up from here
    // finds the check box that belongs to each outer spacing.
    int depthRow = RowCount();
    for (const auto& [name, side] : sides)
        m_depthRows[AddCheckBoxProp(name + "进深(m)", NT::ftoa(side->boundary, 2, false), side->haveBoundary)] = side;
    AddHeading(kSpacingHeading);
    for (const auto& [name, side] : sides) {
        Link(depthRow++, AddSpacing(name + "边界区(mm)", {&side->spaceOut}));
        // With two sides the shared row is added once, after the first side's outer row, and sets
        // spaceIn of both records.
        if (sides.size() > 2)
            AddSpacing(name + "内区(mm)", {&side->spaceIn});
        else if (side == sides.front().side)
            AddSpacing("中间区(mm)", {&side->spaceIn, &sides.back().side->spaceIn});
    }
}

int CoilSidesGrid::AddSpacing(const CString& name, std::vector<double*> values) {
    const int row = AddComboBoxProp(name, *values.front(), UsualSpacings());
    m_spacingRows.push_back({row, std::move(values)});
    return row;
}

void CoilSidesGrid::ReadGrid() {
    // Spacings are checked before anything is stored, so one bad entry leaves the records as they
    // were and their old spacings are shown again.
    if (!std::ranges::all_of(m_spacingRows,
                             [&](const SpacingRow& spacing) { return NumberAt(spacing.row).has_value(); })) {
        ShowMessage("请输入数值型数据!");
        RefreshGridValues();
        return SetFocus();
    }
    for (const auto& [row, side] : m_depthRows) {
        side->haveBoundary = IsChecked(row);
        // An unreadable depth keeps the stored one, and a sign is dropped: -0.5 is stored as 0.5.
        side->boundary = std::abs(NumberAt(row).value_or(side->boundary));
    }
    for (const auto& [row, values] : m_spacingRows) {
        for (double* value : values)
            *value = std::abs(*NumberAt(row));
    }
    RefreshGridValues();
}

void CoilSidesGrid::RefreshGridValues() {
    for (const auto& [row, values] : m_spacingRows)
        SetNumberAt(row, *values.front());
}

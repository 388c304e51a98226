/*
 * Draws the material list as a sheet with a logo in its title row, or replaces a table selected
 * earlier. Both ways build a fresh sheet from the items and the shared settings with CreateSheet.
 * DrawTable creates sheet and logo at the origin and lets the user drag them into place, whereas
 * UpdateTable puts the new sheet where the old one stood and moves the existing logo.
 */
#include "tools/material/table/CMaterialListDraw.h"

#include "kernel/nt/Blocks.h"
#include "kernel/nt/NT.h"
#include "platform/catalog/Catalog.h"
#include "platform/drawing/Entities.h"
#include "platform/hvac/sheet/KyDbSheet.h"
#include "platform/ui/Messages.h"
#include "tools/material/table/CMaterialListSettings.h"
#include "tools/material/table/EquipmentLabels.h"

namespace {

// Paper mm.
constexpr double kRowHeight = g_dCHTextHeight + 4;
constexpr double kTitleTextHeight = 2 * g_dCHTextHeight;
// With a text height of 3 the title text is 6 and the title row 10 high, on paper.
constexpr double kTitleHeight = kTitleTextHeight + 4;

// The extended data under this name is how FindLogo recognises a logo that CreateLogo made.
constexpr char kLogoMark[] = "Logo_Material";

std::unique_ptr<KyDbSheet> CreateSheet(const MaterialList& items) {
    const CMaterialListSettings& settings = CMaterialListSettings::GetInstance();
    auto sheet = std::make_unique<KyDbSheet>();
    sheet->InitSheet(kRowHeight, {settings.widths.begin(), settings.widths.end()});
    sheet->SetCellStyle({.textStyle = WorkingDatabase().textstyle(), .textHeight = g_dCHTextHeight});
    sheet->SetTitle(settings.title);
    sheet->SetTitleHeight(kTitleHeight);
    sheet->SetTitleStyle({.textStyle = WorkingDatabase().textstyle(), .textHeight = kTitleTextHeight});
    sheet->AddRow({"序号", "设备名称", "型号规格", "单位", "数量", "备注"});
    for (CStringArray& row : OutputRows(items))
        sheet->AddRow(std::move(row));
    sheet->SetReverseSheet(settings.direction == TableDirection::Upward);

    const KyHvacEntProperty looks = HVAC::GetPropMaterialLayer();
    looks.SetTo(*sheet);
    // A thin border keeps the sheet's default style.
    if (settings.border == TableBorder::Thick)
        sheet->SetBorderStyle({looks.sideLineWidth});
    return sheet;
}

// The lower left corner of the title row.
AcGePoint3d LogoPosition(const KyDbSheet& sheet) {
    // An upward table has its title at the bottom, so the corner lies the full height below the
    // location. Otherwise it lies one title row below: 10 mm on paper at a print scale of 100 is
    // 1000.
    const double drop = sheet.IsReverseSheet() ? sheet.GetHeight() : kTitleHeight * KyDbGetPrintScale();
    return sheet.GetLocation() - AcGeVector3d(0, drop);
}

// Null when its drawing cannot be read.
AcDbObjectId CreateLogo(const AcGePoint3d& position) {
    constexpr double kRowToLogo = 1.2, kRoomOfFlatLogo = 1000;
    AcDbObjectId block;
    if (DefineBlockFromDrawing(NT::GetInstallPath() + "Common\\logo_Material.dwg", "logo_Material", block) != Acad::eOk)
        return {};
    auto logo = std::make_unique<AcDbBlockReference>(position, block);
    // The logo is made 1.2 times lower than the title row. For a row of 1000 and a block 500 high
    // the scale is 1000 / 600, about 1.67, and the logo is about 833 high. A block without height
    // is scaled by a fixed number, which avoids a division by zero.
    const double height = logo->getGeomExtents().size().y;
    const double scale =
        kTitleHeight * KyDbGetPrintScale() / (height > g_fZero ? kRowToLogo * height : kRoomOfFlatLogo);
    logo->setScaleFactors({scale, scale, 1});
    NT::SetXdata(logo.get(), kLogoMark, "");
    return AddToCurrentSpace(std::move(logo));
}

AcDbObjectId FindLogo(const AcDbExtents& table) {
    AcDbObjectIdArray logos;
    OrvoSelect::GetInstance()->AllSelectEntity(
        logos, {{AcDb::kDxfStart, "INSERT"}, {AcDb::kDxfXDataStart}, {AcDb::kDxfRegAppName, kLogoMark}});
    // The logo's position lies right on the edge of the table, hence the small margin around the
    // extents. Null if no marked logo lies within them.
    const auto found = std::ranges::find_if(logos, [&](AcDbObjectId id) {
        const auto logo = OpenForRead<AcDbBlockReference>(id);
        return logo && table.expandedBy(g_fZero).contains2d(logo->position());
    });
    return found == logos.end() ? AcDbObjectId() : *found;
}

// For a table that is not a KyDbSheet: the start of its first polyline, or the origin if it has
// none.
AcGePoint3d GetOldTableLocation(const AcDbObjectIdArray& parts) {
    for (const AcDbObjectId id : parts) {
        if (const auto frame = OpenForRead<AcDbPolyline>(id))
            return frame->getStartPoint();
    }
    return {};
}

bool IsWritable(AcDbObjectId id) {
    return static_cast<bool>(OpenForWrite<AcDbEntity>(id));
}

}  // namespace

void CMaterialListDraw::DrawTable(const MaterialList& items) {
    auto sheet = CreateSheet(items);
    // Height and logo position must be read before the sheet is moved into the drawing, as the
    // pointer is empty afterwards.
    const AcGePoint3d lowerLeft(0, -sheet->GetHeight()), logoPosition = LogoPosition(*sheet);
    AcDbObjectIdArray ids = {AddToCurrentSpace(std::move(sheet))};
    if (const AcDbObjectId logo = CreateLogo(logoPosition))
        ids.push_back(logo);

    // What lies on a locked layer would stay behind at the origin.
    if (!std::ranges::all_of(ids, IsWritable)) {
        for (const AcDbObjectId id : ids)
            OpenForUpkeep<AcDbEntity>(id)->erase();
        return ShowMessage("材料表图层或当前图层已锁定，无法绘制材料表！");
    }
    NT::FlushGraphics();
    // The equipment is labelled only after the table has been placed.
    if (NT::DragGenEntity(ids, lowerLeft, true))
        LabelEquipment(items);
}

void CMaterialListDraw::UpdateTable(const MaterialList& items) {
    if (m_tableIds.empty())
        return;
    AcGePoint3d location = GetOldTableLocation(m_tableIds);
    AcDbObjectId logoId;
    if (Peek<KyDbSheet>(m_tableIds.front())) {
        // Opened for writing before anything is changed, so on a locked layer the old table stays
        // as it was.
        const auto former = OpenForWrite<KyDbSheet>(m_tableIds.front());
        if (!former)
            return ShowMessage("材料表所在图层已锁定，无法编辑！");
        location = former->GetLocation();
        // Location and extents must be taken before the old sheet is erased, since the logo is
        // found by them.
        logoId = FindLogo(former->getGeomExtents());
        former->erase();
    }

    auto sheet = CreateSheet(items);
    sheet->SetLocation(location);
    // The logo moves because a new number of rows changes the height of an upward table, and the
    // direction may have changed as well. Without a logo nothing is done.
    if (const auto logo = Opened<AcDbBlockReference>(logoId, AcDb::kForWriteOnAnyLayer))
        logo->setPosition(LogoPosition(*sheet));
    // Remembers the new sheet, so that a further edit replaces this one.
    m_tableIds = {AddToCurrentSpace(std::move(sheet))};
}

/*
 * Turns the locations of mechanical smoke protection systems into a summary row or a Detail for
 * the books. The location's type decides which kind of record is read and which Add methods run;
 * these append door tables and lines to the shared m_detail between Begin and Finish. Stairwells
 * need the most care, since they may have a half above ground, one below or both, and each
 * existing half gets its own door table, parameters and formulas. The calculations stay in the
 * records, and the code here selects and words their results.
 */
#include "smoke/books/BookText.h"

namespace {

using Extent = SFPYJixFY_LouTiJianInfo::Extent;

const char* const kOpenDoorFormula = "门开启时,达到规定风速值所需的送风量 L1 = Ak·v·N1·3600 = %.3f m^3/h";
const char* const kOutletFormula =
    "加压送风口风速 FKFS = （风量/3600）/（风口个数×加压送风口遮挡系数×风口面积） = %.3f m/s";
const char* const kOutletFormulaWithStars =
    "加压送风口风速 FKFS = （风量/3600）/（风口个数*加压送风口遮挡系数*风口面积） = %.3f m/s";

// A half of a stairwell that exists.
struct Half {
    const char* word;
    // This and the outlet refer into the stairwell record, so a Half must not outlive it.
    const StairwellHalf& data;
    const SFPYFKJSInfo& outlet;
    bool isBelow;

    CString Floors() const { return Format("%s：%d", word, data.floors); }
    CString Height() const { return Format("%s：%.3f", word, data.height); }
};

// The half above ground comes first, and this order carries through to tables and lines. An extent
// that is none of the three tested gives an empty list.
std::vector<Half> HalvesOf(const SFPYJixFY_LouTiJianInfo& stairwell) {
    std::vector<Half> halves;
    if (stairwell.extent == Extent::AboveGround || stairwell.extent == Extent::Both)
        halves.push_back({"地上", stairwell.above, stairwell.outlet, false});
    if (stairwell.extent == Extent::BelowGround || stairwell.extent == Extent::Both)
        halves.push_back({"地下", stairwell.below, stairwell.belowOutlet, true});
    return halves;
}

void AddServedFloors(BookRow& header, const BookCell& floors, const BookCell& height) {
    // Four more cells bring the header from four to eight, the number of detail columns in the
    // Word book.
    header.insert(header.end(), {"负担层数", floors, "系统负担高度(m)", height});
}

}  // namespace

BookRow BookText::SummaryRow(const CFPYJiXieFangYanSubSys& location) {
    Begin(location);
    const SFPYInfo& record = *location.record;
    BookCell floors[] = {"-", "-"}, heights[] = {"-", "-"};
    // Starting values for the refuge types, where the uncorrected volume depends on the book.
    // Front rooms and stairwells replace it below with one that is the same in both books.
    Figure volume = m_isWord ? record.CalculateFinaL() : record.CalculatLByGongShi();
    Figure design = record.CalculatLBySheJi();
    if (location.type == kFrontRoom) {
        // The cast is unchecked: location.type must match the real type of the record, here and in
        // DetailOf.
        const auto& room = static_cast<const SFPYJixFY_QianShiInfo&>(record);
        floors[0] = Count(room.floors);
        heights[0] = Number(room.height);
        volume = room.CalculateFinaL();
    } else if (location.type == kStairwell) {
        const auto& stairwell = static_cast<const SFPYJixFY_LouTiJianInfo&>(record);
        for (const Half& half : HalvesOf(stairwell)) {
            // isBelow serves as the index, 0 above and 1 below. A stairwell with only 12 floors
            // above ground gives "地上：12" and "-", so each half keeps its own column.
            floors[half.isBelow] = half.Floors();
            heights[half.isBelow] = half.Height();
        }
        volume = stairwell.VolumeOfExtent();
        // The design volume must follow the volume of the existing halves, so it is derived from
        // that instead of keeping the value from CalculatLBySheJi().
        design = volume * record.correction;
    }
    return {location.GetName(), record.name, floors[0],      floors[1],
            heights[0],         heights[1],  Number(volume), Number(design)};
}

Detail BookText::DetailOf(const CFPYJiXieFangYanSubSys& location) {
    Begin(location);
    const SFPYInfo& record = *location.record;
    m_detail.header = {"编号", record.number, "防烟部位", record.name};
    if (location.type == kFrontRoom) {
        AddFrontRoom(static_cast<const SFPYJixFY_QianShiInfo&>(record));
    } else if (location.type == kStairwell) {
        AddStairwell(static_cast<const SFPYJixFY_LouTiJianInfo&>(record));
    } else if (location.type == kRefugeFloor || location.type == kRefugeCorridor) {
        const auto& refuge = static_cast<const SFPYJixFY_BiNanJianAndBiNanZDInfo&>(record);
        Heading("计算参数");
        Line(location.type == kRefugeCorridor ? "避难走道净面积 %.3f m^2" : "避难层（间）的净面积 %.3f m^2",
             refuge.netArea);
        Line("单位面积送风量 %.3f m^3/h", refuge.supplyPerArea);
        AddRefugeResults("总送风量 L = 净面积*每平方的送风量 = %.3f m^3/h", refuge);
    } else if (location.type == kRefugeFrontRoom) {
        const auto& room = static_cast<const SFPYJixFY_BiNanFRInfo&>(record);
        AddDoorTable("前室疏散门参数", room.doors, false);
        Line("开向前室的疏散门的总断面积 %.3f m^2", room.CalculatA());
        Line("门洞断面风速 v = %.3f m/s", room.doorVelocity);
        AddRefugeResults("总送风量 L = 疏散门的总断面积*门洞断面风速*3600 = %.3f m^3/h", room);
    }
    return Finish();
}

void BookText::AddDoorTable(const CString& title, const DoorList& doors, bool withOpening, bool besidePrevious) {
    DoorTable table{title, {}, besidePrevious};
    const auto addRow = [&](BookRow cells) {
        // Without the opening column, cells 0, 2, 3 and 5 remain: name, height, width and count.
        // The gap width goes too, which leaves the four columns that fit beside a six-column
        // table.
        table.rows.push_back(withOpening ? std::move(cells) : BookRow{cells[0], cells[2], cells[3], cells[5]});
    };
    if (doors.Length() > 0)
        addRow({"门名称", "开门方式", "门高(m)", "门宽(m)", "门缝宽度(m)", "数量"});
    for (const SFPYJixFY_ShuSanMenInfo& door : doors)
        addRow({door.kind, door.opening != 0 ? "双开" : "单开", Number(door.height), Number(door.width),
                Number(door.gap), Count(door.count)});
    // An empty door list still adds a table, with its title but no column captions.
    m_detail.doorTables.push_back(std::move(table));
}

void BookText::AddOpenDoorLines(double doorArea, double velocity, int openFloors) {
    Line("层内开启门的截面面积 Ak = %.3f m^2", doorArea);
    Line("门洞断面风速 v = %.3f m/s", velocity);
    Line("设计疏散门开启的楼层数量 N1 = %d", openFloors);
}

void BookText::AddOutletLines(const SFPYFKJSInfo& outlet) {
    Line("加压送风口风速 FKFS = %.3f m/s", outlet.velocity);
    Line("加压送风口遮挡系数 FKXS = %.3f", outlet.shading);
}

void BookText::AddTableVolumeLine(double volume) {
    // A table value that is not above 0 means that the table does not apply, and the remark takes
    // no line number.
    if (Exceeds(volume, 0))
        Line("总送风量(查表值) L = %.3f m^3/h", volume);
    else
        Unnumbered("不适用查表");
}

void BookText::AddSupplyResults(const Figure& volume, double correction) {
    Heading("计算结果");
    Line("总送风量 L = %.3f", volume);
    Line("修正系数  = %.3f", correction);
    Line("设计送风量 L = %.3f", volume * correction);
}

void BookText::AddFrontRoom(const SFPYJixFY_QianShiInfo& room) {
    const bool showsStairwell = room.supplyType == 1 || room.supplyType == 3;
    AddServedFloors(m_detail.header, Count(room.floors), Number(room.height));
    AddDoorTable("前室疏散门参数", room.frontRoomDoors, true);
    // Marked to stand beside the front room's table. The Excel book places the two side by side
    // only if there are exactly two tables and the second carries this mark; the Word book stacks
    // them.
    if (showsStairwell)
        AddDoorTable("楼梯间疏散门参数", room.stairwellDoors, false, true);

    Heading("计算参数");
    AddOpenDoorLines(room.CalculatAk(), room.doorVelocity, room.openFloors);
    if (showsStairwell) {
        Line("楼梯间疏散门总面积 A1 = %.3f m^2", room.CalculatA1());
        Line("前室疏散门总面积 Ag1 = %.3f m^2", room.CalculatAg());
    }
    Line("单个送风阀门的面积 Af = %.3f m^2", room.valveArea);
    Line("漏风阀门的数量 N3 = %d", room.leakingValves);
    AddOutletLines(room.outlet);

    Heading("计算公式");
    Line(kOpenDoorFormula, room.CalculatL1());
    Line("未开启的常闭送风阀的漏风总量 L3 = 0.083·Af·N3·3600 =  %.3f m^3/h", room.CalculatL3());
    Line("总送风量 Ls = L1 + L3 = %.3f m^3/h", room.CalculatL());
    Line(ByBook(kOutletFormula, kOutletFormulaWithStars), room.outlet.velocity);
    AddTableVolumeLine(room.CalculatLBySheet());
    AddSupplyResults(room.CalculateFinaL(), room.correction);
}

void BookText::AddStairwell(const SFPYJixFY_LouTiJianInfo& stairwell) {
    const std::vector<Half> halves = HalvesOf(stairwell);
    // Both halves are named in one cell, which is then no figure.
    BookCell floors, heights;
    for (const Half& half : halves) {
        // With both halves the texts are joined without a separator: 10 floors above and 2 below
        // give "地上：10地下：2". A single half stays a plain number.
        floors = halves.size() > 1 ? floors.text + half.Floors() : Count(half.data.floors);
        heights = halves.size() > 1 ? heights.text + half.Height() : Number(half.data.height);
        const CString title = "楼梯间疏散门参数";
        // The Word book titles the table of each half with its word. In the Excel book only the
        // first table has a title, and the empty one makes the second run on beneath it.
        AddDoorTable(m_isWord                      ? half.word + title
                     : m_detail.doorTables.empty() ? title
                                                   : CString(),
                     half.data.doors, true);
    }
    AddServedFloors(m_detail.header, floors, heights);

    // Each half is numbered from 1 again, in the parameters and once more in the formulas. The
    // Word book also puts a caption before the lower half, even if it is the only one.
    const auto startHalf = [&](const Half& half) {
        if (m_isWord && half.isBelow)
            Unnumbered("地下楼梯间参数");
        m_lastNumber = 0;
    };
    Heading("计算参数");
    for (const Half& half : halves) {
        startHalf(half);
        AddOpenDoorLines(half.data.DoorArea(), half.data.doorVelocity, half.data.openFloors);
        Line("每个疏散门的有效漏风面积 A = %.3f m^2", half.data.LeakageArea());
        Line("计算漏风量的平均压力差 ΔP = %f Pa", half.data.pressureDifference);
        Line("指数 n = %d", half.data.exponent);
        Line("漏风疏散门的数量 N2 = %d", half.data.leakingDoors);
        AddOutletLines(half.outlet);
    }
    Heading("计算公式");
    for (const Half& half : halves) {
        startHalf(half);
        Line(kOpenDoorFormula, half.data.OpenDoorVolume());
        Line("门开启时，规定风速值下，其他门缝漏风总量 L2  = 0.827·A·ΔP^(1/n) ·1.25·N2·3600 =  %.3f m^3/h",
             half.data.LeakageVolume());
        Line("总送风量 Lj = L1 + L2 = %.3f m^3/h", half.data.FormulaVolume());
        Line(kOutletFormula, half.outlet.velocity);
        AddTableVolumeLine(half.data.TableVolume());
    }
    AddSupplyResults(stairwell.VolumeOfExtent(), stairwell.correction);
}

// The formula must hold exactly one %.3f, which takes the volume before correction. The corrected
// volume comes from the record itself and is not multiplied here.
void BookText::AddRefugeResults(const CString& formula, const SFPYInfo& record) {
    Heading("计算公式");
    Line(formula, record.CalculatL());
    Heading("计算结果");
    Line("修正系数  = %.3f", record.correction);
    Line("设计送风量 L = %.3f m^3/h", record.CalculatLBySheJi());
}

/*
 * Turns mechanical and natural smoke exhaust zones into text for the books: a row of cells for a
 * summary table, or a Detail with a header and lines for parameters, formulas and results.
 * SummaryRow and DetailOf start with Begin; DetailOf then lets the Add methods append to the
 * shared m_detail and ends with Finish. The numbers come from the zone's record, while the code
 * here picks which to show, in what order and in which book's wording. Lines are numbered through
 * m_lastNumber, so adding or moving one shifts the numbers after it.
 */
#include "smoke/books/BookText.h"

namespace {

using Plume = SFPYJiXiePY_DataInfo::Plume;

const char* const kDensityLine = "环境温度下气体密度 ρ0 = %.3f kg/m^3 ";
const char* const kWindowAreaLine = "Av-自然排烟窗（口）的截面积 %.3f m^2 ";
const char* const kLeastVolumeLine = "最小机械排烟量V =%.3f m^3/h";
const char* const kNaturalVolumeLine = "v-计算排烟量 %.3f m^3/h ";

// The larger of the formula's volume and the table's.
Figure CalculatedVolume(const SFPYJiXiePY_DataInfo& zone, int placeType) {
    return Larger(zone.ExhaustVolume(), zone.CalculatVBySheet(zone.clearHeight, placeType));
}

// Gives only the wording, a format with one %.3f that AddPlumeFormulas fills from PlumeMassFlow().
// For an axisymmetric plume the text depends on Z against Z1, and a Z equal to Z1 takes the second
// one. A plume outside the three cases gets the general line at the end.
const char* MassFlowFormula(const SFPYJiXiePY_DataInfo& zone) {
    switch (zone.plume) {
        case Plume::Axisymmetric:
            return Exceeds(zone.fuelToSmokeLayer, zone.CalculateZ1())
                       ? "烟羽流的质量流量(Z>Z1) Mρ = 0.071·Qc^(1/3)·Z^(5/3) + 0.0018·Qc = %.3f kg/s\t"
                       : "烟羽流的质量流量(Z<=Z1) Mρ = 0.032·Qc^(3/5)·Z = %.3f kg/s";
        case Plume::Balcony: return "烟羽流的质量流量(阳台溢出型) Mρ = 0.36·(Q·W^2)^(1/3)·(Zb + 0.25·H1) = %.3f kg/s";
        case Plume::Window:
            return "烟羽流的质量流量(窗口型) Mρ = 0.68·(Aw·Hw^(1/2))^(1/3)·(Zw + αw)^(5/3) + 1.59·Aw·Hw^(1/2) = %.3f "
                   "kg/s";
    }
    return "烟羽流的质量流量 Mρ = %.3f kg/s";
}

}  // namespace

BookRow BookText::SummaryRow(const CFPYJiXiePaiYanSubSys& zone) {
    Begin(zone);
    const SFPYJiXiePY_DataInfo& record = *zone.record;
    const Figure volume = CalculatedVolume(record, zone.type);
    // These nine cells follow the order of the Excel header after the system name. The Word book
    // erases the second cell, so the record's name must stay there.
    return {zone.GetName(),
            record.name,
            Number(record.spaceArea),
            Number(record.clearHeight),
            Number(volume),
            Count(record.ventCount),
            Number(record.VentLimit()),
            Number(record.CriticalVolume()),
            Number(volume * record.correction)};
}

BookRow BookText::SummaryRow(const CFPYZiRanPaiYanSubSys& zone) {
    Begin(zone);
    const SFPYZiRanPY_DataInfo& record = *zone.record;
    // Atriums and corridors get a dash for the clear height and reservoir thickness, which keeps
    // the later cells under their headers.
    const auto ofRoom = [&](double value) {
        return zone.type == kAtrium || zone.type == kCorridor ? BookCell("-") : Number(value);
    };
    return {zone.GetName(),
            record.name,
            Number(record.spaceArea),
            Number(record.clearHeight),
            ofRoom(record.minimumClearHeight),
            ofRoom(record.reservoirThickness),
            Number(record.RequiredWindowArea())};
}

CStringArray BookText::ComputedAppendixNote(const CFPY_JXPY& manager) {
    CStringArray names;
    for (const auto& system : manager.children) {
        // A null system counts as one without zones. The list is a temporary that the range-for
        // keeps alive for the whole loop.
        for (const auto* zone : system ? LocationsOf(*system) : std::vector<const CFPYJiXiePaiYanSubSys*>()) {
            if (zone->record->UsesComputedAppendixRow())
                names.push_back(zone->GetName());
        }
    }
    // An empty result makes the books' loops write no row. Otherwise two lines come back, the
    // second naming the zones: A and B give "涉及：A、B".
    if (names.empty())
        return {};
    return {kComputedAppendixNote, "涉及：" + Join(names, "、")};
}

// Serves both kinds of zone and opens the parameter section, so callers add their lines right
// after it. The eight cells fill the Word book's eight detail columns; in the Excel book the last
// one stretches to column 10.
void BookText::AddZoneHeader(const SFPYJiXiePY_DataInfo& zone) {
    const char* number = ByBook("%.3f ", "%.3f");
    m_detail.header = {"分区名称",      zone.number,
                       "建筑类型",      zone.name,
                       "空间面积(m^2)", Number(number, zone.spaceArea),
                       "空间净高(m)",   Number(number, zone.clearHeight)};
    Heading("计算参数");
}

void BookText::AddSprinklerLine(const SFPYJiXiePY_DataInfo& zone) {
    Line(zone.hasSprinklers ? "喷淋类型: 有喷淋" : "喷淋类型: 无喷淋");
}

void BookText::AddStoreyLine(const SFPYJiXiePY_DataInfo& zone) {
    if (zone.spaceType == SFPYJiXiePY_DataInfo::kSpaceOfSeveralStoreys)
        Line("最高疏散楼层的层高 = %.3f m", zone.topEvacuationFloorHeight);
}

void BookText::AddPlumeLines(const SFPYJiXiePY_DataInfo& zone) {
    if (zone.plume == Plume::Axisymmetric) {
        Line("燃料面高度H1 =  %.3f m", zone.fuelHeight);
        Line("燃料面到烟层底部的高度 Z = %.3f m", zone.fuelToSmokeLayer);
    } else if (zone.plume == Plume::Balcony) {
        Line("燃料面至阳台的高度  H1 = %.3f m", zone.fuelToBalcony);
        Line("从阳台下缘至烟层底部的高 Zb = %.3f m", zone.balconyToSmokeLayer);
        Line("火源区域的开口宽度 W = %.3f m", zone.openingWidth);
        Line("从开口至阳台边沿的距离 b = %.3f m", zone.openingToBalconyEdge);
        Line("烟羽流扩散宽度 W = %.3f m", zone.CalculateW());
    } else {
        Line("窗口的开口面积 Aw = %.3f m^2", zone.windowArea);
        Line("窗口的开口高度 Hw = %.3f m", zone.windowHeight);
        Line("窗口开口的顶部到烟层底部的高度 Zw = %.3f m", zone.windowToSmokeLayer);
        Line("窗口烟羽流修正系数 αw = %.3f ", zone.CalculateZZhFactorW());
    }
}

// Shared by mechanical zones and tall natural rooms, which pass different line endings. The
// endings join the format before it is filled in, so they must not contain a percent sign.
void BookText::AddPlumeFormulas(const SFPYJiXiePY_DataInfo& zone, const char* firstLineEnd, const char* thirdLineEnd) {
    Heading("计算公式");
    Line(CString("最小清晰高度 Hq = H′·0.1 + 1.6 = %.3f m") + firstLineEnd, zone.minimumClearHeight);
    Line("储烟仓厚度 = %.3f m", zone.reservoirThickness);
    Line(CString("热释放速率公式值 Q = α*t^2 = %.3f kW") + thirdLineEnd, zone.CalculatQByGongShi());
    Line("热释放速率的对流部分 Qc = 0.7·Q = %.3f kW", zone.FlameHeight().Giving(zone.CalculateQc()));
    Line("火焰的极限高度 Z1 = 0.166·Qc^(2/5) = %.3f m", zone.FlameHeight());
    Line(MassFlowFormula(zone), zone.PlumeMassFlow());
    Line("烟气层平均温度与环境温度的差 ΔT = K·Qc / (Mρ·Cρ) = %.3f K", zone.TemperatureRise());
}

Detail BookText::DetailOf(const CFPYJiXiePaiYanSubSys& zone) {
    Begin(zone);
    AddZoneHeader(*zone.record);
    AddMechanicalParameters(*zone.record);
    AddMechanicalFormulas(*zone.record, zone.type);
    AddMechanicalResults(*zone.record, zone.type);
    return Finish();
}

void BookText::AddMechanicalParameters(const SFPYJiXiePY_DataInfo& zone) {
    if (const PlaceType place = zone.Place(); place != kGarage && place != kAtrium && place != kCorridor) {
        Line("单位面积排烟量 %.3f m^3/h ", zone.exhaustPerArea);
        AddSprinklerLine(zone);
        Line(kDensityLine, zone.ambientDensity);
    }
    AddStoreyLine(zone);
    Line(ByBook("热释放速率 Q = %.3f kW", "热释放速率查表值 Q = %.3f kW"), zone.heatRelease);
    AddPlumeLines(zone);
    Line("空气定压比热 Cρ = %.3f kJ/(kg·K)", zone.specificHeat);
    Line("烟气中对流放热量因子 K = %.3f", zone.convectiveFactor);
    Line(ByBook("环境温度 T0 =%.3f  K", "环境温度 T0 =%.3f K"), zone.ambientTemperature);
    Line("排烟位置系数 γ = %.3f ", zone.positionCoefficient);
    Line("排烟口个数 %d ", zone.ventCount);
}

void BookText::AddMechanicalFormulas(const SFPYJiXiePY_DataInfo& zone, int placeType) {
    AddPlumeFormulas(zone, "\t", "");
    Line("烟层的平均温度 T = T0 + ΔT = %.3f K", zone.LayerTemperature());
    // A garage shows the table's volume here and other places the formula's. For those, the larger
    // of formula and table appears only among the results.
    Line("排烟量 V = %.3f m^3/h ",
         placeType == kGarage ? zone.CalculatVBySheet(zone.clearHeight, kGarage) : zone.ExhaustVolume());
    // ventLimitMethod changes just the label; the number comes from VentLimit() either way.
    Line(zone.ventLimitMethod != 0
             ? "附录B单个排烟口临界排烟量 =  %.3f m^3/h "
             : "公式法计算单个排烟口临界排烟量 = 4.16·γ·(db^(5/2))·((T-T0)/T0)^(1/2)·3600 = %.3f m^3/h ",
         zone.VentLimit());
    Line("排烟口临界排烟量 Vmax = 排烟口个数·单个排烟口临界排烟量 V= %.3f m^3/h ", zone.CriticalVolume());
    if (zone.UsesComputedAppendixRow())
        Unnumbered(kComputedAppendixNote);
}

void BookText::AddMechanicalResults(const SFPYJiXiePY_DataInfo& zone, int placeType) {
    const Figure volume = CalculatedVolume(zone, PositionInPlaceList(zone.name));
    Heading("计算结果");
    Line("修正系数 = %.3f  ", zone.correction);
    if (zone.Place() == kAtrium)
        Line("周围防烟分区最大排烟量  = %.3f m^3/h", zone.surroundingMaximum);
    if (zone.Place() == kGarage) {
        Line("最终计算排烟量 V = %.3f m^3/h ", zone.CalculatVBySheet(zone.clearHeight, placeType) * zone.correction);
    } else {
        Line("计算排烟量 V = %.3f m^3/h ", volume);
        Line("最终计算排烟量 V = %.3f m^3/h", volume * zone.correction);
    }
    Line("排烟口临界排烟量 V= %.3f m^3/h ", zone.CriticalVolume());
    // Compares the corrected volume with the critical one, and says nothing if the difference is
    // not sound. With a volume of 10000, a correction of 1.5 and a critical volume of 14000 the
    // excess is 1000 and the limit is reported as exceeded; at 15000 the excess is 0 and it is
    // not.
    if (const Figure excess = volume * zone.correction - zone.CriticalVolume(); excess.IsSound())
        Line(Exceeds(excess.value, 0) ? "超过最大允许排烟量" : "未超过最大允许排烟量");
}

Detail BookText::DetailOf(const CFPYZiRanPaiYanSubSys& zone) {
    Begin(zone);
    const SFPYZiRanPY_DataInfo& record = *zone.record;
    AddZoneHeader(record);
    // The order of the tests matters: a corridor takes the second branch even when it is tall.
    // Garages have no branch of their own, so their height decides between the last two.
    if (record.Place() == kAtrium)
        AddNaturalAtrium(record);
    else if (record.Place() == kCorridor || !record.IsTall())
        AddLowRoomOrCorridor(record);
    else
        AddTallRoom(record, zone.type);
    const Figure area = record.RequiredWindowArea();
    Line(kWindowAreaLine, area);
    // Without a solution for the window area, the reader is told which total inlet area has to be
    // exceeded. The hint is unnumbered and so not counted as a result.
    if (area.flaw == Figure::Flaw::NoSolution)
        Unnumbered(Print("进气口总面积须大于 %.3f m^2", record.LeastInletArea()));
    return Finish();
}

void BookText::AddTallRoomParameters(const SFPYZiRanPY_DataInfo& zone) {
    const bool byInlets = zone.IsSizedByInlets();
    // The sprinkler line stands before the heat release in the Word book and after it in the Excel
    // book. The two conditions exclude each other, so it appears at most once, and not at all when
    // the zone is sized by inlets.
    if (!byInlets && m_isWord)
        AddSprinklerLine(zone);
    Line("热释放速率 Q = %.3f kW ", zone.heatRelease);
    if (!byInlets && !m_isWord)
        AddSprinklerLine(zone);
    AddStoreyLine(zone);
    AddPlumeLines(zone);
    Line("空气定压比热 Cρ = %.3f kJ/(kg·K) ", zone.specificHeat);
    Line("烟气中对流放热量因子 K = %.3f ", zone.convectiveFactor);
    if (byInlets) {
        Line("A0-所有进气口的总面积 %.3f m^2 ", zone.inletArea);
        Line("Cv-自然排烟窗(口)截面积流量系数 %.3f ", zone.windowFlowCoefficient);
        Line("C0-进气口流量系数 %.3f", zone.inletFlowCoefficient);
        Line("db-吸入口最低点之下烟气层厚度 %.3f m ", zone.layerBelowVent);
    } else {
        Line(zone.windowType != 0 ? "自然排烟窗为顶窗" : "自然排烟窗为侧窗");
        Line(zone.areaMethod != 0 ? "根据查表结果计算截面积" : "根据计算排烟量计算截面积");
    }
}

void BookText::AddTallRoom(const SFPYZiRanPY_DataInfo& zone, int placeType) {
    const bool isGarage = zone.Place() == kGarage, byInlets = zone.IsSizedByInlets();
    AddTallRoomParameters(zone);
    AddPlumeFormulas(zone, " ", ByBook("", " "));
    if (!isGarage)
        Line(kDensityLine, zone.ambientDensity);
    if (byInlets)
        Line("Av*Cv =  Mρ/ρ0[(T^2+(Av*Cv/(A0*C0))^2*T*T0)/(2*g*Db*ΔT*T0)]^(1/2)");

    Heading("计算结果");
    // The table's volume is shown only if it is above 0 and the zone is not sized by inlets.
    // Otherwise the table is declared not applicable, except for a garage, which then gets neither
    // line.
    if (const double table = zone.CalculatVBySheet(zone.clearHeight, placeType); !byInlets && Exceeds(table, 0))
        Line("查表排烟量  = %.3f m^3/h", table);
    else if (!isGarage)
        Line("不适用查表值");
    // Sizing by inlets ends here, because the volume for Av and the window velocity belong to the
    // other method.
    if (byInlets)
        return Line("排烟量 V = %.3f m^3/h ", zone.NaturalVolume());
    Line("计算Av使用排烟量 V = %.3f m^3/h ",
         zone.areaMethod != 0 ? zone.CalculatVBySheet(zone.clearHeight, PositionInPlaceList(zone.name))
                              : zone.ExhaustVolume());
    Line("排烟窗口风速 %.3f m/s ", zone.ventVelocity);
}

void BookText::AddLowRoomOrCorridor(const SFPYZiRanPY_DataInfo& zone) {
    const bool isCorridor = zone.Place() == kCorridor, byWindows = isCorridor && zone.hasExhaustSystem;
    // For a corridor in the Word book the formula title is written unnumbered, so the numbers run
    // on from the parameters instead of starting a new section.
    const bool numbersOn = isCorridor && m_isWord;
    if (byWindows) {
        Line("有效自然排烟窗（口）截面积 %.3f m^2 ", zone.effectiveWindowArea);
    } else {
        // The blank in "% .3f" is printf's space flag, which puts a space before a non-negative
        // number: 2 gives " 2.000".
        Line(numbersOn ? "最小自然排烟窗口面积比%.3f " : "最小自然排烟窗口面积比% .3f ", zone.minimumWindowPercent);
        Line("空间面积 %.3f m^2 ", zone.spaceArea);
    }
    if (isCorridor)
        Line(kLeastVolumeLine, zone.designVolume);

    numbersOn ? Unnumbered("计算公式 ") : Heading("计算公式 ");
    if (byWindows)
        Line("自然排烟窗（口）面积Av=max（有效自然排烟窗（口）面积,4) = %.3f m^2", zone.RequiredWindowArea());
    else
        Line("自然排烟窗(口)面积Av=空间面积*最小自然排烟窗（口）面积比" +
             (numbersOn ? Print(" = %.3f", zone.RequiredWindowArea()) : ""));
    Heading("计算结果 ");
    if (isCorridor)
        Line(kNaturalVolumeLine, zone.designVolume);
}

void BookText::AddNaturalAtrium(const SFPYZiRanPY_DataInfo& zone) {
    Line("自然排烟窗(口)风速 = %.3f m/s ", zone.ventVelocity);
    if (zone.hasExhaustSystem) {
        Line("周围最大排烟量 = %.3f m^3/h ", zone.surroundingMaximum);
        Heading("计算公式 ");
        Line("机械排烟量V=max(周围场所最大计算排烟量*×2，107000)= %.3f m^3/h", zone.designVolume);
        ++m_lastNumber;  // the area is line 3 here too
    } else {
        // Only the Word book opens a new section here; in the Excel book the numbers run on from
        // the velocity line.
        m_isWord ? Heading("计算公式 ") : Unnumbered("计算公式 ");
        Line(kLeastVolumeLine, zone.designVolume);
    }
    Line("自然排烟窗（口）面积Av=计算排烟量/3600/排烟窗（口）风速= %.3f m^2", zone.RequiredWindowArea());
    Heading("计算结果 ");
    Line(kNaturalVolumeLine, zone.designVolume);
}

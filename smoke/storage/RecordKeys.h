/*
 * Ties the key strings of the project file to the fields that hold their values, by calling a
 * `keys` object with one key and one field after another. Each function is a template over the
 * record too, so the same body takes a constant record when saving and a changeable one when
 * loading, and the two directions cannot drift apart. For a supply location SupplyKeys is the
 * entry: it passes the common fields and the outlet, then goes on to the keys of the location's
 * kind. The strings belong to the file format, so an edited one no longer matches the files
 * already saved.
 */
#pragma once

#include "smoke/model/CFPYProject.h"

// Each record's keys, in the file's order, once for writing and reading. `Keys` is a KeyWriter or a KeyReader of
// CFPYStorage.cpp; with the writer the record is constant.

template <class Keys, class Info>
void HeaderKeys(Keys& keys, Info& info) {
    // The chain works because each call gives back something that can be called again; the calls
    // run from left to right, which fixes the order of the keys.
    keys("工程编号", info.number)("建设单位", info.client)("设计单位", info.designer)("地点", info.location);
    keys("建筑面积", info.buildingArea)("建筑层数", info.floors)("地上层数", info.floorsAbove)("地下层数",
                                                                                               info.floorsBelow);
}

// One record stands for a number of like doors: the measures are those of a single door, and the
// count comes last.
template <class Keys, class Door>
void DoorKeys(Keys& keys, Door& door) {
    keys("门的种类", door.kind)("门的开启方式", door.opening)("门宽", door.width)("门高", door.height);
    keys("门缝的宽度", door.gap)("这种疏散门的个数", door.count);
}

// The prefix lets two outlets share one item: "风口数量" with an empty prefix becomes "地下风口数量" with
// "地下".
template <class Keys, class Outlet>
void OutletKeys(Keys& keys, const CString& prefix, Outlet& outlet) {
    // Each sum is a temporary string that ends with its statement, so a `keys` object that needs
    // the key for longer must copy it.
    keys(prefix + "风口面积计算方式", outlet.areaMethod)(prefix + "风口数量", outlet.count);
    keys(prefix + "风口风量", outlet.airVolume)(prefix + "遮挡系数", outlet.shading);
    keys(prefix + "送风口风速", outlet.velocity)(prefix + "风口形状", outlet.shape);
    keys(prefix + "风口宽", outlet.width)(prefix + "风口高", outlet.height);
    keys(prefix + "圆形的半径", outlet.radius)(prefix + "风口面积", outlet.area);
}

template <class Keys, class Room>
void FrontRoomKeys(Keys& keys, Room& room) {
    keys("建筑层数", room.floors)("负担高度", room.height);
    keys("前室疏散门", room.frontRoomDoors)("楼梯间疏散门", room.stairwellDoors);
    keys("门洞风速", room.doorVelocity)("设计疏散门开启层数", room.openFloors);
    keys("前室疏散门的总面积", room.frontRoomDoorArea)("楼梯间疏散门的总面积", room.stairwellDoorArea);
    keys("单个送风阀门的面积", room.valveArea)("漏风阀门的数量", room.leakingValves)("送风类型", room.supplyType);
}

template <class Keys, class Stairwell>
void StairwellKeys(Keys& keys, Stairwell& stairwell) {
    // Both references take on the constness of the stairwell, so they also serve when saving.
    auto &above = stairwell.above, &below = stairwell.below;
    keys("地上负担层数", above.floors)("地下负担层数", below.floors);
    keys("地上负担高度", above.height)("地下负担高度", below.height)("楼梯间类型", stairwell.extent);
    keys("地上送风类型", above.supplyType)("地下送风类型", below.supplyType);
    keys("地上门洞断面风速", above.doorVelocity)("地下门洞断面风速", below.doorVelocity);
    keys("地上疏散门开启层数", above.openFloors)("地下疏散门开启层数", below.openFloors);
    keys("地上漏风量的平均压力差", above.pressureDifference);
    keys("地下漏风量的平均压力差", below.pressureDifference);
    keys("地上指数", above.exponent)("地下指数", below.exponent);
    keys("地上漏风疏散门的数量", above.leakingDoors)("地下漏风疏散门的数量", below.leakingDoors);
    keys("地上修正系数", above.correction)("地下修正系数", below.correction);
    // SupplyKeys has already passed the record's common outlet without a prefix; without "地下" here
    // the ten keys would come twice in one item.
    OutletKeys(keys, "地下", stairwell.belowOutlet);
    // FrontRoomKeys uses these same two keys for other fields. Here they hold the doors above and
    // below ground, so their meaning depends on the location type.
    keys("前室疏散门", above.doors)("楼梯间疏散门", below.doors);
}

// Casts down to the kind and keeps the record's constness, without which the cast would not
// compile when saving. Nothing is checked at run time: a record of another kind gives undefined
// behaviour.
template <class Kind, class Record>
auto& RecordAs(Record& record) {
    return static_cast<std::conditional_t<std::is_const_v<Record>, const Kind, Kind>&>(record);
}

// The record must be of the kind that the type selects.
template <class Keys, class Record>
void SupplyKeys(Keys& keys, int locationType, Record& record) {
    // The location type is not among these keys, so a reader must know it, and have made the
    // matching record, before it calls. A type that no branch below names gets just the common
    // keys and the outlet, with no error.
    keys("防烟部位", record.name)("防烟编号", record.number)("修正系数", record.correction);
    OutletKeys(keys, "", record.outlet);
    if (locationType == kFrontRoom) {
        FrontRoomKeys(keys, RecordAs<SFPYJixFY_QianShiInfo>(record));
    } else if (locationType == kStairwell) {
        StairwellKeys(keys, RecordAs<SFPYJixFY_LouTiJianInfo>(record));
    } else if (locationType == kRefugeFloor || locationType == kRefugeCorridor) {
        // Refuge floors and refuge corridors share one record type, hence the single branch for
        // both.
        auto& refuge = RecordAs<SFPYJixFY_BiNanJianAndBiNanZDInfo>(record);
        keys("避难层或避难走道净面积", refuge.netArea)("每平方米的送风量", refuge.supplyPerArea);
    } else if (locationType == kRefugeFrontRoom) {
        auto& room = RecordAs<SFPYJixFY_BiNanFRInfo>(record);
        keys("门洞风速", room.doorVelocity)("开向门洞的疏散门的面积", room.doorArea)("地上楼梯间疏散门", room.doors);
    }
}

// There is no branch on the plume or the heat release mode: the balcony and window measures are
// passed whatever the zone has chosen.
template <class Keys, class Zone>
void ExhaustKeys(Keys& keys, Zone& zone) {
    // The zone's name is kept under the key "建筑类型".
    keys("建筑类型", zone.name)("分区编号", zone.number);
    keys("是否设置排烟系统", zone.hasExhaustSystem)("是否有喷淋", zone.hasSprinklers);
    keys("空间类型", zone.spaceType)("建筑空间净高度", zone.clearHeight);
    keys("最高疏散楼层的高度", zone.topEvacuationFloorHeight)("周围场所最大排烟量", zone.surroundingMaximum);
    keys("最小清晰高度", zone.minimumClearHeight)("空间面积", zone.spaceArea);
    keys("单位面积排烟量", zone.exhaustPerArea)("储烟仓厚度", zone.reservoirThickness);
    keys("热释放速率取值方式", zone.heatReleaseMode)("火灾增长类型", zone.fireGrowthType);
    keys("火灾增长系数", zone.fireGrowthCoefficient)("火灾增长时间", zone.fireGrowthTime);
    keys("热释放速率查表值", zone.heatRelease)("查表对应序号", zone.tableIndex);
    keys("烟雨流类型", zone.plume)("燃面高度", zone.fuelHeight);
    keys("燃料面至阳台的高度", zone.fuelToBalcony)("燃料面到烟层底部的高度", zone.fuelToSmokeLayer);
    keys("阳台下缘至烟层底部的高度", zone.balconyToSmokeLayer)("火源区域的开口宽度", zone.openingWidth);
    keys("从开口至阳台边沿的宽度", zone.openingToBalconyEdge)("烟雨流质量流量", zone.storedMassFlow);
    keys("窗口开口的面积", zone.windowArea)("窗口开口的高度", zone.windowHeight);
    keys("窗口开口的顶部到烟层底部的高度", zone.windowToSmokeLayer);
    keys("排烟口位置", zone.ventPosition)("排烟位置系数", zone.positionCoefficient);
    keys("空气的定压比热", zone.specificHeat)("烟气中对流放热量因子", zone.convectiveFactor);
    keys("排烟系统吸入口最低点之下烟气层厚度", zone.layerBelowVent);
    keys("环境的绝对温度", zone.ambientTemperature)("环境下的气体密度", zone.ambientDensity);
    keys("排烟口个数", zone.ventCount)("计算单个排烟口排烟量的计算方式", zone.ventLimitMethod);
    keys("修正系数", zone.correction);
}

template <class Keys, class Zone>
void NaturalKeys(Keys& keys, Zone& zone) {
    keys("中间变量", zone.designVolume)("排烟口风速", zone.ventVelocity)("有效排烟窗", zone.effectiveWindowArea);
    // The full-width brackets and the space before "百分数" are part of the key; ASCII brackets would
    // make it a different one.
    keys("最小自然排烟窗（口）面积比 百分数", zone.minimumWindowPercent);
    keys("自然排烟窗（口）截面积（m^2）", zone.storedWindowArea)("所有进气口总面积", zone.inletArea);
    keys("自然排烟窗（口）流量系数", zone.windowFlowCoefficient)("进气口流量系数", zone.inletFlowCoefficient);
    keys("排烟量查表值", zone.storedTableVolume)("窗口类型", zone.windowType)("截面积计算方式", zone.areaMethod);
}

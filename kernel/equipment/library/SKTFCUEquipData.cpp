/*
 * Describes the parameters of three kinds of equipment in one table that works both ways. Take
 * goes through it from a library parameter to the field to be filled, ParameterRows from the
 * fields to the rows of a dialog, in table order. The value of FcuKind links the parts: it is the
 * index into the list of libraries and the number of the bit that decides whether a row is shown.
 */
#include "kernel/equipment/library/SKTFCUEquipData.h"

#include "kernel/equipment/library/ParameterTable.h"

namespace {

using Data = SKTFCUEquipData;

// A bit for each FcuKind.
enum Kinds { kNone = 0, kFanCoil = 1, kConditioner = 2, kPump = 4, kAirSide = kFanCoil | kConditioner };

// In the order of the parameter list.
const ParameterField<Data> kParameters[] = {
    {"", &Data::factoryName, "一般参数", "厂家名称"},
    {"", &Data::modelName, "一般参数", "设备型号"},
    {"安装形式", &Data::installForm, "一般参数", "安装形式"},
    {"结构形式", &Data::structureForm, "一般参数", "结构形式"},
    {"全冷量", &Data::coolingCapacity, "性能", "全冷量(kW)", kFanCoil},
    {"显冷量", &Data::sensibleCooling, "性能", "显冷量(kW)", kFanCoil},
    {"制热量", &Data::heatingCapacity, "性能", "制热量(kW)", kFanCoil},
    {"风量高速", &Data::airFlowHigh, "性能", "风量高速(m³/h)", kFanCoil},
    {"风量中速", &Data::airFlowMedium, "性能", "风量中速(m³/h)", kFanCoil},
    {"风量低速", &Data::airFlowLow, "性能", "风量低速(m³/h)", kFanCoil},
    {"额定风量", &Data::ratedAirFlow, "性能", "额定风量(m³/h)", kConditioner},
    {"额定供冷量", &Data::ratedCooling, "性能", "额定供冷量(kW)", kConditioner},
    {"额定供热量", &Data::ratedHeating, "性能", "额定供热量(kW)", kConditioner},
    {"水流量", &Data::waterFlow, "性能", "水流量(kg/h)", kAirSide},
    {"水压降", &Data::waterPressureDrop, "性能", "水压降(kPa)", kFanCoil},
    {"水阻", &Data::waterResistance, "性能", "水阻(kPa)", kConditioner},
    {"流量", &Data::flow, "性能", "流量(m³/h)", kPump},
    {"扬程", &Data::head, "性能", "扬程(m)", kPump},
    {"功率", &Data::power, "性能", "功率(W)"},
    {"噪音", &Data::noise, "性能", "噪音(dB(A))", kAirSide},
    {"工作压力", &Data::workingPressure, "性能", "工作压力(MPa)", kFanCoil | kPump},
    {"风机形式", &Data::fanForm, "构造", "风机形式", kFanCoil},
    {"风机数量", &Data::fanCount, "构造", "风机数量", kFanCoil},
    {"电机形式", &Data::motorForm, "构造", "电机形式", kFanCoil},
    {"电机数量", &Data::motorCount, "构造", "电机数量", kFanCoil},
    {"盘管形式", &Data::coilForm, "构造", "盘管形式", kFanCoil},
    {"盘管数量", &Data::coilCount, "构造", "盘管数量", kFanCoil},
    {"长度", &Data::length, "尺寸", "长度(mm)"},
    {"宽度", &Data::width, "尺寸", "宽度(mm)"},
    {"高度", &Data::height, "尺寸", "高度(mm)"},
    {"重量", &Data::weight, "尺寸", "重量(kg)"},
    {kFcuBlockParameter, &Data::block2DName, "图块", "二维图块"},
    {"三维图块", &Data::block3DName, "图块", "三维图块"},
    {"系统图块", &Data::blockSDName, "图块", "系统图块"},
    // Other names of the sizes.
    {"长", &Data::length, "", "", kNone},
    {"宽", &Data::width, "", "", kNone},
    {"高", &Data::height, "", "", kNone},
    {"实际长", &Data::length, "", "", kNone},
    {"实际宽", &Data::width, "", "", kNone},
    {"实际高", &Data::height, "", "", kNone},
};

}  // namespace

const FcuLibrary& LibraryOf(FcuKind kind) {
    // In the order of FcuKind, whose value is the index. The third text names the parameter that
    // holds the model's name, and it differs from kind to kind.
    static constexpr FcuLibrary kLibraries[] = {
        {"FanCoil", "风机盘管", "设备名称"},
        {"AirConditioner", "空调器", "设备型号"},
        {"WaterPump", "水泵", "型号"},
    };
    return kLibraries[static_cast<int>(kind)];
}

void SKTFCUEquipData::Take(const KyDtEquipLibParams& parameters) {
    // Given 长度 900 and then 实际长 880, the length ends as 880, for both names lead to one field. A
    // field without a parameter keeps its value, so a record used again carries over data of the
    // model before.
    for (const KyDtEquipLibParam& parameter : parameters)
        StoreParameter(kParameters, *this, parameter);
}

ModelParameters SKTFCUEquipData::ParameterRows(FcuKind kind) const {
    // A pump has the value 2 and so the bit 4: 扬程 is shown, 全冷量 with bit 1 is not.
    return ParameterRowsOf(kParameters, *this, kind);
}

CString SKTFCUEquipData::Get2DFullPath(bool airConditioner, bool waterPump) const {
    // The category is the folder alone; the library's Chinese name is not part of the path to
    // drawings.
    return LibraryBlockPath(LibraryOf(FcuKindOf(airConditioner, waterPump)).folder, block2DName);
}

CString SKTFCUEquipData::Get3DFullPath(bool airConditioner, bool waterPump) const {
    return LibraryBlockPath(LibraryOf(FcuKindOf(airConditioner, waterPump)).folder, block3DName);
}

CString SKTFCUEquipData::GetSDFullPath(bool airConditioner, bool waterPump) const {
    return LibraryBlockPath(LibraryOf(FcuKindOf(airConditioner, waterPump)).folder, blockSDName);
}

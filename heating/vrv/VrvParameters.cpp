#include "heating/vrv/VrvParameters.h"

#include "kernel/equipment/library/ParameterTable.h"

namespace {

using Data = SVrvEquipmentData;

// A bit for each VrvKind.
enum Kinds { kIndoor = 1, kOutdoor = 2, kExchanger = 4, kCooling = kIndoor | kOutdoor, kAll = kCooling | kExchanger };

// In the order of the parameter list.
const ParameterField<Data> kParameters[] = {
    {"", &Data::factoryName, "一般参数", "厂家名称"},
    {"", &Data::seriesName, "一般参数", "系列名称"},
    {"", &Data::formName, "一般参数", "设备形式"},
    {"", &Data::modelName, "一般参数", "设备型号"},
    {"安装形式", &Data::installForm, "一般参数", "安装形式"},
    {"制冷量", &Data::coolingCapacity, "一般参数", "制冷量(KW)", kCooling},
    {"制热量", &Data::heatingCapacity, "一般参数", "制热量(KW)", kCooling},
    {"制冷功率", &Data::coolingPower, "一般参数", "制冷功率(KW)", kCooling},
    {"制热功率", &Data::heatingPower, "一般参数", "制热功率(KW)", kCooling},
    {"新排风机风量高速", &Data::airFlowHigh, "新排风机风量", "高(m^3/h)", kExchanger},
    {"新排风机风量中速", &Data::airFlowMedium, "新排风机风量", "中(m^3/h)", kExchanger},
    {"新排风机风量低速", &Data::airFlowLow, "新排风机风量", "低(m^3/h)", kExchanger},
    {"温度效率-高", &Data::tempEfficiencyHigh, "温度效率", "高", kExchanger},
    {"温度效率-中", &Data::tempEfficiencyMedium, "温度效率", "中", kExchanger},
    {"温度效率-低", &Data::tempEfficiencyLow, "温度效率", "低", kExchanger},
    {"冬季焓效率-高", &Data::winterEnthalpyEfficiencyHigh, "冬季焓效率", "高", kExchanger},
    {"冬季焓效率-中", &Data::winterEnthalpyEfficiencyMedium, "冬季焓效率", "中", kExchanger},
    {"冬季焓效率-低", &Data::winterEnthalpyEfficiencyLow, "冬季焓效率", "低", kExchanger},
    {"夏季焓效率-高", &Data::summerEnthalpyEfficiencyHigh, "夏季焓效率", "高", kExchanger},
    {"夏季焓效率-中", &Data::summerEnthalpyEfficiencyMedium, "夏季焓效率", "中", kExchanger},
    {"夏季焓效率-低", &Data::summerEnthalpyEfficiencyLow, "夏季焓效率", "低", kExchanger},
    {"机外余压-高", &Data::externalPressureHigh, "机外余压", "高", kExchanger},
    {"机外余压-中", &Data::externalPressureMedium, "机外余压", "中", kExchanger},
    {"机外余压-低", &Data::externalPressureLow, "机外余压", "低", kExchanger},
    {"电动机功率", &Data::motorPower, "电动机", "功率(KW)", kExchanger},
    {"电动机数量", &Data::motorCount, "电动机", "数量(台)", kExchanger},
    {"实际长", &Data::length, "实际尺寸", "实际长(mm)"},
    {"实际宽", &Data::width, "实际尺寸", "实际宽(mm)"},
    {"实际高", &Data::height, "实际尺寸", "实际高(mm)"},
    {"冷媒管管径(气/液)", &Data::refrigerantPipeSize, "其他", "冷媒管管径(气/液)", kCooling},
    {"冷凝管径", &Data::condensatePipeDiameter, "其他", "冷凝管径", kIndoor},
    {"出风口尺寸", &Data::airOutletSize, "其他", "出风口尺寸", kIndoor},
    {"单价", &Data::unitPrice, "其他", "单价"},
    {"最大室内机数", &Data::maxIndoorUnits, "其他", "最大室内机数", kOutdoor},
    {"冷媒类型", &Data::refrigerantType, "其他", "冷媒类型", kOutdoor},
    {"冷媒量", &Data::refrigerantCharge, "其他", "冷媒量", kOutdoor},
    {"重量", &Data::weight, "其他", "重量"},
    {kVrvBlockParameter, &Data::block2DName, "其他", "二维图块名"},
    {"三维图块名", &Data::block3DName, "其他", "三维图块名"},
    {"系统图块名", &Data::blockSDName, "其他", "系统图块名"},
};

struct Column {
    const char* title;
    RecordField<Data> field;
    Kinds kinds = kAll;
};

const Column kColumns[] = {
    {"厂家名称", &Data::factoryName},
    {"设备型号", &Data::modelName},
    {"制冷量(kw)", &Data::coolingCapacity, kCooling},
    {"制热量(kw)", &Data::heatingCapacity, kCooling},
    {"制冷功率(kw)", &Data::coolingPower, kCooling},
    {"制热功率(kw)", &Data::heatingPower, kCooling},
    {"风量高速", &Data::airFlowHigh, kExchanger},
    {"风量中速", &Data::airFlowMedium, kExchanger},
    {"风量低速", &Data::airFlowLow, kExchanger},
    {"温度效率-高", &Data::tempEfficiencyHigh, kExchanger},
    {"温度效率-中", &Data::tempEfficiencyMedium, kExchanger},
    {"温度效率-低", &Data::tempEfficiencyLow, kExchanger},
    {"冬季焓效率-高", &Data::winterEnthalpyEfficiencyHigh, kExchanger},
    {"冬季焓效率-中", &Data::winterEnthalpyEfficiencyMedium, kExchanger},
    {"冬季焓效率-低", &Data::winterEnthalpyEfficiencyLow, kExchanger},
    {"夏季焓效率-高", &Data::summerEnthalpyEfficiencyHigh, kExchanger},
    {"夏季焓效率-中", &Data::summerEnthalpyEfficiencyMedium, kExchanger},
    {"夏季焓效率-低", &Data::summerEnthalpyEfficiencyLow, kExchanger},
    {"机外余压-高", &Data::externalPressureHigh, kExchanger},
    {"机外余压-中", &Data::externalPressureMedium, kExchanger},
    {"机外余压-低", &Data::externalPressureLow, kExchanger},
    {"电动机功率", &Data::motorPower, kExchanger},
    {"电动机数量", &Data::motorCount, kExchanger},
    {"长度(mm)", &Data::length},
    {"宽度(mm)", &Data::width},
    {"高度(mm)", &Data::height},
    {"冷媒管管径(气/液)", &Data::refrigerantPipeSize},
    {"冷凝管径", &Data::condensatePipeDiameter, kIndoor},
    {"出风口尺寸", &Data::airOutletSize, kIndoor},
    {"最大室内机数", &Data::maxIndoorUnits, kOutdoor},
    {"冷媒类型", &Data::refrigerantType, kOutdoor},
    {"冷媒量", &Data::refrigerantCharge, kOutdoor},
    {"单价", &Data::unitPrice},
    {"重量", &Data::weight},
};

}  // namespace

void StoreParameter(SVrvEquipmentData& data, const KyDtEquipLibParam& parameter) {
    StoreParameter(kParameters, data, parameter);
}

ModelParameters VrvParameterRows(const SVrvEquipmentData& data) {
    return ParameterRowsOf(kParameters, data, data.kind);
}

ModelParameters VrvTableColumns(const SVrvEquipmentData& data) {
    ModelParameters columns;
    for (const Column& column : kColumns) {
        if (IsShownFor(data.kind, column.kinds))
            columns.push_back({.label = column.title, .value = FieldText(data, column.field)});
    }
    return columns;
}

/*
 * Loads and saves the valve settings through StoredSettings, a copy in the form of the file whose
 * field list serves both directions. Load starts from the usual values, lets the stored ones
 * replace them and turns the shortcuts' names back into full paths. Save writes the same list from
 * the current settings.
 */
#include "tools/shell/valves/ValveSettings.h"

#include "kernel/nt/NT.h"
#include "tools/shell/valves/SymbolLibrary.h"

namespace {

constexpr char kGroup[] = "图库管理器/图库插入符号";

constexpr std::pair<const char*, const char*> kUsualSymbols[ValveSettings::kSlots] = {
    {"00000018.dwg", "温控阀"}, {"00000031.dwg", "截止阀"}, {"00000037.dwg", "截止阀1"},
    {"00000005.dwg", "闸阀"},   {"00000007.dwg", "球阀"},   {"00000067.dwg", "安全阀"}};

// The settings as the file has them: switches as numbers, the symbols' paths below the library.
struct StoredSettings {
    explicit StoredSettings(const ValveSettings& settings) : values(settings) {
        for (ValveSymbol& shortcut : values.shortcuts)
            shortcut.path = NT::AnalyzeNtLibName(shortcut.path);
        values.chosen.path = NT::AnalyzeNtLibName(values.chosen.path);
    }

    // The list refers to this object's own members, which is how GetFields fills them, so the
    // object must outlive the list. A key text changed here no longer matches what earlier runs
    // have saved.
    StoredFields Fields() {
        StoredFields fields = {
            {"是否自动打断", breaksPipes}, {"是否自动沿线旋转", alignsToPipe}, {"是否跟随管道管径", takesPipeDiameter},
            {"轴测角度", values.angle},    {"管径", values.diameter},          {"标高", values.elevation},
            {"缩放比例", values.scale},    {"选择", values.chosen.path},       {"名称", values.chosen.name}};
        for (int i = 0; i < ValveSettings::kSlots; ++i) {
            fields.emplace_back("阀门文件" + NT::itoa(i), values.shortcuts[i].path);
            fields.emplace_back("阀门名称" + NT::itoa(i), values.shortcuts[i].name);
        }
        return fields;
    }

    // Has to be declared before the switches below, which take their initial values from it.
    ValveSettings values;
    int breaksPipes = values.breaksPipes;
    int alignsToPipe = values.alignsToPipe;
    int takesPipeDiameter = values.takesPipeDiameter;
};

}  // namespace

ValveSettings ValveSettings::Load() {
    ValveSettings usual;
    for (int i = 0; i < kSlots; ++i)
        usual.shortcuts[i] = {NT::GetNtDwgLibDir() + "SysLib\\" + kUsualSymbols[i].first, kUsualSymbols[i].second};
    usual.chosen = usual.shortcuts.front();

    StoredSettings stored(usual);
    NT::DefaultValues().GetFields(kGroup, stored.Fields());
    ValveSettings settings = stored.values;
    // Only a 1 counts as on; 0 and any other number mean off.
    settings.breaksPipes = stored.breaksPipes == 1;
    settings.alignsToPipe = stored.alignsToPipe == 1;
    settings.takesPipeDiameter = stored.takesPipeDiameter == 1;
    // A name that is not inside the library is none of ours: the usual symbol takes its place.
    for (int i = 0; i < kSlots; ++i) {
        const std::optional<CString> path = JoinInside(NT::GetNtDwgLibDir(), settings.shortcuts[i].path);
        settings.shortcuts[i] = path ? ValveSymbol{*path, settings.shortcuts[i].name} : usual.shortcuts[i];
    }
    const std::optional<CString> chosen = HeldInside(NT::GetNtDwgLibDir(), settings.chosen.path);
    settings.chosen = chosen ? ValveSymbol{*chosen, settings.chosen.name} : settings.shortcuts.front();
    return settings;
}

void ValveSettings::Save() const {
    NT::DefaultValues().SetFields(kGroup, StoredSettings(*this).Fields());
}

// With a drawing scale of 100 and a scale of 1.5 in the settings, the reference gets 150.
double ValveSettings::DrawnScale() const {
    return NT::GetOutDwgScale() * scale;
}

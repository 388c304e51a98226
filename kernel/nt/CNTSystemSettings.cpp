#include "kernel/nt/CNTSystemSettings.h"

#include "platform/base/DefaultValues.h"

namespace {

constexpr char kOutputScaleKey[] = "软件设置/出图比例";
constexpr char kDrawingScaleKey[] = "软件设置/绘图比例";
constexpr char kChineseHeightKey[] = "软件设置/中文字高";
constexpr char kWesternHeightKey[] = "软件设置/西文字高";

CNTSystemSettings& Settings() {
    return *CNTSystemSettings::GetInstance();
}

}  // namespace

CNTSystemSettings* CNTSystemSettings::GetInstance() {
    static CNTSystemSettings instance;
    return &instance;
}

StoredFields CNTSystemSettings::Fields() {
    return {{kOutputScaleKey, m_outputScale},
            {kDrawingScaleKey, m_drawingScale},
            {kChineseHeightKey, m_chineseTextHeight},
            {kWesternHeightKey, m_westernTextHeight}};
}

bool CNTSystemSettings::ReadData() {
    if (!NT::GetDefaultValue(kOutputScaleKey, m_outputScale))
        return false;
    NT::DefaultValues().GetFields("", Fields());
    return true;
}

bool CNTSystemSettings::SaveData() {
    return NT::DefaultValues().SetFields("", Fields());
}

double NT::GetOutDwgScale() {
    return Settings().GetOutDwgScale();
}

double NT::GetDrawingScale() {
    return Settings().GetDrawingScale();
}

double NT::GetZwZg() {
    return Settings().GetZwZg();
}

double NT::GetXwZg() {
    return Settings().GetXwZg();
}

bool NT::SetOutDwgScale(double scale) {
    Settings().SetOutDwgScale(scale);
    return SetDefaultValue(kOutputScaleKey, scale);
}

bool NT::SetDrawingScale(double scale) {
    Settings().SetDrawingScale(scale);
    return SetDefaultValue(kDrawingScaleKey, scale);
}

bool NT::SetZwZg(double height) {
    Settings().SetZwZg(height);
    return SetDefaultValue(kChineseHeightKey, height);
}

bool NT::SetXwZg(double height) {
    Settings().SetXwZg(height);
    return SetDefaultValue(kWesternHeightKey, height);
}

/*
 * Keeps what one pipe or riser command draws and lets the user change it at the prompt. The
 * constructor loads the stored values over the defaults, and Save writes the same fields back;
 * nothing is stored in between. OfferPipes and OfferSizes fill an Options whose actions change
 * this object directly, so it must outlive them. The choices lean on each other in one direction:
 * a new system may bring a new name, the name a new material, and the material a new diameter.
 */
#include "companions/waterpipe/PipeSettings.h"

#include <utility>

#include "platform/base/History.h"
#include "platform/base/Numbers.h"
#include "platform/catalog/Materials.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Screen.h"

namespace {

constexpr char kSupply[] = "供水";
constexpr char kRefrigerant[] = "冷媒";
constexpr char kCopper[] = "紫铜管";
constexpr char kSteel[] = "镀锌钢管";  // as at first
constexpr char kReturn[] = "回水";
constexpr int kElevationDecimals = 3;

constexpr std::pair<SystemId, const char*> kSystems[] = {
    {SystemId::Water, "水系统"},
    {SystemId::AirConditioningWater, "空调水"},
    {SystemId::Refrigerant, "多联机"},
    {SystemId::FloorHeating, "地板采暖"},
    {SystemId::HouseholdHeating, "分户采暖"},
    {SystemId::BuildingHeating, "垂直采暖"},
};

const char* TitleOf(SystemId system) {
    const auto found = std::ranges::find(kSystems, system, &std::pair<SystemId, const char*>::first);
    return found == std::end(kSystems) ? nullptr : found->second;
}

}  // namespace

bool IsReturnName(const CString& systemName) {
    return systemName.Contains(kReturn);
}

// The group ends in PIPE or RISER, so the two kinds with the same owner keep separate values: the
// owner of OfAnySystem gives HVAC\LAYOUT\RISER for risers. The members have their defaults before
// the body runs, so the loaded values replace them.
PipeSettings::PipeSettings(PipeType type, const CString& owner, std::optional<CString> namePrefix)
    : m_type(type),
      m_historyGroup(Format("HVAC\\%s%s", owner, type == PipeType::Riser ? "RISER" : "PIPE")),
      m_namePrefix(std::move(namePrefix)) {
    LoadHistory(m_historyGroup, Fields());
}

PipeSettings PipeSettings::OfHeating(PipeType type, SystemId system, bool trunk) {
    PipeSettings settings(type, HVAC::GetSysLayerKey(system) + (trunk ? "\\TRUNK" : "\\"), trunk ? "总" : "");
    // This must follow the construction, because SYSTEM is among the loaded fields and a stored
    // one would otherwise win.
    settings.system = system;
    return settings;
}

PipeSettings PipeSettings::OfAnySystem(PipeType type) {
    // No prefix differs from an empty one: with an empty prefix, as in OfHeating without a trunk,
    // the names are still made from supply and return.
    return {type, "LAYOUT\\", std::nullopt};
}

// Made anew at each call: settings are passed by value, and a kept list would go on referring to
// the members of the object that was copied.
StoredFields PipeSettings::Fields() {
    return {{"SYSTEM", system},       {"NAME", m_name},       {"SIDES", m_sides},
            {"DIAMETER", diameter},   {"MATERIAL", material}, {"SPACING", spacing},
            {"ELEVATION", elevation}, {"TOP", topElevation},  {"ANGLE", pairAngle}};
}

void PipeSettings::Save() {
    SaveHistory(m_historyGroup, Fields());
}

CStringArray PipeSettings::SystemNames() const {
    if (!m_namePrefix)
        return {m_name};
    // The supply has to come first: AddRisers puts the first name at the picked point and the next
    // one at the spacing from it. With the prefix 总 the pair is 总供水 and 总回水.
    if (m_sides == Sides::Both)
        return {*m_namePrefix + kSupply, *m_namePrefix + kReturn};
    return {*m_namePrefix + (m_sides == Sides::Return ? kReturn : kSupply)};
}

CString PipeSettings::Summary() const {
    const CStringArray names = SystemNames();
    CString text = Format("%s %s, %s, 管径 %s, 标高 %s", TitleOf(system) ? TitleOf(system) : "", Join(names, "+"),
                          material, NT::ftoa(diameter), NT::ftoa(elevation, kElevationDecimals));
    if (m_type == PipeType::Riser)
        text += " 至 " + NT::ftoa(topElevation, kElevationDecimals);
    return text + " m" + (names.size() > 1 ? ", 间距 " + NT::ftoa(spacing) : "");
}

void PipeSettings::OfferPipes(Options& options) {
    if (!m_namePrefix) {
        options.Add("sYstem", "系统", [this] { AskSystem(); });
        options.AddName("Name", "系统名称", KyHvacDuctLayerManager::GetAllSystemName(system), m_name, true,
                        [this] { SuitMaterialToName(); });
        return;
    }
    options.Add("Supply", "供水", [this] { m_sides = Sides::Supply; });
    options.Add("Return", "回水", [this] { m_sides = Sides::Return; });
    options.Add("Both", "供回水", [this] { m_sides = Sides::Both; });
    options.Add("Gap", "间距", [this] {
        // Zero is refused, as it would put both pipes in the same place; an answer other than kOk
        // leaves the old spacing.
        ArxDbgUiPrDoubleDef question("输入供回水间距(mm)", "", ArxDbgUiPrDouble::kNoZero, spacing);
        if (question.go() == ArxDbgUiPrBase::kOk)
            spacing = question.value();
    });
    if (m_type == PipeType::Riser)
        options.AddNumber("Angle", "排列角度", "度", pairAngle);
}

void PipeSettings::OfferSizes(Options& options) {
    options.AddNumber("Elevation", m_type == PipeType::Riser ? "底标高" : "标高", "m", elevation);
    if (m_type == PipeType::Riser)
        options.AddNumber("Top", "顶标高", "m", topElevation);
    options.AddSize("Diameter", "管径", diameter, [this] { SuitDiameterToMaterial(); });
    options.AddName("Material", "材料", CNTPipeMaterialManager::GetInstance().GetAllPipeMaterialName(), material, false,
                    [this] { SuitDiameterToMaterial(); });
}

void PipeSettings::AskSystem() {
    CStringArray choices;
    for (const auto& [id, title] : kSystems)
        choices.push_back(Format("%s(%d)", title, static_cast<int>(id)));
    const CString prompt = Format("\n输入系统编号 [%s] <%d>: ", Join(choices, "/"), static_cast<int>(system));
    // `continue` runs the last part of the loop head, which prints the refusal, and then the
    // question comes again. An answer other than RTNORM ends the loop with nothing changed.
    for (int number = 0; acedGetInt(prompt, number) == RTNORM; PrintLine("没有这个系统编号。")) {
        if (!std::in_range<short>(number) || !TitleOf(static_cast<SystemId>(number)))
            continue;
        // The system that the pipe has changes nothing: not a name of the user's own, nor the material and the size
        // that the user chose.
        if (static_cast<SystemId>(number) == system)
            return;
        system = static_cast<SystemId>(number);
        const CStringArray names = KyHvacDuctLayerManager::GetAllSystemName(system);
        // A name that the new system also has is kept, otherwise its first name is taken. Without
        // a list of names the old one stays.
        if (!names.empty() && std::ranges::find(names, m_name) == names.end())
            m_name = names.front();
        SuitMaterialToName();
        return;
    }
}

// Refrigerant runs in copper tube: choosing it, or leaving it, brings the delivered material that suits the pipe.
void PipeSettings::SuitMaterialToName() {
    const bool refrigerant = m_name.Contains(kRefrigerant);
    const CString suited = refrigerant ? kCopper : kSteel;
    // The material changes only when copper and refrigerant disagree: a 冷媒 name with steel gets
    // copper, another name with copper gets steel, and another name with a third material keeps
    // it. One that the catalogue lacks is not set.
    if (refrigerant != (material == kCopper) && CNTPipeMaterialManager::GetInstance().GetPipeMaterial(suited)) {
        material = suited;
        SuitDiameterToMaterial();
    }
}

// A pipe is bought in the sizes of its material: one that the material lacks gives way to its nearest.
void PipeSettings::SuitDiameterToMaterial() {
    const CNTPipeMaterial* found = CNTPipeMaterialManager::GetInstance().GetPipeMaterial(material);
    const std::optional<SNTPipeDNData> nearest = found ? found->NearestSize(diameter) : std::nullopt;
    if (!nearest || NT::IsEqual(nearest->size, diameter))
        return;
    PrintLine(Format("%s没有管径 %s，改用 %s。", material, NT::ftoa(diameter), NT::ftoa(nearest->size)));
    diameter = nearest->size;
}

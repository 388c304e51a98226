/*
 * Fills the drawing settings from one dictionary file, through lists that tie each stored name to
 * a field. Each settings object is built on the first call of its GetInstance and then serves the
 * whole run, starting from the defaults of its struct, which stay where the file has no value.
 * Settings of a system are read when first asked for, and they alone are written back, by
 * SaveToDict.
 */
#include "platform/catalog/DrawSettings.h"

#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
#include "platform/catalog/CatalogFile.h"
#include "platform/drawing/AcDbDatabase.h"

namespace {

// Read on first use and shared by all groups, so that a change put into it by SaveToDict is what
// later reads see.
CatalogFile& SettingsFile() {
    static CatalogFile file(NT::GetDataPath() + "HvacDrawSettings.xml");
    return file;
}

// A missing group leaves the fields as they are, so callers must set the defaults first.
void Read(const CString& group, const StoredFields& fields) {
    if (const KyDtDictionary* found = SettingsFile().FindDict(group))
        found->GetFields(fields);
}

// The enum's number is the group's name in the file: renumbering SystemId would give systems each
// other's stored settings.
CString GroupOf(SystemId system) {
    return NT::itoa(static_cast<int>(system));
}

// Serves both reading and saving. A new field of SHvacDrawSetData must be listed here too: the
// struct's comparison would notice its change, but the value would not be stored.
StoredFields FieldsOf(SHvacDrawSetData& data) {
    return {{"立管平面直径", data.riserPlanDiameter},
            {"竖管样式", data.vertPipeType},
            {"回水立管样式", data.returnVertPipeType},
            {"使用过桥弯", data.useBendBridge},
            {"过桥弯直径", data.bridgeDiameter},
            {"显示角度盘", data.showAngleDial},
            {"角度盘步长", data.dialStep},
            {"角度盘文字间隔", data.dialTextStep},
            {"分歧管长度", data.jointLength},
            {"分歧管支管长度", data.jointBranchLength},
            {"分歧管直管段长度", data.jointStraightLength},
            {"分歧管填充", data.jointFillUp},
            {"分歧管样式", data.jointStyle}};
}

SHvacDrawSetData ReadSystem(SystemId system) {
    SHvacDrawSetData data;
    Read(GroupOf(system), FieldsOf(data));
    return data;
}

// `firstType` is the type that all three fittings start with, 0 for rectangular ducts and 100 for
// round ones; a type stored in the group replaces it.
KyHvacDuctFitManager::Fittings ReadFittings(const CString& group, int firstType) {
    KyHvacDuctFitManager::Fittings data{{"圆弧", firstType}, {"变径", firstType}, {"乙字弯", firstType}};
    Read(group, {{"弯头类型", data.elbow.elbowType},
                 {"弯头曲率半径倍数", data.elbow.radiusRatio},
                 {"弯头节数", data.elbow.segmentCount},
                 {"变径长度方式", data.transition.lengthMode},
                 {"变径长度", data.transition.length},
                 {"变径角度", data.transition.angle},
                 {"乙字弯类型", data.offset.offsetType},
                 {"乙字弯曲率半径倍数", data.offset.radiusRatio},
                 {"乙字弯角度", data.offset.angle}});
    return data;
}

}  // namespace

KyHvacDrawSetManager& KyHvacDrawSetManager::GetInstance() {
    static KyHvacDrawSetManager instance;
    return instance;
}

// The gap filling of riser numbers lies in the radiators' group although it belongs to m_heating.
// Settings by system are left to GetDrawSetData.
KyHvacDrawSetManager::KyHvacDrawSetManager() {
    Read("散热器", {{"上接口距顶部", m_radiators.upperPortDistance},
                    {"下接口距底部", m_radiators.lowerPortDistance},
                    {"跨越管方式", m_radiators.crossover},
                    {"双立管连接方式", m_radiators.twoRiserConnection},
                    {"单立管顺流连接方式", m_radiators.oneRiserConnection},
                    {"单立管跨越连接方式", m_radiators.bypassConnection},
                    {"单立管跨越", m_radiators.riserBypass},
                    {"立管编号补缺", m_heating.fillRiserCodeGaps}});
}

// The system is mapped first, so that a diagram and its plan share one entry. Only a new entry is
// read from the file; later calls return it with the changes made during the run. References stay
// good as the map grows, since std::map does not move its entries.
SHvacDrawSetData& KyHvacDrawSetManager::GetDrawSetData(SystemId system) {
    const auto [entry, isNew] = m_systems.try_emplace(HVAC::GetHvacSystemType(system));
    if (isNew)
        entry->second = ReadSystem(entry->first);
    return entry->second;
}

void KyHvacDrawSetManager::SaveToDict(SystemId system) {
    system = HVAC::GetHvacSystemType(system);
    // Compared with what the dictionary would give now, defaults included, so that an unchanged
    // system neither adds a group nor rewrites the file.
    if (GetDrawSetData(system) == ReadSystem(system))
        return;
    SettingsFile().FindOrAddDict(GroupOf(system))->SetFields(FieldsOf(GetDrawSetData(system)));
    SettingsFile().Save();
}

AcDbObjectId KyHvacDrawSetManager::GetLabelTextStyle() {
    constexpr double kWidthFactor = 0.8;
    const CString name = "暖通标注";
    AcDbSymbolTable& styles = WorkingDatabase().textStyleTable();
    // A style of this name that the drawing already has is used as it stands, even with another
    // font or width.
    if (const AcDbObjectId existing = styles.getAt(name))
        return existing;
    auto style = std::make_unique<AcDbTextStyleTableRecord>(name);
    style->setFileName("simsun.ttc");
    style->setXScale(kWidthFactor);
    return styles.add(std::move(style));
}

KyHvacDuctFitManager& KyHvacDuctFitManager::GetInstance() {
    static KyHvacDuctFitManager instance = [] {
        constexpr int kFirstRoundType = 100;
        KyHvacDuctFitManager data{ReadFittings("风管\\矩形", 0), ReadFittings("风管\\圆形", kFirstRoundType)};
        Read("风管", {{"竖风管洞口符号", data.holeSymbolType},
                      {"高差连接方式", data.heightOffsetMode},
                      {"高差备用连接方式", data.secondOffsetMode},
                      {"高差曲率半径倍数", data.heightOffsetRadiusRatio},
                      {"高差角度", data.heightOffsetAngle}});
        return data;
    }();
    return instance;
}

KyHvacDuctFlangeManager& KyHvacDuctFlangeManager::GetInstance() {
    // The stored name means "not drawn", which is why the value 1 is kNoFlanges and the default 0
    // leaves flanges on.
    static KyHvacDuctFlangeManager instance = [] {
        KyHvacDuctFlangeManager data;
        Read("风管\\法兰", {{"不绘制", data.flangeType},
                            {"样式", data.flangeEntityType},
                            {"出头", data.offset},
                            {"厚度", data.thickness},
                            {"封头", data.sealer}});
        return data;
    }();
    return instance;
}

KyHvacDuctDisplayManager& KyHvacDuctDisplayManager::GetInstance() {
    static KyHvacDuctDisplayManager instance = [] {
        KyHvacDuctDisplayManager data;
        Read("显示", {{"矩形弯头中心线", data.rectangularElbowBaseLine},
                      {"圆形弯头中心线", data.roundElbowBaseLine},
                      {"打断间距", data.breakOffset}});
        return data;
    }();
    return instance;
}

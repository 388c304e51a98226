#include <gmock/gmock.h>

#include "kernel/nt/CNTManagerLayer.h"
#include "kernel/nt/NT.h"
#include "kernel/nt/PlanSettings.h"
#include "platform/base/TextFiles.h"
#include "platform/drawing/AcDbDatabase.h"
#include "tests/support/ScratchHome.h"

namespace {

class Settings : public testing::Test {
protected:
    ScratchHome m_home;
};

TEST_F(Settings, TextsGetTheHvacStyleAtTheStoredSizes) {
    NT::SetDefaultValue("软件设置/西文字高", 2.5);
    NT::SetDefaultValue("系统设置\\TextStyle\\UseBigFont", 0);
    ASSERT_TRUE(NT::CreateKNtTextStyle());
    const auto* style = Peek<AcDbTextStyleTableRecord>(WorkingDatabase().textStyleTable().getAt(NT::GetTextStyle()));
    EXPECT_EQ(style->getName() + "," + style->fileName() + "," + style->bigFontFileName(), "QV_KNT,QV_HZ.shx,");

    AcDbText text;
    NT::SetTextAttribute(&text, false);
    EXPECT_EQ(std::tuple(text.textStyleName(), text.height(), text.widthFactor()), std::tuple("QV_KNT", 250, 0.7));

    NT::SetTextStyle("standard");
    NT::CreateKNtTextStyle();
    NT::SetFontType(FontType::CurrentStyle);
    NT::SetOutDwgScale(50);
    NT::SetTextAttribute(&text, true);
    EXPECT_EQ(std::tuple(text.textStyleName(), text.height(), text.widthFactor()), std::tuple("Standard", 150, 1));
}

TEST_F(Settings, AMissingOutputScaleHidesTheOtherValues) {
    CIDPEx file;
    file.FindOrAddChild("软件设置").SetSubValue("中文字高", 5.0);
    ASSERT_TRUE(file.Save(NT::GetDefaultValueIdpPathName()));
    EXPECT_EQ(NT::GetZwZg(), 3);
}

TEST_F(Settings, PlanConventionsAreScaledSavedAndReadAgain) {
    SKTPlanSettings cooling;
    CKTPlanSettings::GetInstance()->GetPlanSettingsData(cooling, true);
    EXPECT_EQ(std::tuple(cooling.riserDiameter, cooling.ringStyle2.size, cooling.leaderStyle1.textHeight),
              std::tuple(150, 800, 300));

    CRHSSystemSettings& settings = *CRHSSystemSettings::GetInstance();
    ASSERT_TRUE(settings.SaveData());
    CIDPEx file;
    ASSERT_TRUE(file.Open(NT::GetDefaultValueIdpPathName()) && file.GetSubItem("软件设置"));
    CIDPEx* prefix = file.FindPath({"采暖平面图参数", "立/竖管设置", "供水立/竖管编号前缀"});
    ASSERT_TRUE(prefix);
    prefix->SetValue("RG");
    ASSERT_TRUE(file.Save(NT::GetDefaultValueIdpPathName()) && settings.LoadData());
    SRHSPlanSettings heating;
    settings.GetPlanSettingsData(heating, true);
    EXPECT_EQ(std::tuple(heating.supplyPrefix, heating.ringStyle1.size, heating.ringStyle2.size),
              std::tuple("RG", 800, 8));

    ASSERT_TRUE(SaveDataFile(NT::GetDefaultValueIdpPathName(), "<idp"));
    EXPECT_FALSE(settings.SaveData());
    EXPECT_EQ(ReadDataFile(NT::GetDefaultValueIdpPathName()).bytes, "<idp");
}

class LayerScheme : public Settings {
protected:
    static constexpr char kFanCoils[] = "空调-平面图风机盘管";

    static AcDbObjectId LayerId(const CString& name) { return WorkingDatabase().layerTable().getAt(name); }

    void BuildAndSavePlan() {
        m_scheme.RemoveAll();
        auto* system = new CNTSystemLayer;
        auto* group = new CNTGroupLayer;
        system->SetName("空调");
        group->SetName("平面图");
        m_scheme.Add(system);
        system->Add(group);
        group->Add(new CNTLayer({kFanCoils, "FCU", 4, "DASHED", 1, 0.25}));
        m_scheme.SetPlanName("P1");
        ASSERT_TRUE(m_scheme.SaveData());
    }

    CNTManagerLayer& m_scheme = *CNTManagerLayer::GetInstance();
};

TEST_F(LayerScheme, ASavedPlanMakesAndRestylesItsLayers) {
    BuildAndSavePlan();
    CIDPEx file;
    ASSERT_TRUE(file.Open(m_home.Path("Data/LayerManager/P1.idp")));
    EXPECT_EQ(file.GetSubItem("Version")->Value(), StoredValue(CString("1.0")));
    const CIDPEx* stored = file.FindPath({"方案名称", "0", "空调", "0", "平面图", kFanCoils});
    EXPECT_TRUE(stored && stored->GetChildCount() == 9);

    m_scheme.RemoveAll();
    EXPECT_FALSE(m_scheme.IsExist(kFanCoils));
    ASSERT_TRUE(m_scheme.ReadData("P1"));
    ASSERT_EQ(NT::GetUserLayer(kFanCoils), "FCU");
    OpenForWrite<AcDbLayerTableRecord>(LayerId("FCU"))->setColorIndex(1);
    NT::GetUserLayer(kFanCoils);
    const auto* layer = Peek<AcDbLayerTableRecord>(LayerId("FCU"));
    CString id;
    NT::GetXdata(layer, "图层标识", id);
    EXPECT_EQ(std::tuple(layer->colorIndex(), layer->linetype(), layer->lineWeight(), id),
              std::tuple(4, "DASHED", 25, kFanCoils));

    EXPECT_EQ(NT::GetUserLayer("X"), "X");
    EXPECT_EQ(NT::GetMngUserLayer("X"), "");
    EXPECT_FALSE(LayerId("X"));
}

TEST_F(LayerScheme, APlanThatCannotBeUsedLeavesTheTreeAlone) {
    BuildAndSavePlan();
    const std::pair<std::string, bool> cases[] = {
        {R"(<idp><item name="Version" text="2.0"/></idp>)", true},
        {R"(<idp><item name="Version" text="1.0"/><item name="方案名称"><item name="0"/></item></idp>)", false},
        {"<idp><item", false}};
    for (const auto& [text, result] : cases) {
        ASSERT_TRUE(SaveWholeFile(m_home.Path("Data/LayerManager/P2.idp"), text));
        EXPECT_EQ(m_scheme.ReadData("P2"), result) << text;
        EXPECT_EQ(NT::GetMngUserLayer(kFanCoils), "FCU");
    }
    EXPECT_FALSE(m_scheme.SaveData());
    EXPECT_FALSE(m_scheme.ReadData("../LayerManager/P1") || m_scheme.SaveData());
}

TEST_F(LayerScheme, EveryDeliveredLayerCanBeMadeAsThePlanSays) {
    for (const char* id : {"公用标注", "地板-地板盘管", "分户-平面图供水干管上设备", "空调-系统图冷(热)水回水立管标注"})
        EXPECT_TRUE(m_scheme.IsExist(id)) << id;
    for (const auto& system : m_scheme.Children()) {
        for (const auto& group : system->Children()) {
            for (const auto& row : group->Children()) {
                const CString id = row->GetKntLayer();
                NT::GetUserLayer(id);
                const auto* layer = Peek<AcDbLayerTableRecord>(LayerId(id));
                ASSERT_TRUE(layer) << id;
                EXPECT_EQ(std::pair(layer->colorIndex(), layer->linetype()),
                          std::pair(row->GetColorIndex(), row->GetLineType()));
            }
        }
    }
}

}  // namespace

/*
 * Runs pipe catalogues, layer naming, draw settings, the equipment library and the chooser dialogs
 * through the command fixture. Where a dialog is involved, a lambda goes to Call together with
 * scripted input steps; the test then looks at what the lambda stored by reference, at Output() or
 * at files on disk. Tests that need a library or settings file write it first, because the code
 * under test reads it from the data folders.
 */
#include "platform/catalog/Catalog.h"

#include "platform/base/Paths.h"
#include "platform/base/TextFiles.h"
#include "platform/catalog/RefrigerantPipes.h"
#include "platform/catalog/Water.h"
#include "platform/hvac/Hvac.h"
#include "tests/support/CommandTest.h"

using namespace testing;

namespace {

using Catalog = CommandTest;

TEST_F(Catalog, LayersAreNamedByRuleForAnySystemName) {
    KyDbHvacPipe pipe;
    HVAC::SetHvacEntLayer(pipe, "回水", true, SystemId::FloorHeating);
    EXPECT_EQ(pipe.layer(), "暖-地板-平面图-回水-管线");
    EXPECT_EQ(Peek<AcDbLayerTableRecord>(pipe.layerId())->linetype(), "DASHED");

    // Layer names cannot hold < or >, so each becomes an underscore: 供水<1> turns into 供水_1_.
    HVAC::SetHvacEntLayer(pipe, "高区-供水<1>", false, SystemId::BuildingHeatingDiagram);
    EXPECT_EQ(pipe.layer(), "暖-垂直-系统图-高区-供水_1_-管线");
    // The way back starts from the user's layer name alone, although the system name 高区-供水 itself
    // contains the hyphen that separates the parts.
    const CString internal = KyHvacDuctLayerManager::TransUserLayerToSys(pipe.layer());
    EXPECT_TRUE(internal.EndsWith("-NT_MODEL_PIPE"));
    EXPECT_EQ(KyHvacDuctLayerManager::GetLayerComment(internal), "RG");
    // A suffix must survive in both directions: 标注 becomes LABEL on the internal name, and the
    // property lookup on that name gives 标注 again.
    EXPECT_EQ(KyHvacDuctLayerManager::TransUserLayerToSys(pipe.layer() + "标注"), internal + "LABEL");
    EXPECT_EQ(KyHvacDuctLayerManager::GetLayerProp(internal + "LABEL")->layer, pipe.layer() + "标注");
    EXPECT_FALSE(KyHvacDuctLayerManager::IsSystemLayer("暖-墙"));
}

TEST_F(Catalog, TheMaterialDialogSavesOnlyWithOk) {
    std::optional<CString> chosen;
    const auto edit = [&](const char* button) {
        // The button comes last, so both runs make the same edits and differ only in how the
        // dialog is closed.
        Call([&] { chosen = HVAC::ShowPipeMaterialDlg("镀锌钢管"); }, ":set 102 铜管", ":click 104", ":cell 101 0 0 22",
             button);
    };
    edit(":click 2");
    // Fails if a name was returned or if the manager already knows 铜管, so edits may not reach the
    // manager before the dialog is confirmed.
    EXPECT_FALSE(chosen || CNTPipeMaterialManager::GetInstance().GetPipeMaterial("铜管"));
    edit(":click 1");
    EXPECT_THAT(CNTPipeMaterialManager::GetInstance().GetPipeMaterial(chosen.value())->GetAllPipeName(),
                ElementsAre("DN22"));
    EXPECT_THAT(ReadWholeFile(HomePath("Data/PipeMaterials.xml")).bytes, HasSubstr("铜管"));
}

TEST_F(Catalog, ADamagedSettingsFileIsReportedAndKept) {
    const CString file = NT::GetDataPath() + "HvacDrawSettings.xml";
    // Cut off inside a tag, so it cannot be parsed as XML.
    ASSERT_TRUE(SaveDataFile(file, "<dictionary><item"));
    Call([] {
        DrawSettingsOf(SystemId::FloorHeating).showAngleDial = false;
        KyHvacDrawSetManager::GetInstance().SaveToDict(SystemId::FloorHeating);
    });
    EXPECT_THAT(Output(), HasSubstr("HvacDrawSettings.xml 已损坏"));
    // Saving a changed setting must leave the unreadable file byte for byte as it was, or the user
    // would lose what could still be rescued from it.
    EXPECT_EQ(ReadDataFile(file).bytes, "<dictionary><item");
}

// The ports of multi-split units snap to these lines, and what they snap to must be ordered as copper tube.
TEST_F(Catalog, EveryRefrigerantLineComesInACopperSize) {
    const CNTPipeMaterial* copper = CNTPipeMaterialManager::GetInstance().GetPipeMaterial("紫铜管");
    ASSERT_TRUE(copper);
    for (const auto line : {OrvoVRVPipeDiameterManager::Line::Liquid, OrvoVRVPipeDiameterManager::Line::Gas}) {
        // An empty list would let the loop below pass without checking a single size.
        EXPECT_THAT(OrvoVRVPipeDiameterManager::GetListData(line), Not(IsEmpty()));
        for (const double diameter : OrvoVRVPipeDiameterManager::GetListData(line))
            EXPECT_TRUE(copper->HasSize(diameter)) << diameter;
    }
    EXPECT_EQ(OrvoVRVPipeDiameterManager::GetValidDiameter(0, OrvoVRVPipeDiameterManager::Line::Liquid), 6.35);
}

TEST_F(Catalog, HotWaterIsLighterAndFlowsFasterInANarrowPipe) {
    EXPECT_NEAR(NT::GetDensity(4), 1000, 0.05);
    EXPECT_NEAR(NT::GetDensity(65), 980.6, 0.05);
    // 800 kg/h is 800 / 3600 / 980.6 = 0.0002266 m³/s; divided by the bore area of 0.000201 m²
    // this gives 1.127 m/s.
    EXPECT_NEAR(NT::GetVelocity(800, 980.6, 0.016), 1.127, 0.001);  // m/s of 800 kg/h in 16 mm
}

TEST_F(Catalog, TheLibraryListsItemsAndRefusesDrawingsOutsideIt) {
    // The block path of P1 climbs three folders up and so leaves the library, while that of P2
    // stays inside.
    ASSERT_TRUE(SaveDataFile(GetEquipLibDir() + "\\Test\\LibGroup.dmls", R"(<dictionary><item key="泵"><item key="甲厂">
        <item key="P1"><item key="型号" value="P1"/><item key="二维图块" value="..\..\..\x.dwg"/></item>
        <item key="P2"><item key="型号" value="P2"/><item key="二维图块" value="2.dwg"/></item></item></item></dictionary>)"));
    EXPECT_THAT(KyDtEquipLibEnumSubDir("Test\\泵"), Optional(ElementsAre("甲厂")));
    EXPECT_THAT(KyDtEquipLibEnumItem("Test\\泵\\甲厂", "型号"), Optional(ElementsAre("P1", "P2")));
    // The search value differs from the stored 2.dwg in case and must still match.
    EXPECT_EQ(KyDtEquipLibGetParam("Test\\泵", "二维图块", "2.DWG").value().front().value, "P2");
    // An unknown folder gives no result at all, which is different from an empty list.
    EXPECT_FALSE(KyDtEquipLibEnumSubDir("Test\\泵\\乙厂"));

    CString drawing;
    // Confirming P1 must be refused and leave the dialog open; otherwise the steps that pick P2
    // would have nothing to act on.
    Call([&] { drawing = KyDtEquipLibSelectDrawing("Test\\LibGroup.dmls", "二维图块"); }, ":row 100 P1", ":click 1",
         ":row 100 P2", ":click 1");
    EXPECT_TRUE(drawing.EndsWith("Test\\Test\\2.dwg")) << drawing;
}

TEST_F(Catalog, ChoosersOpenOnTheCurrentItem) {
    CString symbol = "SysLib\\00000031.dwg", name;
    // The :get step prints the current choice before :row changes it, which is how the output
    // shows the item the dialog opened on.
    Call([&] { HVAC::SelValveBlk(symbol, name); }, ":get 100", ":row 100 闸阀", ":click 1");
    EXPECT_THAT(Output(), HasSubstr("100 = 截止阀"));
    EXPECT_EQ(symbol + name, "SysLib\\00000005.dwg闸阀");

    Call([&] { name = HVAC::ShowRadMngDlg("M-132型").value(); }, ":set 101 钢制板式", ":click 102", ":click 1");
    EXPECT_EQ(CNTRadiatorManager::GetInstance().Groups().back().models.back(), name);
}

}  // namespace

/*
 * Covers the fan coil catalogue, with its makers, models and saved connections, and the blocks
 * that show a unit in the drawing. The catalogue tests change data through one
 * CKTDatabaseOperation and often read it back through another, so they see what was stored. The
 * block tests follow a label that lives inside the block definition, where references could share
 * it.
 */
#include "kernel/equipment/CKTDatabaseOperation.h"
#include "kernel/equipment/FanCoilBlocks.h"
#include "kernel/nt/NT.h"
#include "platform/dxf/Dxf.h"
#include "tests/support/CommandTest.h"

namespace {

using FanCoilCatalogue = CommandTest;
using FanCoilBlock = CommandTest;

// Reads through a new CKTDatabaseOperation, so a change that stayed inside the caller's object
// would not show.
CStringArray ModelsOf(const CString& factory) {
    CStringArray names;
    for (const SKTFCUEquipmentData& data : CKTDatabaseOperation().GetAllEquipment()) {
        if (data.factory == factory)
            names.push_back(data.model);
    }
    return names;
}

// Labels belong to the block definition, not to the reference, so two references to one definition
// would return the same texts.
std::vector<const AcDbText*> LabelsOf(AcDbObjectId id) {
    std::vector<const AcDbText*> texts;
    for (const AcDbObjectId part :
         Peek<AcDbBlockTableRecord>(Peek<AcDbBlockReference>(id)->blockTableRecord())->entityIds()) {
        if (const auto* text = Peek<AcDbText>(part))
            texts.push_back(text);
    }
    return texts;
}

TEST_F(FanCoilCatalogue, ModelsStayReachableAfterARemoval) {
    CKTDatabaseOperation catalogue;
    // A model needs an existing maker, so this fails until AddFactory has run.
    EXPECT_FALSE(catalogue.AddEquipment({.model = "A"}, "甲", false));
    EXPECT_TRUE(catalogue.AddFactory("甲"));
    EXPECT_FALSE(catalogue.AddFactory("甲"));
    for (const char* model : {"A", "B", "C"})
        EXPECT_TRUE(catalogue.AddEquipment({.model = model}, "甲", false));
    EXPECT_FALSE(catalogue.AddEquipment({.model = "A"}, "甲", false));
    // Renaming B to C would give the maker two models called C, so it is refused.
    EXPECT_FALSE(catalogue.ChangeEquipmentData("B", "甲", {.model = "C"}));
    EXPECT_TRUE(catalogue.ChangeEquipmentData("B", "甲", {.model = "B2", .heating = 3.5}));
    EXPECT_TRUE(catalogue.RemoveEquipment("A", "甲"));
    // Added after A has gone: the new entry must not take the place of B2 or C, which are both
    // still expected below.
    EXPECT_TRUE(catalogue.AddEquipment({.model = "D"}, "甲", false));
    EXPECT_TRUE(catalogue.RemoveFactory("示例厂家"));
    EXPECT_TRUE(catalogue.ChangeFactoryName("甲", "乙"));

    EXPECT_THAT(ModelsOf("乙"), ElementsAre("B2", "C", "D"));
    SKTFCUEquipmentData data;
    EXPECT_FALSE(catalogue.GetEquipmentData("B2", "甲", data));
    EXPECT_TRUE(catalogue.GetEquipmentData("B2", "乙", data));
    EXPECT_EQ(data.heating, 3.5);
}

TEST_F(FanCoilCatalogue, ADamagedFileStaysAsItIs) {
    const CString path = ResolveForWriting(NT::GetDataPath() + "FCUData.idp");
    ASSERT_TRUE(SaveWholeFile(path, "<idp><item"));
    EXPECT_FALSE(CKTDatabaseOperation().AddFactory("甲"));
    EXPECT_EQ(ReadWholeFile(path).bytes, "<idp><item");
}

TEST_F(FanCoilCatalogue, ImportsAnOlderInstallation) {
    CIDPEx old;
    old.SetSubValue("Count", 1);
    CIDPEx& maker = old.SetSubValue("Manufacturer0", 0);
    maker.SetSubValue("ManufacturerName", CString("旧厂"));
    maker.SetSubValue("FanCoilAr", 0).SetSubValue("Count", 2);
    // Both entries carry the model name X, so the first is imported and the second fails as a
    // duplicate, leaving a total of 1.
    for (const char* key : {"FanCoil0", "FanCoil1"}) {
        CIDPEx& model = maker.GetSubItem("FanCoilAr")->SetSubValue(key, 0);
        model.SetSubValue("szMode", CString("X"));
        model.SetSubValue("nAirFlowH", 500);
    }
    CreateFolders(HomePath("old/Dwglib/FJPG"));
    ASSERT_TRUE(old.Save(HomePath("old/Dwglib/FJPG/FANCOIL.IDP")));
    // The import finds the older installation through this setting, so it has to be set before
    // CopyFromOldIdp runs.
    NT::SetDefaultValue("软件设置/旧版安装目录", HomePath("old"));

    Call([] { CKTDatabaseOperation().CopyFromOldIdp(); });
    EXPECT_THAT(Output(),
                AllOf(HasSubstr("ADD X IN 旧厂 ... Success!"), HasSubstr("Faied!"), HasSubstr("Total Add:1")));
    SKTFCUEquipmentData data;
    EXPECT_TRUE(CKTDatabaseOperation().GetEquipmentData("X", "旧厂", data));
    EXPECT_EQ(data.airFlowHigh, 500);
    EXPECT_EQ(data.cadLength, 0);
}

TEST_F(FanCoilCatalogue, ConnectionsOfKnownSystemsAreSaved) {
    CKTDatabaseOperation saved, read;
    // Saving before Initial is refused.
    EXPECT_FALSE(saved.SaveFCUConnectDuctData("New", {{"送风"}}));
    ASSERT_TRUE(saved.Initial());
    EXPECT_TRUE(saved.SaveFCUConnectPipeData("New", {{"热水供水"}}));
    // Replaces the list saved just before instead of adding to it. The entry named 无 is dropped,
    // so two of the three remain and 冷凝水 is at index 1.
    EXPECT_TRUE(saved.SaveFCUConnectPipeData("New", {{"冷水供水"}, {"无"}, {"冷凝水", {1, 2, 3}}}));
    EXPECT_TRUE(saved.SaveFCUConnectDuctData("New", {{.systemName = "送风", .faceWidth = 630}}));

    CNTArray<SKTFCUMainPipeData> pipes;
    CNTArray<SKTFCUDuctData> ducts;
    // The names differ from the saved one in case and must still match.
    ASSERT_TRUE(read.Initial() && read.GetFCUConnectPipeData("NEW", pipes) && read.GetFCUConnectDuctData("new", ducts));
    ASSERT_EQ(pipes.Length(), 2);
    EXPECT_EQ(pipes[1].systemName, "冷凝水");
    EXPECT_THAT(pipes[1].start, IsAt({1, 2}));
    EXPECT_EQ(ducts[0].faceWidth, 630);
    EXPECT_FALSE(read.GetFCUConnectPipeData("other", pipes));

    CStringArray names, layers;
    EXPECT_TRUE(read.GetAllPipecoilName(names) && read.GetAllMainPipeLayer(layers) && read.GetAllRiserLayer(layers));
    EXPECT_THAT(names, AllOf(SizeIs(7), Contains("冷凝水")));
    EXPECT_THAT(layers, AllOf(SizeIs(14), Contains("空调-平面图冷凝水立管")));
}

TEST_F(FanCoilBlock, ACopyKeepsItsPictureAndLabel) {
    AcDbObjectId id;
    EXPECT_EQ(NT::InsertFCUBlock("../QvNtLib/_LG", "X", {}, 1, 0, id), RTERROR);
    ASSERT_EQ(NT::InsertFCUBlock("FP-A", "FP-A", {1000, 0}, 1, kPi, id), RTNORM);
    ASSERT_TRUE(NT::AddOrModifyFCUXhBz(id, "FP-A", "first"));
    // The clone points to the same block definition, so relabelling the original has to give it a
    // definition of its own.
    const AcDbObjectId copy = AddToCurrentSpace(Peek<AcDbBlockReference>(id)->clone());

    ASSERT_TRUE(NT::ReflectedFCUBlockReference(id, false));
    const AcDbObjectId mirrored = Peek<AcDbBlockReference>(id)->blockTableRecord();
    NT::SetXdata(id, kFlipModeKey, kFlippedUpDown);
    ASSERT_TRUE(NT::AddOrModifyFCUXhBz(id, "FP-A", "second"));
    // The second label replaces the mirrored definition, and the one left without a reference must
    // go.
    EXPECT_TRUE(mirrored.isErased());

    ASSERT_THAT(LabelsOf(id), SizeIs(1));
    EXPECT_EQ(LabelsOf(id)[0]->textString(), "second");
    // In the block's coordinates, the up-down flip moves the label from 175 to -175 and turns it
    // by half a turn. The copy keeps its text and place.
    EXPECT_THAT(LabelsOf(id)[0]->alignmentPoint(), IsAt({0, -175}));
    EXPECT_EQ(LabelsOf(id)[0]->rotation(), kPi);
    ASSERT_THAT(LabelsOf(copy), SizeIs(1));
    EXPECT_EQ(LabelsOf(copy)[0]->textString(), "first");
    EXPECT_THAT(LabelsOf(copy)[0]->alignmentPoint(), IsAt({0, 175}));
}

TEST_F(FanCoilBlock, AFlatDrawingKeepsItsScaleAcross) {
    AddLine({0, 0}, {1000, 0});
    const CString path = HomePath("flat.dxf");
    // The result is false on success.
    ASSERT_FALSE(SaveDxfFile(WorkingDatabase(), path));
    const auto reference = NT::CreateFCUBlockReference(path, "FLAT", 800, 500);
    ASSERT_TRUE(reference);
    // The line is 1000 wide, so x scales by 800 / 1000 = 0.8. It has no height to divide 500 by,
    // so y keeps 1.
    EXPECT_EQ(reference->scaleFactors(), AcGeVector3d(0.8, 1, 1));
}

}  // namespace

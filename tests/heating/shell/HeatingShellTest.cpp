/*
 * Checks the heating module as a whole: its list of commands, unloading and loading it, the
 * marking of risers, translated texts and the splitting of lists at ampersands.
 */
#include "heating/res/KyUtPushResource.h"
#include "heating/res/ModuleTexts.h"
#include "platform/base/Paths.h"
#include "platform/hvac/Hvac.h"
#include "tests/support/CommandOrder.h"
#include "tests/support/CommandTest.h"

namespace {

using HeatingShell = CommandTest;

TEST_F(HeatingShell, CommandsStandInTheirOrder) {
    // The literals join into one text, so each line but the last needs its closing space to keep
    // two names apart.
    ExpectCommandsInOrder(
        "OrvoHeatingSystem",
        "OrvoPipeCoilCal OrvoDrawCoils OrvoTelescopeCase OrvoHandDrawDoubleCoils OrvoHandDrawSingleCoils "
        "OrvoDrawManifold OrvoDrawSpecialShapeCoils OrvoYjCl OrvoCoilsToPLine OrvoPLineToCoils OrvoDelCoils "
        "OrvoCoilStatistical OrvoCoilConnect ORVOFHLGBZ ORVOFHGGBZ ORVOFHZGGBZ ORVOFHSRQHZ ORVOFHSRQLGG ORVOFHXTT "
        "ORVOCZSRQBJ ORVOCZSRQHZ ORVOCZGGBZ ORVOCZZGGBZ ORVOCZLGBZ ORVOCZZLGBZ ORVOCZSRQLG ORVOCZPMTFZ ORVOCZXTT "
        "ORVOFHDGHZ ORVOFHSCHZ ORVOTHSHGGXTT ORVOTHSHLGXTT ORVOTHSRQTH ORVOTHMOVELG ORVOTHCOPYLG ORVOTHDELLG "
        "ORVOTHLGLINK ORVOTHGHSQF ORVOKTQZLJ ORVOKTCDTJ ORVOFHLJSRQ KyTestRad ORVOSZLGXTT ORVOKTFJPGHZ ORVOKTQHZ "
        "ORVOKTFJPGGLQ ORVOWATERPUMPQHZ ORVOVRVSNJBZ ORVOVRVSWJBZ ORVOVRVQRJHQBZ ORVOSBBJ ORVOKTFJPGLJDY "
        "ORVOVRVLJDY ORVOKTFJPGLJGG ORVOKTFJPGLJFG ORVOVRVSBLG");
}

TEST_F(HeatingShell, UnloadingTakesAwayItsOwnCommandsAndCallbacks) {
    ASSERT_TRUE(KyDbHvacPipeEquipment().GetEditMethod());
    ASSERT_TRUE(acrxUnloadModule("OrvoHeatingSystem"));
    // The edit method belongs to the class, not to one object, so a fresh radiator shows whether
    // the module took its callback away.
    EXPECT_FALSE(KyDbHvacPipeEquipment().GetEditMethod());
    EXPECT_TRUE(TryLines({"ORVOSZLGXTT"}));
    // These two commands must still run while the module is out.
    Run("KYCKXTID", "", "KNT_SETXDATA", "");
    // Loading it again gives the command back, and its message on escape proves that it is really
    // running.
    ASSERT_TRUE(acrxLoadModule("OrvoHeatingSystem"));
    Run("ORVOSZLGXTT", ":esc");
    EXPECT_THAT(Output(), HasSubstr("转换立管系统图失败!"));
}

TEST_F(HeatingShell, MarkingRisersTagsEachPipeOnce) {
    Add<KyDbHvacPipe>(AcGePoint3d(0, 0), AcGePoint3d(1000, 0));
    Add<KyDbHvacPipe>(AcGePoint3d(0, 500), AcGePoint3d(1000, 500));
    AddLine({0, 900}, {1000, 900});
    // Both runs select the same pipes. The exact match below allows one application name (1001)
    // and one string (1000), so a second tag would fail. The line is selected too but must stay
    // without data.
    Run("ORVOSZLGXTT", ":all", "", "ORVOSZLGXTT", ":window -100,-100 1100,1000", "");
    EXPECT_THAT(Output(), Not(HasSubstr("失败")));
    for (const KyDbHvacPipe* pipe : All<KyDbHvacPipe>())
        EXPECT_THAT(pipe->xData(), ElementsAre(resbuf(1001, "RiserSys"), resbuf(1000, "true")));
    EXPECT_THAT(Only<AcDbLine>().xData(), IsEmpty());
}

TEST_F(HeatingShell, TextsAreTranslatedOnlyWithADictionary) {
    EXPECT_EQ(TranslateModuleText("提示"), "提示");
    KyDtDictionary dictionary;
    dictionary.SetValue("提示", "Note");
    ASSERT_TRUE(dictionary.SaveToXML(NT::GetSystemPath() + "Language/ORVOHEATINGSYSTEM.xml"));
    {
        // The resource is active as long as this object lives. The inner block ends it, so that
        // the check after it sees both globals cleared.
        const KyUtPushResource outer;
        EXPECT_EQ(TranslateModuleText("提示"), "Note");
        EXPECT_EQ(ModuleResources::Current()->ModuleName(), "OrvoHeatingSystem");
    }
    EXPECT_FALSE(ModuleResources::Current() || g_pCurModuleLang);
}

TEST(AmpersandList, AppendsEmptyPiecesToo) {
    CStringArray pieces;
    SplitAmpersandList("a&", pieces);
    // The array is not emptied between calls: the first adds two pieces and this one adds a third.
    SplitAmpersandList("", pieces);
    EXPECT_THAT(pieces, ElementsAre("a", "", ""));
}

}  // namespace

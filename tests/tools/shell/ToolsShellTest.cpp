/*
 * Checks the order in which the tools register their commands, the storage of typed extended data,
 * and the start of the system calculator. The data test looks at the stored bytes as well as the
 * text read back. The calculator test changes PATH and the display variables step by step, so its
 * runs must keep their order.
 */
#include <unistd.h>

#include <filesystem>

#include "kernel/nt/XData.h"
#include "platform/base/Files.h"
#include "tests/support/CommandOrder.h"
#include "tests/support/CommandTest.h"

namespace {

using ToolsShell = CommandTest;

TEST_F(ToolsShell, CommandsStandInTheirOrder) {
    ExpectCommandsInOrder(
        "OrvoTools",
        "KNT_GXZS KNT_GXZX KNT_ZDDD KNT_DDHY KNT_SCLBX KNT_DYT KNT_YLBK KNT_SETXDATA KNT_SYSCALCULATE KNT_PDBZ "
        "KNT_BGBZ KNT_ZSBZ KNT_GJBZ KNT_SRQBZ KNT_DHBZ KNT_QVINSERTNTLIB KNT_FMTH KNT_GXBJ KNT_LGBJ KNT_SRQBJ "
        "KNT_GXRL KNT_FJPGBJOLD KNT_CLBTJ KNT_CLBSZ KNT_CLBBJ KNT_CLBHB ORVOLAYEROP_OPENHVAC ORVOLAYEROP_CLOSEHVAC "
        "ORVOLAYEROP_FREEZEHVAC ORVOLAYEROP_THAWHVAC ORVOLAYEROP_OPENNONHVAC ORVOLAYEROP_CLOSENONHVAC "
        "ORVOLAYEROP_FREEZENONHVAC ORVOLAYEROP_THAWNONHVAC");
}

TEST_F(ToolsShell, TypedXDataSurvivesSaving) {
    const CString note(u'供', 150);
    AddLine({0, 0}, {1000, 0});
    Run("KNT_SETXDATA", "500,0", "NOTE", note, "TALMIRO", "x", "用途", "a b", "LOST", ":esc");
    EXPECT_THAT(Output(), AllOf(HasSubstr("写入扩展数据成功!"), HasSubstr("写入扩展数据失败!")));
    SaveAndReopen();

    const AcDbLine& line = Only<AcDbLine>();
    const ResBufList items = line.xData("NOTE");
    ASSERT_THAT(items, SizeIs(4));
    // Each 供 is the two bytes B9 A9, so 150 of them make 300 bytes, split into 127, 127 and 46
    // behind the leading item. As 127 is odd, the first piece ends on B9 and the next begins with
    // A9, and reading has to join the pieces before decoding.
    EXPECT_THAT(items[1].AsBytes(), AllOf(SizeIs(127), Contains(0xB9).Times(64)));
    EXPECT_EQ(items[2].AsBytes().front(), 0xA9);
    EXPECT_THAT(items[3].AsBytes(), SizeIs(46));
    CString value;
    EXPECT_TRUE(NT::GetXdata(&line, "NOTE", value) && value == note);
    EXPECT_TRUE(NT::GetXdata(&line, "用途", value) && value == "a b");
    // The name LOST was typed, but its value was cancelled, so nothing may be stored.
    EXPECT_FALSE(NT::GetXdata(&line, "LOST", value));
}

TEST_F(ToolsShell, TheCalculatorStartsOrSaysWhyNot) {
    const std::string noCalculator = "没有找到计算器程序：PATH 中没有 gnome-calculator、kcalc";
    const std::string noDisplay = "没有可用的显示器";
    // PATH now holds the test's own folder alone, which hides any calculator installed on the
    // machine.
    setenv("PATH", HomePath("").ToUtf8().c_str(), 1);
    setenv("DISPLAY", ":99", 1);
    Run("KNT_SYSCALCULATE");
    EXPECT_THAT(Output(), HasSubstr(noCalculator));

    // It would write where it was started; without a display it must not be.
    const std::string script = "#!/bin/sh\necho started >> " + HomePath("started").ToUtf8() + "\n";
    ASSERT_TRUE(SaveWholeFile(HomePath("kcalc"), script));
    std::filesystem::permissions(HomePath("kcalc").ToUtf8(), std::filesystem::perms::owner_all);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Run("KNT_SYSCALCULATE");
    EXPECT_THAT(Output(), HasSubstr(noDisplay));
    setenv("DISPLAY", ":99", 1);
    Run("KNT_SYSCALCULATE");
    // The program runs on its own after the command returns, so the test waits up to 100 times 20
    // ms, or two seconds.
    for (int wait = 0; wait < 100 && !FileExists(HomePath("started")); ++wait)
        usleep(20'000);
    // A single line also proves that the run without a display started nothing, since the script
    // appends.
    EXPECT_EQ(ReadWholeFile(HomePath("started")).bytes, "started\n");
}

}  // namespace

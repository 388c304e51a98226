#include <filesystem>

#include "kernel/nt/XData.h"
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
    EXPECT_THAT(items[1].AsBytes(), AllOf(SizeIs(127), Contains(0xB9).Times(64)));
    EXPECT_EQ(items[2].AsBytes().front(), 0xA9);
    EXPECT_THAT(items[3].AsBytes(), SizeIs(46));
    CString value;
    EXPECT_TRUE(NT::GetXdata(&line, "NOTE", value) && value == note);
    EXPECT_TRUE(NT::GetXdata(&line, "用途", value) && value == "a b");
    EXPECT_FALSE(NT::GetXdata(&line, "LOST", value));
}

TEST_F(ToolsShell, TheCalculatorStartsOrIsReportedMissing) {
    const std::string noCalculator = "没有找到可以启动的计算器程序";
    setenv("PATH", HomePath("").ToUtf8().c_str(), 1);
    Run("KNT_SYSCALCULATE");
    EXPECT_THAT(Output(), HasSubstr(noCalculator));
    std::filesystem::create_symlink("/bin/true", HomePath("kcalc").ToUtf8());
    Run("KNT_SYSCALCULATE");
    EXPECT_THAT(Output(), Not(HasSubstr(noCalculator)));
}

}  // namespace

/*
 * Feeds damaged DXF text to the reader and checks which faults end the reading with an error and
 * which are repaired with a warning. Repaired drawings are saved, audited by ezdxf and read a
 * second time, so a repair has to hold in the file as well as in memory.
 */
#include "tests/platform/dxf/DxfTest.h"

using namespace testing;

namespace {

TEST_F(DxfTest, RefusesWhatIsNoWholeDrawingAndSaysWhereAndWhy) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "plan.dxf：文件是空的"},
        {std::string("AC1027\0\0\0\0", 10), "另存为 DXF"},
        {"Binary DXF\r\n\x1A", "二进制"},
        {"\x89PNG\r\n", "plan.dxf 第 1 行：不是 DXF 文件"},
        {Tags("0|SECTION 2|ENTITIES 0|LINE 10|1"), "第 8 行：文件到此中断"},
        {Tags("0|SECTION 2|ENTITIES 0|LINE 10"), "第 7 行：文件到此中断"},
        {Tags("0|SECTION 2|HEADER 0|ENDSEC"), "文件到此中断"},
        {Tags("0|SECTION 2|ENTITIES 0|LINE oops 10|1 0|ENDSEC 0|EOF"), "第 7 行：此处应为组码"},
        {Tags("0|SECTION 2|ENTITIES 0|LINE 10|1,5 0|ENDSEC 0|EOF"), "第 8 行：组码 10 的值不是数字"},
    };
    for (const auto& [bytes, message] : cases) {
        const DxfReadResult result = ReadDxf(bytes, "plan.dxf");
        EXPECT_FALSE(result) << message;
        EXPECT_THAT(result.error.ToUtf8(), HasSubstr(message));
    }
    EXPECT_THAT(ReadDxfFile(m_home.Path("none.dxf")).error.ToUtf8(), HasSubstr("none.dxf：文件不存在"));
    // SaveDxfFile returns a message only on failure; value_or turns an unexpected success into an
    // empty text, which fails the match.
    EXPECT_THAT(SaveDxfFile(AcDbDatabase(), m_home.Path("no/folder.dxf")).value_or("").ToUtf8(),
                HasSubstr("folder.dxf"));
}

TEST_F(DxfTest, RepairsCommonFaultsWithAMessageAndKeepsTheRest) {
    // Names a version, unlike FileOf, whose files have no header and are therefore read as R12.
    const CString header = "0|SECTION 2|HEADER 9|$ACADVER 1|AC1015 0|ENDSEC 0|SECTION 2|ENTITIES ";
    const std::pair<std::string, const char*> cases[] = {
        {FileOf("0|LINE 0|LINE"), "按 R12 读取"},
        {Tags(header + "0|LINE 5|A 0|LINE 5|A 0|POINT 0|ENDSEC 0|EOF"), "句柄缺失或重复，已重新编号（共 2 处）"},
        {FileOf("0|LINE 0|ENDSEC 0|LINE"), "多余的 ENDSEC"},
        {FileOf("0|LINE 0|LINE") + "junk", "EOF 之后"},
        {FileOf("0|LINE 10|nan 0|LINE 0|VERTEX"), "VERTEX 不属于任何实体"},
        {FileOf("0|LINE 0|INSERT 2|LOST 0|LINE"), "图块 LOST 没有定义"},
        {FileOf("0|LINE 0|LINE 0|INSERT 2|A", "0|BLOCK 2|A 0|INSERT 2|B 0|ENDBLK 0|BLOCK 2|B 0|INSERT 2|A 0|ENDBLK"),
         "包含其自身"},
    };
    for (const auto& [bytes, message] : cases) {
        SCOPED_TRACE(message);
        const DxfReadResult result = ReadDxf(bytes, "plan.dxf");
        ASSERT_TRUE(result) << result.error;
        EXPECT_THAT(AllWarnings(result), HasSubstr(message));
        const CString path = Save(*result.database);
        // The cases have two LINE entities each, placed around or next to the fault, so losing a
        // neighbour shows in the count.
        EXPECT_TRUE(PassesAudit(path, "assert len(msp.query('LINE')) == 2"));
        // The saved file holds the repaired state, so reading it again has nothing left to report.
        EXPECT_EQ(AllWarnings(ReadDxfFile(path)), "");
    }
}

TEST_F(DxfTest, WithoutACodePageTextIsUtf8OrElseGbk) {
    // The same layer 墙, once in UTF-8 and once in GBK. The two GBK bytes also form a valid UTF-8
    // sequence for another letter, so validity alone cannot decide.
    for (const std::string layer : {"墙", "\xC7\xBD"}) {
        const DxfReadResult result = ReadDxf(
            "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\n" + layer + "\r\n0\r\nENDSEC\r\n0\r\nEOF", "plan.dxf");
        EXPECT_TRUE(result.database->layerTable().has("墙"));
    }
}

}  // namespace

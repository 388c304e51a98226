#include <gmock/gmock.h>

#include <sys/stat.h>
#include <QImage>
#include <QProcess>

#include "platform/base/Files.h"
#include "platform/base/QtString.h"
#include "platform/drawing/Entities.h"
#include "platform/dxf/Dxf.h"
#include "tests/support/ForeignPlan.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ScratchHome.h"

namespace {

using testing::HasSubstr;

class Batch : public testing::Test {
protected:
    int Talmiro(const QString& arguments, const std::string& script) {
        EXPECT_TRUE(SaveWholeFile(m_home.Path("in.scr"), script));
        QProcess program;
        program.setWorkingDirectory(ToQString(m_home.Path("")));
        program.start(TALMIRO_PROGRAM, arguments.split(' '));
        EXPECT_TRUE(program.waitForFinished(120'000));
        m_output = program.readAllStandardOutput().toStdString();
        m_errors = program.readAllStandardError().toStdString();
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    size_t LinesIn(const CString& name) const {
        const DxfReadResult read = ReadDxfFile(m_home.Path(name));
        return read ? read.database->entitiesOfClass(AcDbLine::desc()).size() : 0;
    }

    ScratchHome m_home;
    std::string m_output;
    std::string m_errors;
};

TEST_F(Batch, PlaysAScriptIntoADrawingAndAPicture) {
    ASSERT_EQ(Talmiro("--script in.scr --output a.dxf --png a.png",
                      "LINE\r\n0,0\r\n@3000,0\r\n@2000<90\r\n\r\nERASE\r\n1500,0\r\n\r\nU\r\n"),
              0)
        << m_errors;
    EXPECT_THAT(m_output, HasSubstr("命令: LINE\n指定第一个点: 0,0\n"));
    EXPECT_EQ(LinesIn("a.dxf"), 2u);
    EXPECT_EQ(QImage(ToQString(m_home.Path("a.png"))).size(), QSize(1600, 1000));

    ASSERT_EQ(Talmiro("a.dxf --script in.scr --output a.dxf", "ERASE\n1500,0\n\nLINE"), 0) << m_errors;
    EXPECT_EQ(LinesIn("a.dxf"), 1u);
}

TEST_F(Batch, AFailureHasItsStatusAndTouchesNoOutput) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"--script in.scr", 2, "in.scr:2: "},      {"--scale 2", 2, "--scale"}, {"--png", 2, "--png"},
        {"--script none.scr", 1, "none.scr"},      {"none.dxf", 1, "none.dxf"}, {"in.scr", 1, "in.scr"},
        {"--png no/where.png", 1, "no/where.png"},
    };
    ASSERT_TRUE(SaveWholeFile(m_home.Path("out.dxf"), "former"));
    for (const auto& [arguments, status, named] : cases) {
        EXPECT_EQ(Talmiro(QString("--output out.dxf ") + arguments, "CIRCLE 0,0 5\nNOSUCH\n"), status) << arguments;
        EXPECT_THAT(m_errors, HasSubstr(named));
        EXPECT_EQ(ReadWholeFile(m_home.Path("out.dxf")).bytes, "former") << arguments;
    }
}

TEST_F(Batch, TheDrawingAndItsPictureAreSavedTogetherOrNotAtAll) {
    const FullDisk disk(m_home.Path("disk").ToUtf8(), "former picture");
    SKIP_WITHOUT(disk);
    ASSERT_TRUE(SaveWholeFile(m_home.Path("out.dxf"), "former"));
    EXPECT_EQ(Talmiro("--script in.scr --output out.dxf --png disk/old", "CIRCLE 0,0 5000"), 1);
    EXPECT_THAT(m_errors, HasSubstr("无法保存 disk/old：磁盘空间不足"));
    EXPECT_EQ(ReadWholeFile(m_home.Path("out.dxf")).bytes, "former");
    EXPECT_EQ(ReadWholeFile(disk.OldFile().string()).bytes, "former picture");
}

TEST_F(Batch, AnOutputThatIsNoRegularFileIsNeverReplaced) {
    ASSERT_EQ(mkfifo(m_home.Path("pipe").ToUtf8().c_str(), 0600), 0);
    EXPECT_EQ(Talmiro("--script in.scr --output pipe", "CIRCLE 0,0 5"), 1);
    EXPECT_THAT(m_errors, HasSubstr("无法保存 pipe：这不是普通文件"));
    EXPECT_TRUE(std::filesystem::is_fifo(m_home.Path("pipe").ToUtf8()));
}

TEST_F(Batch, APictureHasTheFormatItsNameAsksFor) {
    ASSERT_EQ(Talmiro("--script in.scr --png a.JPG --output b.dxf", "CIRCLE 0,0 5"), 0) << m_errors;
    EXPECT_EQ(ReadWholeFile(m_home.Path("a.JPG")).bytes.substr(0, 3), "\xFF\xD8\xFF");
    EXPECT_EQ(Talmiro("--script in.scr --png a.dxf --output b.dxf", "CIRCLE 0,0 5\nNOSUCH"), 2);
    EXPECT_THAT(m_errors, HasSubstr("不支持 .dxf 格式"));
    EXPECT_THAT(m_errors, HasSubstr("png"));
}

TEST_F(Batch, APlanInAnotherUnitIsNamedOnStandardErrorAndLeftAsItIs) {
    SaveForeignPlan(m_home.Path("metres.dxf"));
    ASSERT_EQ(Talmiro("metres.dxf --script in.scr --output out.dxf", "LINE 0,0 1,0\n"), 0) << m_errors;
    EXPECT_EQ(m_errors,
              "talmiro: metres.dxf 的长度单位为米（INSUNITS 6，1 米 = 1000 毫米），本程序按毫米绘图和计算。"
              "图形未换算。\n");
    const DxfReadResult read = ReadDxfFile(m_home.Path("out.dxf"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read.database->variable("INSUNITS").AsInt(), 6);
    EXPECT_DOUBLE_EQ(Peek<AcDbLine>(read.database->entitiesOfClass(AcDbLine::desc()).front())->endPoint().x, 5.6);

    SaveForeignPlan(m_home.Path("millimetres.dxf"), 4, 1000);
    ASSERT_EQ(Talmiro("millimetres.dxf --script in.scr --output out.dxf", ""), 0) << m_errors;
    EXPECT_EQ(m_errors, "");
}

}  // namespace

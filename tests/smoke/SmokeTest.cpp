/*
 * Tests the smoke control calculation through its classes and through the finished program. A test
 * fills `project` with AddLocation and its shorthands, Book saves it and has the program read it
 * and write a workbook or document, and OfficeRows turns the result into text to search. The exit
 * status tells the outcomes apart: 0 for a book written, 1 for a project that cannot be read or a
 * book that cannot be saved, 2 for arguments that are refused, 3 for a book written with something
 * to report. Later tests disturb the program's files, folders and rights while it runs.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <thread>

#include "platform/base/Encoding.h"
#include "platform/base/Files.h"
#include "platform/base/QtString.h"
#include "smoke/books/CFPYKBook.h"
#include "smoke/storage/CFPYStorage.h"
#include "tests/support/OfficeRows.h"
#include "tests/support/OpenFolder.h"
#include "tests/support/ScratchHome.h"

using namespace testing;

namespace {

using Plume = SFPYJiXiePY_DataInfo::Plume;

class Smoke : public Test {
protected:
    // Each in a system of its own.
    template <class Manager>
    static auto& AddLocation(Manager& manager, int type, const CString& recordName) {
        // Each call adds a new system with a single location, both numbered by how many systems
        // there are by then: the second call makes S2 with L2. The books name the locations this
        // way in their notes.
        auto& system = manager.Append(std::make_unique<typename Manager::Child>(0));
        system.SetName(Format("S%d", manager.children.size()));
        auto& location = system.Append(std::make_unique<typename Manager::Child::Child>(type));
        location.SetName(Format("L%d", manager.children.size()));
        location.record->name = recordName;
        return *location.record;
    }
    // The cast is not checked, so the record type named by the caller must be the one that belongs
    // to `type`, such as SFPYJixFY_LouTiJianInfo with kStairwell.
    template <class Record>
    Record& Supply(int type, const CString& name) {
        return static_cast<Record&>(AddLocation(project.supply, type, name));
    }
    SFPYJiXiePY_DataInfo& Mechanical(PlaceType place) {
        return AddLocation(project.mechanicalExhaust, place, g_strPaiYanLocArr[place]);
    }
    SFPYZiRanPY_DataInfo& Natural(PlaceType place) {
        return AddLocation(project.naturalExhaust, place, g_strPaiYanLocArr[place]);
    }

    // What the program says goes to `errors`. The shell sets the variables first, such as "TALMIRO_FAIL=…".
    int RunProgram(const CString& projectFile, const CString& book, const CString& variables = {}) {
        // The line is run by the shell with the paths in single quotes. `variables` stands
        // unquoted in front of the program, so it can hold assignments, a limit ended by a
        // semicolon or another command that starts the program. Only what the program writes to
        // its error output is kept.
        const CString said = home.Path("said.txt");
        const int status = std::system(
            Format("%s %s '%s' '%s' 2>'%s'", variables, SMOKE_PROGRAM, projectFile, book, said).ToUtf8().c_str());
        errors = ReadWholeFile(said).bytes;
        return WEXITSTATUS(status);
    }

    // Runs the program with TMPDIR given, held where `hold` says (see tests/support/hold) while `meanwhile` acts.
    int RunHeld(const CString& book, const CString& tmpdir, const char* hold, const std::function<void()>& meanwhile) {
        const QString mark = ToQString(home.Path("held"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", ToQString(tmpdir));
        environment.insert("LD_PRELOAD", HOLD_LIBRARY);
        environment.insert("TALMIRO_HOLD", hold);
        environment.insert("TALMIRO_HOLD_MARK", mark);
        // AddressSanitizer refuses to start when another library is loaded ahead of its own,
        // unless this check is turned off. The option is appended so that those already set stay
        // in force.
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(SMOKE_PROGRAM, {ToQString(file), ToQString(book)});
        const QDeadlineTimer patience(60'000);
        // Waits for the mark file that shows the program is held. waitForFinished(10) serves as
        // the pause between two looks and also ends the loop when the program exits without ever
        // being held.
        while (!QFile::exists(mark) && !program.waitForFinished(10) && !patience.hasExpired()) {
        }
        const bool held = QFile::exists(mark);
        EXPECT_TRUE(held) << "the program never came to " << hold;
        if (held)
            meanwhile();
        // Removing the mark lets the program go on, so it must come after `meanwhile` has finished
        // and before the wait for the end.
        QFile::remove(mark);
        EXPECT_TRUE(program.waitForFinished(60'000));
        errors = program.readAllStandardError().toStdString();
        // A crash gives -1, which no test expects as a status.
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    // The project is saved, and read again by the program.
    std::string Book(const char* extension, int expectedStatus = 0) {
        // Saved on every call, so a test can change a record between two books and see the change
        // in the second.
        EXPECT_TRUE(CFPYStorage::SaveProject(&project, file));
        EXPECT_EQ(RunProgram(file, home.Path("book.") + extension), expectedStatus);
        return OfficeRows(home.Path("book.") + extension);
    }
    std::vector<std::string> Books(int expectedStatus = 0) {
        return {Book("xlsx", expectedStatus), Book("docx", expectedStatus)};
    }

    std::unique_ptr<CFPYProject> ReadEdited(const CString& from, const CString& to) {
        EXPECT_TRUE(CFPYStorage::SaveProject(&project, file));
        CString text = ReadWholeFile(file).bytes;
        // At least one replacement must happen, or the test would go on with a sound file. The
        // edited project stays at `file`, where the tests then run the program on it.
        EXPECT_GT(text.Replace(from, to), 0) << from;
        EXPECT_TRUE(SaveWholeFile(file, text.ToUtf8()));
        return CFPYStorage::ReadProject(file);
    }

    // Declared first because `file` is made from it, and members are initialised in the order of
    // their declaration.
    ScratchHome home;
    const CString file = home.Path("project.idp");
    CFPYProject project;
    std::string errors;
};

TEST_F(Smoke, AStairwellIsLaidOutByItsTypeAndExtent) {
    auto& stairwell = Supply<SFPYJixFY_LouTiJianInfo>(kStairwell, "=1号楼梯");
    stairwell.above.floors = 13;
    stairwell.above.height = 48.1;
    stairwell.above.doors[0].gap = 0.004;
    stairwell.above.leakingDoors = 10;
    EXPECT_NEAR(stairwell.CalculateFinaL(), 50824.129, 1e-3);

    stairwell.below.exponent = 0;  // of a half that is not there
    const auto books = Books();
    // The last column is the design volume, 1.2 times the one before it: 39304.129 * 1.2 gives
    // 47164.95. The half below ground is shown as "-" and its spoilt exponent is not complained
    // about.
    EXPECT_EQ(CString(books[0]).Split("\n")[18], "S1|L1|=1号楼梯|地上：13|-|地上：48.100|-|39304.129|47164.954");
    EXPECT_THAT(books, Each(AllOf(HasSubstr("=  4744.129 m^3/h"), HasSubstr("5.总送风量(查表值) L = 36100.000"),
                                  HasSubstr("机械防烟系统|1个"))));

    // Now the half below ground counts, and with it the exponent of 0 set above. The books are
    // still written, with words in place of the figure and the input named, and the status is 3.
    stairwell.extent = SFPYJixFY_LouTiJianInfo::Extent::Both;
    EXPECT_THAT(Books(3), Each(AllOf(HasSubstr("3.设计送风量 L = 无法计算"), HasSubstr("输入有误：指数 n"))));
}

TEST_F(Smoke, TablesInterpolateWhereTheyShould) {
    const SFPYJixFY_QianShiInfo room;
    EXPECT_DOUBLE_EQ(room.CalculatLBySheJi(), 39580 * 1.2);
    // Besides a volume the lookup can give -1 or 0, and a caller has to tell these from a figure.
    EXPECT_THAT((std::array{room.CalculatLBySheet(24, 1), room.CalculatLBySheet(50, 1), room.CalculatLBySheet(30, 3)}),
                ElementsAre(-1, 42400, 0));
    const SFPYJiXiePY_DataInfo zone;
    // The garage shows the rule: from 32250 at 4.5 m to 39000 at 9 m it rises by 1500 a metre. At
    // 2 m it gives 30000 and not the 28500 of that slope, so it is held at the lower end, and at
    // 9.1 m it steps to 40500 instead of 39150. An office of 6 m and a guest room of 8 m give 0,
    // no volume from the table.
    const std::tuple<double, PlaceType, double> volumes[] = {
        {7.5, kOffice, 148500}, {6, kOffice, 0},     {12, kWarehouse, 385000}, {8, kGuestRoom, 0},
        {4.5, kGarage, 32250},  {2, kGarage, 30000}, {9, kGarage, 39000},      {9.1, kGarage, 40500}};
    for (const auto& [height, place, volume] : volumes)
        EXPECT_DOUBLE_EQ(zone.CalculatVBySheet(height, place), volume) << height << ' ' << place;
}

TEST_F(Smoke, FiguresOfTheWorkbookAddUpAndTextsStayTexts) {
    // The name and the number look like figures on purpose: stored as a number, "07" would lose
    // its zero.
    auto& stairwell = Supply<SFPYJixFY_LouTiJianInfo>(kStairwell, "1");
    stairwell.above.floors = 13;
    stairwell.number = "07";
    Mechanical(kOffice).clearHeight = 7.5;
    Book("xlsx");
    // The name "1" and the 编号 "07" of the stairwell are texts; "地上：13", "-" and the header's "%.3f " are as they
    // were printed.
    EXPECT_THAT(CellKinds(home.Path("book.xlsx"),
                          {"B11", "C19", "D19", "E19", "H19", "G22", "B25", "D25", "F25", "E28", "F51"}),
                ElementsAre("B11 n 0\"个\"", "C19 s @", "D19 s @", "E19 s @", "H19 n 0.000", "G22 n 0", "B25 s @",
                            "D25 s @", "F25 n 0", "E28 n 0.000", "F51 n 0.000\" \""));
}

TEST_F(Smoke, VentsAreJudgedAgainstTheDesignVolume) {
    auto& shop = Mechanical(kShop);
    shop.clearHeight = 15;
    shop.fuelToSmokeLayer = 11.1;
    shop.layerBelowVent = 2;
    // The limit for one vent is 44006.694, so eight may take 352053.552. That is more than the
    // calculated 333778.955 but less than the design volume of 400534.746, which is 1.2 times as
    // much, so the verdict must be that the limit is exceeded.
    shop.ventCount = 8;
    // At 7.5 m an office has 148500 in the table, and the summary shows that with 1.2 times as
    // much, 178200.
    Mechanical(kOffice).clearHeight = 7.5;
    EXPECT_THAT(Books(),
                Each(AllOf(ContainsRegex("333778.955.8.44006.694.*400534.746"), HasSubstr("= 87.618 kg/s"),
                           HasSubstr("= 79.102 K"), Not(HasSubstr("未超过")), HasSubstr("5.超过最大允许排烟量"),
                           HasSubstr("9.排烟量 V = 122355.513"), ContainsRegex("148500.000.*178200.000"))));
    // Ten vents may take 440066.94, more than the design volume, so the verdict turns.
    shop.ventCount = 10;
    EXPECT_THAT(Book("xlsx"), HasSubstr("5.未超过最大允许排烟量"));
}

TEST_F(Smoke, InletsThatAreTooSmallHaveNoSolution) {
    auto& hall = Natural(kOtherPlace);
    hall.clearHeight = 10;
    hall.fuelToSmokeLayer = 8;
    hall.layerBelowVent = 2;
    hall.inletArea = 40;
    EXPECT_THAT(Books(),
                Each(AllOf(HasSubstr("截面积 43.175 m^2"), ContainsRegex("6.烟羽流的质量流量.Z>Z1.* 50.426"))));
    // Below the least inlet area of 28.149 the equation has no solution. The books must say so
    // without a unit after the word, and name the area that is needed.
    hall.inletArea = 24;
    EXPECT_THAT(Books(3), Each(AllOf(HasSubstr("|无解\n"), HasSubstr("截面积 无解"), Not(HasSubstr("无解 m")),
                                     HasSubstr("进气口总面积须大于 28.149 m^2"))));
    // The least area does not depend on the area entered, so it can be worked out even when that
    // is 0.
    hall.inletArea = 0;
    EXPECT_NEAR(hall.CalculateMinA0(), 28.149, 1e-3);
}

TEST_F(Smoke, ComputedAppendixRowsAreDeclaredAndMissesAreNoFigures) {
    auto& shop = Mechanical(kShop);
    shop.ventLimitMethod = 1;
    shop.ventCount = 2;
    // Sets the three values by which the limit for a vent is looked up: heat release, clear height
    // and thickness of the smoke reservoir.
    const auto set = [&](double heatRelease, double height, double thickness) {
        std::tie(shop.heatRelease, shop.clearHeight, shop.reservoirThickness) =
            std::tuple(heatRelease, height, thickness);
    };
    set(3000, 4, 1);
    EXPECT_THAT(Books(), Each(AllOf(HasSubstr("|2|13000.000|26000.000|"), HasSubstr("请对照标准核实。\n涉及：L1\n"),
                                    HasSubstr("请对照标准核实。\n计算结果"))));
    set(1500, 3, 0.5);
    EXPECT_THAT(Book("xlsx"), AllOf(HasSubstr("|2|2200.000|"), Not(HasSubstr("注："))));
    // For these thicknesses the table gives no value. The -1 by which the lookup reports this must
    // not reach the book as a figure, nor may a verdict on the limit be printed.
    for (double thickness : {0.6, 1.5}) {
        set(1500, 3, thickness);
        EXPECT_THAT(Book("xlsx", 3),
                    AllOf(HasSubstr("|不适用查表|不适用查表|"), HasSubstr("临界排烟量 =  不适用查表 \n"),
                          Not(HasSubstr("-1")), Not(HasSubstr("最大允许"))));
    }
    EXPECT_GT(shop.FindLsFromSheet(7, 0.7, 2500), 0);
    g_listSheetDataFuLuB_Q = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(shop.FindLsFromSheet(3, 0.5, 1000), 2200);
    EXPECT_EQ(shop.FindLsFromSheet(3, 0.5, 9000), -1);
}

TEST_F(Smoke, ABadInputIsNamedAndGivesNoResult) {
    using Zone = SFPYZiRanPY_DataInfo;
    // Each case spoils one field of an otherwise sound zone, reached through a pointer to member,
    // and gives a piece of text that the complaint must contain. The value 1e300 is positive but
    // far too large for a finite result.
    const std::tuple<PlaceType, double Zone::*, double, const char*> cases[] = {
        {kOffice, &Zone::fuelToSmokeLayer, -1, " Z "},   {kOffice, &Zone::ambientDensity, 0, "ρ0"},
        {kOffice, &Zone::specificHeat, 0, "Cρ"},         {kOffice, &Zone::ventVelocity, 0, "风速"},
        {kGarage, &Zone::layerBelowVent, -1, "db"},      {kGarage, &Zone::windowFlowCoefficient, 0, "Cv"},
        {kGarage, &Zone::inletFlowCoefficient, 0, "C0"}, {kOffice, &Zone::fuelToSmokeLayer, 1e300, "有限"},
    };
    for (const auto& [place, input, value, name] : cases) {
        Zone& zone = Natural(place);
        zone.clearHeight = 8;
        // The zone must be free of complaints before the field is spoilt, so that the message
        // found afterwards comes from that field alone.
        EXPECT_THAT(zone.CheckInputs(), IsEmpty());
        zone.*input = value;
        EXPECT_THAT(Join(zone.CheckInputs(), "").ToUtf8(), HasSubstr(name));
    }
    // Removes the spoilt zones, so the books at the end hold just the corridor, which passes with
    // its default values, and the office.
    project.Clear();
    EXPECT_THAT(Natural(kCorridor).CheckInputs(), IsEmpty());

    auto& office = Mechanical(kOffice);
    office.clearHeight = 8;
    office.ventCount = -2;
    EXPECT_THAT(Join(office.CheckInputs(), "").ToUtf8(), HasSubstr("排烟口个数"));
    office.ventCount = 1;
    office.plume = Plume::Window;
    office.windowToSmokeLayer = -2;
    EXPECT_THAT(Books(3), Each(AllOf(HasSubstr("|无法计算|1|无法计算|无法计算|无法计算"), HasSubstr("Zw + αw 不能"),
                                     Not(HasSubstr("无法计算 m")), Not(HasSubstr("最大允许")), Not(HasSubstr("nan")))));
}

TEST_F(Smoke, CopiesAreDeepAndKeepTheirNames) {
    project.SetName("一期");
    Mechanical(kShop);
    Mechanical(kOffice);
    auto& systems = project.mechanicalExhaust.children;
    // Empties one location, so that copying meets one without its contents. At the end such a
    // project cannot be saved, and the book reports one problem.
    systems[0]->children[0]->Clear();
    // Copying a project onto itself must leave it as it was; the names and children checked below
    // were in it before.
    project.Copy(&project);

    const CFPYProject copy(project);
    const auto& copied = *copy.mechanicalExhaust.children.at(1);
    EXPECT_EQ(copy.GetName() + copied.GetName(), "一期S2");
    // Parents must point into the copy. Pointers kept from the source would lead back to the
    // original tree.
    EXPECT_EQ(copied.GetParent(), &copy.mechanicalExhaust);
    EXPECT_EQ(copied.children[0]->GetParent(), &copied);
    // A copied project keeps the names of its systems, here S2, but Clone of a single system gives
    // the default name.
    EXPECT_EQ(copied.Clone()->GetName(), "机械排烟系统");

    const CFPYCalObject* zone = systems[1]->children[0].get();
    project.DeletePtr(zone);
    // The second call is given a pointer whose object is already gone and must change nothing. One
    // system is left, as the location deleted was the only one of S2.
    project.DeletePtr(zone);
    EXPECT_EQ(project.mechanicalExhaust.GetSysNum(), 1);
    // The zone was deleted from the original, and its copy still has its record.
    EXPECT_EQ(copied.children[0]->record->name, "办公室");
    EXPECT_FALSE(CFPYStorage::SaveProject(&copy, file));
    EXPECT_THAT(FPY::WriteBook(copy, BookType::Word, home.Path("a.docx")).problems, SizeIs(1));
}

TEST_F(Smoke, DamagedFilesAreRefusedOrReported) {
    Supply<SFPYJixFY_QianShiInfo>(kFrontRoom, "前室");
    for (const char* version : {"1.1", "0.9"})
        EXPECT_FALSE(ReadEdited("text=\"1.0\"", Format("text=\"%s\"", version))) << version;
    // A wrong number of smoke supply systems makes the whole file unreadable, while in the loop
    // below a wrong number of locations or doors is only reported.
    EXPECT_FALSE(ReadEdited("机械防烟系统\" int=\"1\"", "机械防烟系统\" int=\"2\""));
    EXPECT_EQ(RunProgram(file, home.Path("a.xlsx")), 1);
    // The file claims two entries and holds one. The project is read with what is there, and the
    // book is written with status 3.
    for (const CString list : {"防烟部位数", "前室疏散门"}) {
        const auto read = ReadEdited(list + "\" int=\"1\"", list + "\" int=\"2\"");
        ASSERT_TRUE(read);
        EXPECT_EQ(read->supply.GetSysNum(), 1);
        EXPECT_EQ(RunProgram(file, home.Path("a.xlsx")), 3) << list;
    }
    // The value has the wrong type, int in place of double. It is replaced by the default, and the
    // message names the location and the field.
    const auto read = ReadEdited("\"修正系数\" double=\"1.2\"", "\"修正系数\" int=\"2\"");
    ASSERT_TRUE(read);
    EXPECT_THAT(read->GetLastError().ToUtf8(), HasSubstr("无法读取，已按默认值计算：L1：修正系数"));
    EXPECT_EQ(RunProgram(file, home.Path("a.xlsx")), 3);
    EXPECT_EQ(RunProgram(file, home.Path("missing/a.xlsx")), 1);
    EXPECT_EQ(RunProgram(file, home.Path("a.xls")), 2);
}

TEST_F(Smoke, TheProgramSaysWhyAProjectCannotBeRead) {
    Supply<SFPYJixFY_QianShiInfo>(kFrontRoom, "前室");
    ASSERT_TRUE(CFPYStorage::SaveProject(&project, file));
    const CString sound = ReadWholeFile(file).bytes;
    CString noVersion = sound, newer = sound, unreadable = sound;
    noVersion.Replace("<item name=\"Version\" text=\"1.0\" />", "");
    newer.Replace("text=\"1.0\"", "text=\"9.0\"");
    unreadable.Replace("\"防烟部位数\" int=\"1\"", "\"防烟部位数\" int=\"x\"");
    const CString cut = sound.Left(sound.GetLength() / 2);
    const auto lineOf = [](const std::string& bytes, size_t end) {
        return Format("第 %d 行", static_cast<int>(std::count(bytes.begin(), bytes.begin() + end, '\n')) + 1);
    };
    // Inside the three bytes of a character, and inside the two of one in GBK; after a whole character within a value,
    // and within an end tag.
    const std::string soundBytes = sound.ToUtf8(), gbk = Encode(sound).bytes;
    const size_t name = soundBytes.find("防烟部位数");
    // In UTF-8 these characters take three bytes, so name + 4 ends one byte into the second and
    // name + 3 right after the first. In GBK they take two, so + 3 ends in the middle of the
    // second. The last cut leaves "</it".
    const std::string cuts[] = {soundBytes.substr(0, name + 4), gbk.substr(0, gbk.find(Encode("防烟部位数").bytes) + 3),
                                soundBytes.substr(0, name + 3), soundBytes.substr(0, soundBytes.find("</item>") + 4)};
    const auto cutShort = [&](const std::string& bytes) {
        return std::pair{std::optional(bytes), lineOf(bytes, bytes.size()) + "：文件到此中断，内容不完整。"};
    };
    const std::pair<std::optional<std::string>, CString> cases[] = {
        {std::nullopt, "文件不存在。"},
        cutShort(cut.ToUtf8()),
        cutShort(cuts[0]),
        cutShort(cuts[1]),
        cutShort(cuts[2]),
        cutShort(cuts[3]),
        {newer.ToUtf8(), "当前版本无法打开高版数据文件，请用最新版本打开此文件。"},
        {noVersion.ToUtf8(), "当前版本无法打开高版数据文件，请用最新版本打开此文件。"},
        {unreadable.ToUtf8(),
         lineOf(unreadable.ToUtf8(), unreadable.ToUtf8().find("防烟部位数")) + "：“防烟部位数”的值无法读取。"},
    };
    for (const auto& [bytes, reason] : cases) {
        const CString path = home.Path("case.idp");
        // Removes the file of the case before, so the case without bytes really meets a missing
        // file.
        std::filesystem::remove(path.ToUtf8());
        if (bytes) {
            ASSERT_TRUE(SaveWholeFile(path, *bytes));
        }
        EXPECT_EQ(RunProgram(path, home.Path("a.xlsx")), 1) << reason;
        // Compared as a whole, so a second line or a message of some library would fail the test.
        EXPECT_EQ(errors, ("talmiro-smoke: 无法读取工程文件 " + path + "：" + reason + "\n").ToUtf8());
    }
}

TEST_F(Smoke, TheProgramSaysWhatAProjectThatIsNoFileIs) {
    ASSERT_TRUE(CreateFolders(home.Path("folder.idp")));
    // Opening a pipe for reading waits until someone writes, and nobody does here, so the program
    // has to find out what it is without being held up.
    ASSERT_EQ(mkfifo(home.Path("pipe.idp").ToUtf8().c_str(), 0600), 0);
    for (const auto& [name, reason] :
         {std::pair{"folder.idp", "这是一个文件夹。"}, std::pair{"pipe.idp", "这不是普通文件（设备或管道）。"}}) {
        EXPECT_EQ(RunProgram(home.Path(name), home.Path("a.xlsx")), 1) << name;
        EXPECT_EQ(errors, ("talmiro-smoke: 无法读取工程文件 " + home.Path(name) + "：" + reason + "\n").ToUtf8());
    }
    // The name, between the program's quotes, in the GBK bytes of 测试.
    const CString gbk = home.Path("'\"$(printf '\\262\\342\\312\\324')\"'.idp");
    EXPECT_EQ(RunProgram(gbk, home.Path("a.xlsx")), 2);
    EXPECT_THAT(errors, AllOf(HasSubstr("工程文件名不是 UTF-8 编码（按 GBK 读是“"), HasSubstr("/测试.idp”）")));
    EXPECT_FALSE(FileExists(home.Path("a.xlsx")));
}

// The library's own lines stay off the screen: the cause is told once, in words.
TEST_F(Smoke, ABookBeyondTheFileSizeLimitIsToldAsSuch) {
    ASSERT_TRUE(CFPYStorage::SaveProject(&project, file));
    for (const char* extension : {"xlsx", "docx"}) {
        const CString book = home.Path("book.") + extension;
        // The limit is set in the shell that starts the program and passes on to it, so the
        // scratch file fails as it is written. TMPDIR is given so that the message can be compared
        // to the letter.
        EXPECT_EQ(RunProgram(file, book, Format("ulimit -f 1; TMPDIR='%s'", home.Path(""))), 1) << extension;
        EXPECT_EQ(errors,
                  ("talmiro-smoke: 无法保存 " + book + "：文件超过了允许的大小（临时文件夹 " + home.Path("") + "）\n")
                      .ToUtf8());
        EXPECT_FALSE(FileExists(book));
    }
}

// The scratch folder is made where TMPDIR says, or the book is not written: never in another folder, such as /.
TEST_F(Smoke, ATemporaryFolderThatCannotServeIsNamedWithWhatIsWrong) {
    ASSERT_TRUE(CFPYStorage::SaveProject(&project, file));
    ASSERT_TRUE(SaveWholeFile(home.Path("file"), ""));
    ASSERT_TRUE(CreateFolders(home.Path("closed")));
    ASSERT_EQ(chmod(home.Path("closed").ToUtf8().c_str(), 0555), 0);
    // When the program runs as someone else, that user must be able to enter the home, write the
    // book there and read the project. Otherwise it would fail for one of these reasons and not
    // for the temporary folder.
    ASSERT_EQ(chmod(home.Path("").ToUtf8().c_str(), 0777), 0);
    ASSERT_EQ(chmod(file.ToUtf8().c_str(), 0644), 0);
    // Root may write in a folder that is closed to others: someone else runs the program.
    const CString someone = geteuid() == 0 ? "setpriv --reuid=4321 --regid=4321 --clear-groups" : "";
    const auto unusable = [&](const char* name, const CString& cause) {
        return std::pair{Format("TMPDIR='%s' %s", home.Path(name), someone),
                         Format("临时文件夹 %s（TMPDIR）不能用（%s）", home.Path(name), cause)};
    };
    std::vector<std::pair<CString, CString>> cases = {
        unusable("file", "这不是文件夹"),
        unusable("none", "文件夹不存在"),
        unusable("closed", "没有写入权限"),
        {"TMPDIR=\"$(printf '\\262\\342\\312\\324')\"",
         "临时文件夹（TMPDIR）的文件名不是 UTF-8 编码（按 GBK 读是“测试”）"},
        unusable("file/tmp", home.Path("file") + " 是文件，不是文件夹"),
    };
    // Another user's link, in a folder that anyone may write, to a folder of theirs that anyone may write too.
    const OpenFolder shared(home.Path("shared").ToUtf8());
    ASSERT_TRUE(CreateFolders(home.Path("theirs")));
    ASSERT_EQ(chmod(home.Path("theirs").ToUtf8().c_str(), 0777), 0);
    // This case is added only where the link could be given to another user; elsewhere the test
    // runs with the cases above.
    if (shared && shared.Link("tmp", home.Path("theirs").ToUtf8(), kAnotherUser))
        cases.push_back(unusable("shared/tmp", "链接 " + home.Path("shared/tmp") + " 属于另一个用户（" +
                                                   CString(AnotherUsersName()) +
                                                   "），它所在的文件夹人人可写，保存不会跟随它"));
    const CString book = home.Path("book.xlsx");
    for (const auto& [before, cause] : cases) {
        EXPECT_EQ(RunProgram(file, book, before), 1) << cause;
        EXPECT_THAT(errors, StartsWith(("talmiro-smoke: 无法保存 " + book + "：" + cause).ToUtf8()));
        EXPECT_FALSE(FileExists(book));
    }
    // The refusal has to come before anything is made through the link.
    EXPECT_THAT(NamesIn(home.Path("theirs").ToUtf8()), IsEmpty());
}

#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer needs more address space than the limit leaves
TEST_F(Smoke, AProjectTooLargeForMemoryIsToldAsSuch) {
    ASSERT_TRUE(SaveWholeFile(file, ""));
    // 6 GiB against a limit of 2000000 KiB of address space. The 6 is an off_t because the shift
    // would overflow an int.
    ASSERT_EQ(truncate(file.ToUtf8().c_str(), off_t{6} << 30), 0);  // sparse: it takes no disk
    const CString said = home.Path("said.txt");
    const int status =
        std::system(Format("ulimit -v 2000000; %s '%s' '%s' 2>'%s'", SMOKE_PROGRAM, file, home.Path("a.xlsx"), said)
                        .ToUtf8()
                        .c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_THAT(ReadWholeFile(said).bytes, HasSubstr("：文件太大，内存不足以读取它。"));
}
#endif

TEST_F(Smoke, TheSampleProjectSavesAsItWasAndBothBooksAgree) {
    const CString sample = SOURCE_ROOT "/examples/smoke-project.idp";
    const auto read = CFPYStorage::ReadProject(sample);
    ASSERT_TRUE(read);
    // Books saves this copy to `file`, so the comparison of bytes at the end covers reading,
    // copying and saving.
    project = *read;
    std::vector<std::set<std::string>> figures;
    for (const std::string& book : Books()) {
        figures.emplace_back();
        // Gathers each figure with three decimals from the summary onwards. As sets they ignore
        // order and layout, in which the two kinds of book differ, and the size check shows that
        // there was something to compare.
        const std::regex figure(R"(\d+\.\d{3})");
        const std::string systems = book.substr(book.find("计算汇总"));
        for (std::sregex_token_iterator found(systems.begin(), systems.end(), figure), end; found != end; ++found)
            figures.back().insert(*found);
    }
    EXPECT_THAT(figures[0], SizeIs(Gt(100u)));
    EXPECT_EQ(figures[0], figures[1]);
    EXPECT_EQ(ReadWholeFile(file).bytes, ReadWholeFile(sample).bytes);
}

TEST_F(Smoke, ASavedBookKeepsTheAclOfTheOneItReplacesOrSaysThatItCouldNot) {
    ASSERT_TRUE(CFPYStorage::SaveProject(&project, file));
    const CString book = home.Path("book.xlsx");
    ASSERT_TRUE(SaveWholeFile(book, "former book"));
    ASSERT_EQ(chmod(book.ToUtf8().c_str(), 0640), 0);
    // Giving a user rw raises the mask of the ACL to rw, and the group bits of the mode then show
    // that mask. The mode reads 0660 although the owning group itself may still only read.
    if (std::system(Format("setfacl -m u:4321:rw '%s'", book).ToUtf8().c_str()) != 0)
        GTEST_SKIP() << "the file system here keeps no ACLs";
    const auto aclOfBook = [&] {
        const CString listed = home.Path("acl.txt");
        EXPECT_EQ(std::system(Format("getfacl --omit-header --numeric '%s' >'%s'", book, listed).ToUtf8().c_str()), 0);
        return ReadWholeFile(listed).bytes;
    };
    const std::string former = aclOfBook();
    EXPECT_EQ(RunProgram(file, book), 0) << errors;
    EXPECT_EQ(aclOfBook(), former);
    EXPECT_EQ(errors, "");
    // Without its ACL, the group bits (the mask) would let the owning group write.
    EXPECT_EQ(RunProgram(file, book,
                         Format("LD_PRELOAD='%s' TALMIRO_FAIL='fsetxattr .book.xlsx.' "
                                "ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\"",
                                HOLD_LIBRARY)),
              0);
    EXPECT_THAT(
        errors,
        HasSubstr(("talmiro-smoke: " + book + " 已保存，但未能保留原文件的访问控制列表（系统不允许）；").ToUtf8()));
    // This is mode 0640, the rights of the owning group itself and not those of the mask. The save
    // still counts as done, with status 0 and a message.
    EXPECT_EQ(aclOfBook(), "user::rw-\ngroup::r--\nother::---\n\n");
}

// In a folder that anyone may write, such as /tmp, a book follows only the links that the system's rule for such
// folders would let the saver follow, and replaces no file of another user's.
TEST_F(Smoke, InAFolderThatAnyoneMayWriteABookFollowsOnlyTheLinksThatTheSystemWould) {
    ASSERT_TRUE(CFPYStorage::SaveProject(&project, file));
    int scene = 0;
    for (const char* book : {"book.xlsx", "book.docx"}) {
        for (const LeftThere& left : kLeftThere) {
            // Each scene has a numbered folder of its own, so nothing left by one can affect the
            // next.
            const std::string base = home.Path(Format("%d/", ++scene)).ToUtf8();
            const LeftScene there(base, left, book);
            if (!there)
                GTEST_SKIP() << "only root can leave a link or a file of another user's";
            const int status = RunProgram(file, base + there.Given());
            // A link that may be followed leads to a readable book with status 0. In the other
            // cases the program must fail with the cause that the scene gives, and what was there
            // must be unchanged.
            if (left.followed) {
                EXPECT_EQ(status, 0) << errors;
                there.ExpectFollowed();
                EXPECT_THAT(OfficeRows(base + there.Given()), Not(IsEmpty())) << book;
                continue;
            }
            EXPECT_EQ(status, 1) << book << ", " << left.what;
            EXPECT_EQ(errors, "talmiro-smoke: 无法保存 " + base + there.Given() + "：" + there.Cause(base) + "\n");
            there.ExpectUntouched();
        }
    }
}

TEST_F(Smoke, ASignalWhileTheBookIsWrittenLeavesTheFormerBookAndNoScratchFile) {
    ASSERT_TRUE(CFPYStorage::SaveProject(&project, file));
    const CString scratch = home.Path("scratch");
    ASSERT_TRUE(CreateFolders(scratch));
    const QString mark = ToQString(home.Path("held"));
    for (const char* extension : {"xlsx", "docx"}) {
        const CString book = home.Path("book.") + extension;
        ASSERT_TRUE(SaveWholeFile(book, "former book"));
        // Held as the library closes the scratch file that it has written (see tests/support/hold).
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", ToQString(scratch));
        environment.insert("LD_PRELOAD", HOLD_LIBRARY);
        environment.insert("TALMIRO_HOLD", "fclose scratch");
        environment.insert("TALMIRO_HOLD_MARK", mark);
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        QProcess shell;
        shell.setProcessEnvironment(environment);
        // The shell passes its arguments on as the command and prints the status, so the end by a
        // signal can be read from its output: 128 + 15 = 143 for SIGTERM. The limit of 0 prevents
        // a core file.
        shell.start("/bin/sh", {"-c", "ulimit -c 0; \"$@\"; echo \"status $?\"", "sh", SMOKE_PROGRAM, ToQString(file),
                                ToQString(book)});
        const QDeadlineTimer patience(60'000);
        while (!QFile::exists(mark) && !shell.waitForFinished(10) && !patience.hasExpired()) {
        }
        QFile held(mark);
        ASSERT_TRUE(held.open(QIODevice::ReadOnly)) << "the program never came to the scratch file of " << extension;
        // The mark file holds the number of the held process, so the signal goes to the program
        // and not to the shell. It is sent before the mark is removed, while the program is still
        // held at the closing of its scratch file.
        kill(held.readAll().trimmed().toInt(), SIGTERM);
        held.remove();
        ASSERT_TRUE(shell.waitForFinished(60'000));
        EXPECT_THAT(shell.readAllStandardOutput().toStdString(),
                    HasSubstr(Format("status %d", 128 + SIGTERM).ToUtf8()));
        EXPECT_EQ(ReadWholeFile(book).bytes, "former book") << extension;
        EXPECT_THAT(NamesIn(scratch.ToUtf8()), IsEmpty()) << extension;
    }
}

// Another user who may rename the names in TMPDIR, here her own folder, moves the fresh scratch folder aside and puts a
// folder of hers in its place, with `scratch` her link to a file that only root may read: as the library makes its
// file, or as the book is read back. Her link is not followed, her folder is not removed, and the book is the one asked
// for; what the scratch folder held goes with it wherever it was moved.
TEST_F(Smoke, AScratchFolderReplacedMeanwhileByAnotherUsersLeavesTheBookAndHerFilesAsTheyShouldBe) {
    namespace fs = std::filesystem;
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can leave a folder and a link of another user's";
    ASSERT_TRUE(CFPYStorage::SaveProject(&project, file));
    const fs::path theirs = home.Path("theirs").ToUtf8(), secret = home.Path("private/secret").ToUtf8();
    ASSERT_TRUE(CreateFolders(home.Path("private")));
    ASSERT_EQ(chmod(secret.parent_path().c_str(), 0700), 0);
    ASSERT_TRUE(CreateFolders(theirs.string()));
    ASSERT_EQ(chown(theirs.c_str(), kAnotherUser, kAnotherUser), 0);
    // The rows of books written without any disturbance, against which those written during the
    // exchange are compared.
    std::map<std::string, std::string> undisturbed;
    for (const char* extension : {"xlsx", "docx"}) {
        ASSERT_EQ(RunProgram(file, home.Path("undisturbed.") + extension, "TMPDIR='" + CString(theirs.string()) + "'"),
                  0);
        undisturbed[extension] = OfficeRows(home.Path("undisturbed.") + extension);
    }
    const std::pair<const char*, const char*> moments[] = {
        {"xlsx", "create scratch"}, {"xlsx", "read scratch"}, {"docx", "create scratch"}, {"docx", "read scratch"}};
    for (const auto& [extension, moment] : moments) {
        ASSERT_TRUE(SaveWholeFile(secret.string(), "root's secret"));
        ASSERT_EQ(chmod(secret.c_str(), 0600), 0);
        const CString book = home.Path("book.") + extension;
        std::string made;
        // An ASSERT that fails in here leaves only this function, not the test. `made` stays empty
        // if the scratch folder was not found, and that is checked below before it is used in a
        // path.
        const int status = RunHeld(book, theirs.string(), moment, [&] {
            const std::vector<std::string> names = NamesIn(theirs);
            ASSERT_THAT(names, ElementsAre(StartsWith("talmiro-smoke-")));
            made = names[0];
            fs::rename(theirs / made, theirs / "aside");
            ASSERT_EQ(mkdir((theirs / made).c_str(), 0755), 0);
            ASSERT_EQ(symlink(secret.c_str(), (theirs / made / "scratch").c_str()), 0);
            // lchown changes the link itself; chown would follow it and hand over the file it
            // points to.
            ASSERT_EQ(lchown((theirs / made / "scratch").c_str(), kAnotherUser, kAnotherUser), 0);
            ASSERT_EQ(chown((theirs / made).c_str(), kAnotherUser, kAnotherUser), 0);
        });
        const std::string at = Format("%s, %s", extension, moment).ToUtf8();
        EXPECT_EQ(status, 0) << at << ": " << errors;
        EXPECT_EQ(ReadWholeFile(secret.string()).bytes, "root's secret") << at;
        EXPECT_EQ(OfficeRows(book), undisturbed[extension]) << at;
        ASSERT_FALSE(made.empty()) << at;
        // Both folders are still there: hers was not removed, and the one moved aside was emptied
        // although its name had changed.
        EXPECT_THAT(NamesIn(theirs), UnorderedElementsAre(made, "aside")) << at;
        EXPECT_TRUE(fs::is_symlink(theirs / made / "scratch")) << at;
        EXPECT_THAT(NamesIn(theirs / "aside"), IsEmpty()) << at;
        // Clears the folder for the next moment, which expects to find exactly one name in it.
        for (const std::string& name : NamesIn(theirs))
            fs::remove_all(theirs / name);
        fs::remove(book.ToUtf8());
    }
}

// Another user keeps exchanging TMPDIR, a folder of hers in a folder that anyone may write, with her link there to a
// folder that only root may enter, while books are written: each book is made or refused with its cause, nothing is
// ever made where her link leads, and no scratch folder is left.
TEST_F(Smoke, ATemporaryFolderExchangedWithAnotherUsersLinkMeanwhileSendsNothingWhereTheLinkLeads) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(CFPYStorage::SaveProject(&project, file));
    const OpenFolder shared(home.Path("shared").ToUtf8());
    const fs::path folder = shared.Path() / "tmp", link = shared.Path() / "link",
                   closed = home.Path("private").ToUtf8();
    ASSERT_TRUE(CreateFolders(CString(closed.string())));
    ASSERT_EQ(chmod(closed.c_str(), 0700), 0);
    if (!shared || !shared.Link("link", closed, kAnotherUser))
        GTEST_SKIP() << "only root can leave a link of another user's";
    ASSERT_TRUE(CreateFolders(CString(folder.string())));
    ASSERT_EQ(chown(folder.c_str(), kAnotherUser, kAnotherUser), 0);
    // Swaps the two names in one step, so both exist at every moment and TMPDIR is either her
    // folder or her link. The first call only tests whether the file system can do it, and it
    // leaves the names swapped.
    const auto exchange = [&] { return renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE); };
    if (exchange() != 0)
        GTEST_SKIP() << "the file system here cannot exchange two names";
    // Whatever is made where the link leads is seen, even if it is gone again by the end.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(inotify_add_watch(watch, closed.c_str(), IN_CREATE | IN_MOVED_TO), 0);
    std::atomic<bool> done = false;
    // Until the thread is joined the test uses only EXPECT: a failed ASSERT would return with the
    // thread still running, and its destructor would then end the whole process.
    std::thread exchanging([&] {
        while (!done)
            exchange();
    });
    constexpr int kRounds = 20;
    int made = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (const char* extension : {"xlsx", "docx"}) {
            const CString book = home.Path("book.") + extension;
            const int status = RunProgram(file, book, "TMPDIR='" + CString(folder.string()) + "'");
            // Success and refusal are both allowed, depending on what TMPDIR was when the program
            // looked. A refusal must name TMPDIR as the cause, and at least one book has to
            // succeed over all rounds.
            if (status == 0) {
                ++made;
                EXPECT_EQ(errors, "");
                EXPECT_THAT(ReadWholeFile(book).bytes, StartsWith("PK\x03\x04"));
                continue;
            }
            EXPECT_EQ(status, 1) << errors;
            EXPECT_THAT(errors, StartsWith(("talmiro-smoke: 无法保存 " + book + "：临时文件夹 " +
                                            CString(folder.string()) + "（TMPDIR）不能用（")
                                               .ToUtf8()));
        }
    }
    // The exchange must have stopped before the folders are looked at, or the two names could
    // change places during the checks.
    done = true;
    exchanging.join();
    EXPECT_GT(made, 0);
    char events[4096];
    // The watch does not block, so with no event waiting read returns -1 at once; any positive
    // count means that something was made there.
    EXPECT_LE(read(watch, events, sizeof events), 0) << "something was made where the link leads";
    close(watch);
    EXPECT_THAT(NamesIn(closed), IsEmpty());
    // After an unknown number of exchanges either name may be the real folder. If `folder` is now
    // the link, her folder is at `link`.
    EXPECT_THAT(NamesIn(fs::is_symlink(folder) ? link : folder), IsEmpty());
}

}  // namespace

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <csignal>
#include <functional>
#include <map>
#include <optional>

#include "platform/base/Files.h"
#include "platform/base/QtString.h"
#include "platform/drawing/Entities.h"
#include "platform/dxf/Dxf.h"
#include "tests/support/ForeignPlan.h"
#include "tests/support/FullDisk.h"
#include "tests/support/OpenFolder.h"
#include "tests/support/ScratchHome.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// Someone who runs the program in place of this test's own user.
struct User {
    uid_t id;
    gid_t group;
    std::vector<gid_t> others;
};

constexpr uid_t kSomeone = 4321;
constexpr gid_t kSomeonesGroup = 4321;
constexpr gid_t kSharedGroup = 4322;

// Where root would write anyway, someone else runs the program.
std::optional<User> NotRoot() {
    return geteuid() == 0 ? std::optional<User>(User{kSomeone, kSomeonesGroup, {}}) : std::nullopt;
}

// The step of a save in which the program is held (see tests/support/hold), and what the test does meanwhile, given
// the program's process id.
struct Hold {
    QString where;
    std::function<void(pid_t)> act;
};

std::string Repeated(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

// The sanitizers' run time would otherwise insist on being loaded before a library that LD_PRELOAD names.
const QString kLoadedFirst = qEnvironmentVariable("ASAN_OPTIONS") + ":verify_asan_link_order=0";

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// A socket that lives as long as the test, under that name.
class Socket {
public:
    explicit Socket(const CString& path) : m_socket(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string name = path.ToUtf8();
        name.copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << name;
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { close(m_socket); }

private:
    int m_socket;
};

// The bytes of "测试" in GBK, as names from an archive made on Chinese Windows have them, for the shell's printf.
constexpr const char* kGbkTest = R"(\262\342\312\324)";

class Batch : public testing::Test {
protected:
    int Talmiro(const QString& arguments, const std::string& script) {
        return Run(TALMIRO_PROGRAM, arguments.split(' '), script);
    }

    // The arguments as a shell reads them, so that they may hold any bytes ("$(printf '\262')").
    int TalmiroInShell(const QString& arguments, const std::string& script) {
        return Run("/bin/sh", {"-c", "exec \"$0\" " + arguments, TALMIRO_PROGRAM}, script);
    }

    int Run(const QString& program, const QStringList& arguments, const std::string& script) {
        EXPECT_TRUE(SaveWholeFile(m_home.Path("in.scr"), script));
        QProcess process;
        process.setWorkingDirectory(ToQString(m_home.Path("")));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : m_environment)
            environment.insert(name, value);
        process.setProcessEnvironment(environment);
        if (m_memory > 0) {
            process.setChildProcessModifier([limit = rlimit{m_memory, m_memory}] { setrlimit(RLIMIT_AS, &limit); });
        }
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(120'000));
        m_output = process.readAllStandardOutput().toStdString();
        m_errors = process.readAllStandardError().toStdString();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // Runs the program from a shell, as a user does, and gives the status that the shell gives: 128 + N for a program
    // that signal N ended. The shell first sets the limits, such as "ulimit -f 4", and keeps core dumps out of the
    // folder.
    int FromShell(const QString& arguments, const std::string& script, const std::optional<Hold>& hold = {},
                  const std::optional<User>& user = {}, const QString& limits = {}) {
        EXPECT_TRUE(SaveWholeFile(m_home.Path("in.scr"), script));
        const QString mark = ToQString(m_home.Path("held"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (hold) {
            environment.insert("LD_PRELOAD", HOLD_LIBRARY);
            environment.insert("TALMIRO_HOLD", hold->where);
            environment.insert("TALMIRO_HOLD_MARK", mark);
            // The sanitizers' run time would otherwise insist on being loaded first.
            environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        }
        QProcess shell;
        shell.setProcessEnvironment(environment);
        shell.setWorkingDirectory(ToQString(m_home.Path("")));
        if (user) {
            shell.setChildProcessModifier([user = *user] {
                if (setgroups(user.others.size(), user.others.data()) != 0 || setgid(user.group) != 0 ||
                    setuid(user.id) != 0)
                    _exit(126);
            });
        }
        shell.start("/bin/sh", QStringList{"-c", "ulimit -c 0; " + limits + "\n\"$@\"; echo \"status $?\"", "sh",
                                           TALMIRO_PROGRAM} +
                                   arguments.split(' '));
        if (hold) {
            const QDeadlineTimer patience(60'000);
            while (!QFile::exists(mark) && !shell.waitForFinished(10) && !patience.hasExpired()) {
            }
            QFile held(mark);
            EXPECT_TRUE(held.open(QIODevice::ReadOnly)) << "the program never came to " << hold->where.toStdString();
            if (const int program = held.readAll().trimmed().toInt(); program > 0)
                hold->act(program);
            held.remove();
        }
        EXPECT_TRUE(shell.waitForFinished(120'000));
        m_output = shell.readAllStandardOutput().toStdString();
        m_errors = shell.readAllStandardError().toStdString();
        const size_t status = m_output.rfind("status ");
        return status == std::string::npos ? -1 : std::stoi(m_output.substr(status + 7));
    }

    std::vector<std::string> NamesIn(const CString& folder) const { return ::NamesIn(m_home.Path(folder).ToUtf8()); }

    size_t LinesIn(const CString& name) const {
        const DxfReadResult read = ReadDxfFile(m_home.Path(name));
        return read ? read.database->entitiesOfClass(AcDbLine::desc()).size() : 0;
    }

    ScratchHome m_home;
    std::string m_output;
    std::string m_errors;
    std::vector<std::pair<QString, QString>> m_environment;
    rlim_t m_memory = 0;  // the most address space of the program, in bytes; 0 for no limit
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
        {"--script in.scr", 2, "in.scr:2: "},
        {"--scale 2", 2, "--scale"},
        {"--png", 2, "--png"},
        {"--script none.scr", 1, "none.scr"},
        {"none.dxf", 1, "none.dxf"},
        {"in.scr", 1, "in.scr"},
        {"--png no/where.png", 1, "no/where.png"},
        {"--png out.dxf/a.png", 1, "无法保存 out.dxf/a.png：out.dxf 是文件，不是文件夹"},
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

TEST_F(Batch, APictureOfTheScriptThatCannotBeSavedEndsTheRunWithOne) {
    ASSERT_TRUE(SaveWholeFile(m_home.Path("out.dxf"), "former"));
    EXPECT_EQ(Talmiro("--script in.scr --output out.dxf", "CIRCLE 0,0 5\n:shot none/a.png\nCIRCLE 0,0 9"), 1);
    EXPECT_THAT(m_errors, HasSubstr("无法保存 none/a.png：文件夹不存在"));
    EXPECT_EQ(ReadWholeFile(m_home.Path("out.dxf")).bytes, "former");
}

TEST_F(Batch, ASignalInTheSaveTakesItAllBackAndEndsTheRunAsTheSignalDoes) {
    // Where the save is as the signal arrives, and whether the former files are there afterwards.
    const std::tuple<const char*, int, bool> cases[] = {
        {"fsync .a.dxf.", SIGTERM, true},   // the drawing is being written
        {"fsync drawings", SIGINT, true},   // the drawing has taken its place, the picture has not
        {"rename a.png", SIGHUP, false},    // the picture takes its place: the save is done
        {"fsync drawings", SIGQUIT, true},  // Ctrl+\ ends the program with a core dump, as it always does
    };
    ASSERT_TRUE(CreateFolders(m_home.Path("drawings")));
    for (const auto& [where, signal, former] : cases) {
        ASSERT_TRUE(SaveWholeFile(m_home.Path("drawings/a.dxf"), "former drawing"));
        ASSERT_TRUE(SaveWholeFile(m_home.Path("drawings/a.png"), "former picture"));
        const Hold hold{where, [signal](pid_t program) { kill(program, signal); }};
        EXPECT_EQ(
            FromShell("--script in.scr --output drawings/a.dxf --png drawings/a.png", "LINE\n0,0\n@3000,0\n", hold),
            128 + signal)
            << where;
        EXPECT_EQ(ReadWholeFile(m_home.Path("drawings/a.dxf")).bytes == "former drawing", former) << where;
        EXPECT_EQ(LinesIn("drawings/a.dxf"), former ? 0u : 1u) << where;
        EXPECT_EQ(QImage(ToQString(m_home.Path("drawings/a.png"))).isNull(), former) << where;
        EXPECT_THAT(NamesIn("drawings"), UnorderedElementsAre("a.dxf", "a.png")) << where;
    }
}

TEST_F(Batch, ASaveBeyondTheFileSizeLimitFailsAndLeavesAllAsItWas) {
    ASSERT_TRUE(CreateFolders(m_home.Path("drawings")));
    ASSERT_TRUE(SaveWholeFile(m_home.Path("drawings/a.dxf"), "former drawing"));
    std::string circles;
    for (int i = 1; i <= 1000; ++i)
        circles += "CIRCLE 0,0 " + std::to_string(i) + "\n";
    // 40 blocks of 512 or 1024 bytes, as the shell counts them; the drawing is about 100 kB.
    EXPECT_EQ(FromShell("--script in.scr --output drawings/a.dxf", circles, {}, {}, "ulimit -f 40"), 1) << m_errors;
    EXPECT_THAT(m_errors, HasSubstr("无法保存 drawings/a.dxf：文件超过了允许的大小"));
    EXPECT_EQ(ReadWholeFile(m_home.Path("drawings/a.dxf")).bytes, "former drawing");
    EXPECT_THAT(NamesIn("drawings"), UnorderedElementsAre("a.dxf"));
}

TEST_F(Batch, TheNewFileOfAFileThatOthersMayNotReadIsClosedToThemFromTheStart) {
    const std::string path = m_home.Path("a.dxf").ToUtf8();
    ASSERT_TRUE(SaveWholeFile(path, "former"));
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    // The new file as it is before it gets the old one's owner, group and mode.
    std::optional<mode_t> made;
    const Hold hold{"fchown .a.dxf.", [&](pid_t) {
                        for (const std::string& name : NamesIn("")) {
                            struct stat file {};
                            if (name.starts_with(".a.dxf.") && stat(m_home.Path(name).ToUtf8().c_str(), &file) == 0)
                                made = file.st_mode & 07777;
                        }
                    }};
    EXPECT_EQ(FromShell("--script in.scr --output a.dxf", "LINE\n0,0\n@3000,0\n", hold, {}, "umask 022"), 0)
        << m_errors;
    ASSERT_TRUE(made) << "the new file was not found";
    EXPECT_EQ(*made & 077, 0u) << "others could open the new file before it was closed to them";
    struct stat saved {};
    ASSERT_EQ(stat(path.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_mode & 07777, 0600u);
    EXPECT_EQ(LinesIn("a.dxf"), 1u);
}

TEST_F(Batch, WhatAKilledSaveLeftIsRemovedByTheNextSaveOfTheSameFileAlone) {
    const std::string longName = Repeated("图", 80) + "甲.dxf";
    const std::string alike = Repeated("图", 80) + "乙.dxf";
    const std::string lookalike = "a.dxf.0123456789abcdef~";
    ASSERT_TRUE(CreateFolders(m_home.Path("drawings")));
    std::map<std::string, std::string> left;  // what a save that kill -9 ended left, by its file
    for (const std::string& name : {std::string("a.dxf"), lookalike, longName, alike}) {
        const std::vector<std::string> before = NamesIn("drawings");
        const Hold hold{QString::fromStdString("fsync ." + name.substr(0, 30)),
                        [](pid_t program) { kill(program, SIGKILL); }};
        EXPECT_EQ(FromShell(QString::fromStdString("--script in.scr --output drawings/" + name), "CIRCLE 0,0 5", hold),
                  128 + SIGKILL);
        for (const std::string& found : NamesIn("drawings")) {
            if (std::ranges::find(before, found) == before.end())
                left[name] = found;
        }
        ASSERT_TRUE(left.contains(name)) << "a save that kill -9 ended left nothing of " << name;
    }
    // A save of a.dxf under way in another program holds its new file meanwhile.
    const Hold elsewhere{
        "fsync .a.dxf.", [&](pid_t) {
            for (const std::string& name : {std::string("a.dxf"), longName}) {
                EXPECT_EQ(FromShell(QString::fromStdString("--script in.scr --output drawings/" + name),
                                    "LINE\n0,0\n@3000,0\n"),
                          0)
                    << m_errors;
            }
            EXPECT_THAT(NamesIn("drawings"),
                        UnorderedElementsAre("a.dxf", longName, left[lookalike], left[alike], StartsWith(".a.dxf.")));
        }};
    EXPECT_EQ(FromShell("--script in.scr --output drawings/a.dxf", "LINE\n0,0\n@3000,0\n@2000<90\n", elsewhere), 0)
        << m_errors;
    EXPECT_EQ(LinesIn("drawings/a.dxf"), 2u) << "the save that was under way was disturbed";
    EXPECT_THAT(NamesIn("drawings"), UnorderedElementsAre("a.dxf", longName, left[lookalike], left[alike]));
}

TEST_F(Batch, ANameAsLongAsTheDiskTakesIsSaved) {
    ASSERT_TRUE(CreateFolders(m_home.Path("drawings")));
    // 241 and 255 bytes
    for (const std::string& name : {Repeated("测", 79) + ".dxf", Repeated("测", 83) + "ab.dxf"}) {
        ASSERT_EQ(Talmiro(QString::fromStdString("--script in.scr --output drawings/" + name + " --png drawings/a.png"),
                          "LINE\n0,0\n@3000,0\n"),
                  0)
            << m_errors;
        EXPECT_EQ(LinesIn("drawings/" + name), 1u);
        EXPECT_THAT(NamesIn("drawings"), UnorderedElementsAre(name, "a.png"));
        std::filesystem::remove(m_home.Path("drawings/" + name).ToUtf8());
    }
}

TEST_F(Batch, WhenTheOldDrawingCannotBePutBackTheMessageSaysWhereItLies) {
    // What ends the save once the drawing has taken its place and the folder takes no more changes: the picture that
    // cannot take its place, or a signal. The program ends at once on a signal, so the message is on standard error
    // too, with the messages of a run that is not ended by a signal.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 1, "无法保存 drawings/a.png：没有写入权限；"},
        {SIGTERM, 128 + SIGTERM, "保存被中断："},
    };
    ASSERT_EQ(chmod(m_home.Path("").ToUtf8().c_str(), 0777), 0);
    for (const auto& [signal, status, failure] : cases) {
        std::filesystem::remove_all(m_home.Path("drawings").ToUtf8());
        ASSERT_TRUE(CreateFolders(m_home.Path("drawings")));
        ASSERT_EQ(chmod(m_home.Path("drawings").ToUtf8().c_str(), 0777), 0);
        for (const char* name : {"a.dxf", "a.png"}) {
            ASSERT_TRUE(SaveWholeFile(m_home.Path(CString("drawings/") + name), std::string("former ") + name));
            ASSERT_EQ(chmod(m_home.Path(CString("drawings/") + name).ToUtf8().c_str(), 0666), 0);
        }
        const Hold hold{"fsync drawings", [&, signal](pid_t program) {
                            chmod(m_home.Path("drawings").ToUtf8().c_str(), 0555);
                            if (signal != 0)
                                kill(program, signal);
                        }};
        EXPECT_EQ(FromShell("--script in.scr --output drawings/a.dxf --png drawings/a.png", "LINE\n0,0\n@3000,0\n",
                            hold, NotRoot()),
                  status);
        ASSERT_EQ(chmod(m_home.Path("drawings").ToUtf8().c_str(), 0755), 0);
        EXPECT_EQ(LinesIn("drawings/a.dxf"), 1u) << failure;
        EXPECT_EQ(ReadWholeFile(m_home.Path("drawings/a.png")).bytes, "former a.png") << failure;
        std::string aside;
        for (const std::string& name : NamesIn("drawings"))
            aside = name.starts_with(".a.dxf.") ? name : aside;
        EXPECT_EQ(ReadWholeFile(m_home.Path("drawings/" + aside)).bytes, "former a.dxf") << failure;
        EXPECT_THAT(
            m_errors,
            HasSubstr(failure + std::string("drawings/a.dxf 已是新保存的文件，原来的文件在 drawings/") + aside));
    }
}

TEST_F(Batch, ASavedFileKeepsItsOwnerGroupAndSetIdBitsWhereTheSaverMayGiveThemAndSaysWhatItCouldNot) {
    if (geteuid() != 0)
        GTEST_SKIP() << "files of other users and groups need root to be set up";
    struct Case {
        const char* saver;
        std::optional<User> user;
        uid_t owner;
        gid_t group;
        mode_t mode;
        uid_t ownerAfter;
        gid_t groupAfter;
        mode_t modeAfter;
        const char* lost;  // as standard error names it
    };
    const std::optional<User> someone = User{kSomeone, kSomeonesGroup, {}};
    const std::optional<User> member = User{kSomeone, kSomeonesGroup, {kSharedGroup}};
    const Case cases[] = {
        {"root, a user's own file", std::nullopt, kSomeone, kSharedGroup, 0600, kSomeone, kSharedGroup, 0600, ""},
        {"its owner, set-uid", someone, kSomeone, kSomeonesGroup, 04750, kSomeone, kSomeonesGroup, 04750, ""},
        {"its owner in its group, set-gid", member, kSomeone, kSharedGroup, 02770, kSomeone, kSharedGroup, 02770, ""},
        // A program of root's is not made one that runs as the saver.
        {"a member of the file's group", member, 0, kSharedGroup, 04770, kSomeone, kSharedGroup, 0770,
         "所有者 root（只有 root 能把文件交给别人）、setuid 位（文件换了所有者）"},
        {"someone outside the file's group", someone, 0, kSharedGroup, 0666, kSomeone, kSomeonesGroup, 0666,
         "所有者 root（只有 root 能把文件交给别人）、属组 4322（保存者不在这个组里）"},
        // The group that the file then has never had the right that the file's own group had.
        {"its owner outside its group", someone, kSomeone, kSharedGroup, 02664, kSomeone, kSomeonesGroup, 0644,
         "属组 4322（保存者不在这个组里）、setgid 位（文件换了属组）"},
    };
    ASSERT_EQ(chmod(m_home.Path("").ToUtf8().c_str(), 0777), 0);
    const std::string path = m_home.Path("a.dxf").ToUtf8();
    for (const Case& each : cases) {
        ASSERT_TRUE(SaveWholeFile(path, "former"));
        ASSERT_EQ(chown(path.c_str(), each.owner, each.group), 0);
        ASSERT_EQ(chmod(path.c_str(), each.mode), 0);
        EXPECT_EQ(FromShell("--script in.scr --output a.dxf", "LINE\n0,0\n@3000,0\n", {}, each.user), 0)
            << each.saver << m_errors;
        struct stat saved {};
        ASSERT_EQ(stat(path.c_str(), &saved), 0);
        EXPECT_EQ(LinesIn("a.dxf"), 1u) << each.saver;
        EXPECT_EQ(saved.st_uid, each.ownerAfter) << each.saver;
        EXPECT_EQ(saved.st_gid, each.groupAfter) << each.saver;
        EXPECT_EQ(saved.st_mode & 07777, each.modeAfter) << each.saver;
        if (*each.lost == '\0')
            EXPECT_EQ(m_errors, "") << each.saver;
        else
            EXPECT_THAT(m_errors,
                        HasSubstr(Format("a.dxf 已保存，但未能保留原文件的%s；新文件的所有者是 ", each.lost).ToUtf8()))
                << each.saver;
    }
}

// What getfacl lists for the file, a line an entry.
std::string AclOf(const std::string& path) {
    QProcess list;
    list.start("getfacl", {"--omit-header", "--numeric", QString::fromStdString(path)});
    list.waitForFinished();
    return list.readAllStandardOutput().trimmed().toStdString();
}

bool SetAcl(const std::string& arguments, const std::string& path) {
    return QProcess::execute("setfacl", QString::fromStdString(arguments).split(' ') +
                                            QStringList{QString::fromStdString(path)}) == 0;
}

std::string AttributeOf(const std::string& path, const char* name) {
    char value[64];
    const ssize_t size = getxattr(path.c_str(), name, value, sizeof value);
    return size > 0 ? std::string(value, static_cast<size_t>(size)) : std::string();
}

TEST_F(Batch, ASavedFileKeepsItsAclOrGivesNobodyMoreThanBefore) {
    struct Case {
        const char* folderAcl;  // setfacl's arguments
        const char* fileAcl;
        mode_t mode;          // of the file, before its ACL
        const char* refused;  // the step that the system refuses
        const char* aclAfter;
        mode_t modeAfter;
    };
    const Case cases[] = {
        {"-b", "-m u:4321:rw", 0640, "", "user::rw-\nuser:4321:rw-\ngroup::r--\nmask::rw-\nother::---", 0660},
        // Without its ACL the group bits, the mask, would let the owning group write, and the bits for others would
        // let in the named user that the ACL kept out.
        {"-b", "-m u:4321:rw", 0640, "fsetxattr .a.dxf.", "user::rw-\ngroup::r--\nother::---", 0640},
        {"-b", "-m u:4321:---", 0644, "fsetxattr .a.dxf.", "user::rw-\ngroup::r--\nother::---", 0640},
        // What the folder has given its new files since was never this file's.
        {"-m d:u:4321:rw", "-b", 0640, "", "user::rw-\ngroup::r--\nother::---", 0640},
    };
    const std::string path = m_home.Path("a.dxf").ToUtf8();
    for (const Case& each : cases) {
        const std::string folder = m_home.Path("").ToUtf8();
        if (!SetAcl("-b", folder))
            GTEST_SKIP() << "the file system here keeps no ACLs";
        std::filesystem::remove(path);
        ASSERT_TRUE(SaveWholeFile(path, "former"));
        ASSERT_EQ(chmod(path.c_str(), each.mode), 0);
        ASSERT_TRUE(SetAcl(each.fileAcl, path));
        ASSERT_TRUE(SetAcl(each.folderAcl, folder));
        ASSERT_EQ(setxattr(path.c_str(), "user.checked", "yes", 3, 0), 0);
        const std::string former = AclOf(path);
        m_environment = {{"LD_PRELOAD", HOLD_LIBRARY}, {"TALMIRO_FAIL", each.refused}, {"ASAN_OPTIONS", kLoadedFirst}};
        EXPECT_EQ(Talmiro("--script in.scr --output a.dxf", "LINE\n0,0\n@3000,0\n"), 0) << former << m_errors;
        EXPECT_EQ(LinesIn("a.dxf"), 1u) << former;
        EXPECT_EQ(AclOf(path), each.aclAfter) << former;
        struct stat saved {};
        ASSERT_EQ(stat(path.c_str(), &saved), 0);
        EXPECT_EQ(saved.st_mode & 07777, each.modeAfter) << former;
        if (*each.refused == '\0') {
            EXPECT_EQ(m_errors, "") << former;
            EXPECT_EQ(AttributeOf(path, "user.checked"), "yes") << former;
        } else {
            EXPECT_THAT(m_errors, HasSubstr("a.dxf 已保存，但未能保留原文件的访问控制列表（系统不允许）、扩展属性 "
                                            "user.checked（系统不允许）；"))
                << former;
        }
    }
}

// Each step that the system refuses or fails, with the error that it gives: the old file stays until the new one has
// what it must have, and the cause is in words.
TEST_F(Batch, AStepOfASaveThatTheSystemRefusesIsTold) {
    struct Case {
        const char* refused;
        const char* arguments;
        int status;
        const char* told;  // of the file that is saved, or of the old one
        const char* then;  // what the message says that there is now
        mode_t modeAfter;
    };
    const Case cases[] = {
        {"fchmod .a.dxf.", "--output a.dxf", 0, "a.dxf 已保存，但未能保留原文件的权限 0640（系统不允许）；",
         "权限是 0600", 0600},
        {"fchmod .a.dxf. EIO", "--output a.dxf", 0, "未能保留原文件的权限 0640（磁盘读写出错）", "权限是 0600", 0600},
        {"fsync .a.dxf. ESTALE", "--output a.dxf", 1, "无法保存 a.dxf：网络文件已失效（Stale file handle）", "", 0640},
        {"close .a.dxf. EDQUOT", "--output a.dxf --png a.png", 1, "无法保存 a.dxf：超出了用户的磁盘配额", "", 0640},
        {"rename a.png EIO", "--output a.dxf --png a.png", 1, "无法保存 a.png：磁盘读写出错", "", 0640},
        // A file system that cannot take away the ACL that the folder gave the new file may not have the new file.
        {"fremovexattr .a.dxf. EOPNOTSUPP", "--output a.dxf", 1,
         "无法保存 a.dxf：新文件从文件夹得来的访问控制列表无法去掉（文件系统不支持这一操作（Operation not "
         "supported））",
         "", 0640},
        {"unlink .a.dxf.", "--output a.dxf --png a.png", 0, "a.dxf 已保存，但原来的文件仍在 ./.a.dxf.",
         ".old，未能删除（", 0640},
    };
    const std::string path = m_home.Path("a.dxf").ToUtf8();
    const bool folderAcl = SetAcl("-m d:u:4321:rw", m_home.Path("").ToUtf8());
    for (const Case& each : cases) {
        std::filesystem::remove(path);
        ASSERT_TRUE(SaveWholeFile(path, "former"));
        if (folderAcl)
            ASSERT_TRUE(SetAcl("-b", path));
        else if (std::string_view(each.refused).starts_with("fremovexattr"))
            continue;  // the file system here keeps no ACLs
        ASSERT_EQ(chmod(path.c_str(), 0640), 0);
        m_environment = {{"LD_PRELOAD", HOLD_LIBRARY}, {"TALMIRO_FAIL", each.refused}, {"ASAN_OPTIONS", kLoadedFirst}};
        EXPECT_EQ(Talmiro(QString("--script in.scr ") + each.arguments, "LINE\n0,0\n@3000,0\n"), each.status)
            << each.refused;
        if (each.status == 0)
            EXPECT_EQ(LinesIn("a.dxf"), 1u) << each.refused;
        else
            EXPECT_EQ(ReadWholeFile(path).bytes, "former") << each.refused;
        EXPECT_THAT(m_errors, AllOf(HasSubstr(each.told), HasSubstr(each.then))) << each.refused;
        struct stat saved {};
        ASSERT_EQ(stat(path.c_str(), &saved), 0);
        EXPECT_EQ(saved.st_mode & 07777, each.modeAfter) << each.refused;
        EXPECT_THAT(AclOf(path), Not(HasSubstr("user:4321"))) << each.refused;
    }
    // The old file that stays is where the message says.
    const size_t named = m_errors.find("仍在 ./") + std::string("仍在 ./").size();
    EXPECT_EQ(ReadWholeFile(m_home.Path(m_errors.substr(named, m_errors.find("，", named) - named))).bytes, "former");
}

// A name is kept as it is or refused: one in GBK would be saved as another name, and two of them as one file.
TEST_F(Batch, ANameThatIsNotUtf8IsRefusedBeforeTheScriptRuns) {
    ASSERT_TRUE(SaveWholeFile(m_home.Path("out.dxf"), "former"));
    const QString gbk = QString("\"$(printf '%1')\"").arg(kGbkTest);
    const std::pair<QString, const char*> cases[] = {
        {"--output " + gbk + ".dxf", "--output 的文件名不是 UTF-8 编码（按 GBK 读是“测试.dxf”）"},
        {"--output out.dxf --png " + gbk + ".png", "--png 的文件名不是 UTF-8"},
        {"--script " + gbk + ".scr --output out.dxf", "--script 的文件名不是 UTF-8"},
        {gbk + ".dxf --output out.dxf", "图形的文件名不是 UTF-8"},
        {"--output " + gbk + "2.dxf", "（按 GBK 读是“测试2.dxf”）"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(TalmiroInShell(arguments + " --script in.scr", "CIRCLE 0,0 5"), 2) << arguments.toStdString();
        EXPECT_THAT(m_errors, HasSubstr(message));
        EXPECT_THAT(m_output, Not(HasSubstr("CIRCLE")));
    }
    EXPECT_THAT(NamesIn(""), UnorderedElementsAre("in.scr", "out.dxf"));
    EXPECT_EQ(ReadWholeFile(m_home.Path("out.dxf")).bytes, "former");
}

// Neither UTF-8 nor GBK: the names in such a script would be saved as other names, so none of it is played.
TEST_F(Batch, AScriptInNeitherEncodingIsRefusedBeforeItRuns) {
    ASSERT_TRUE(SaveWholeFile(m_home.Path("out.dxf"), "former"));
    const std::pair<std::string, const char*> cases[] = {
        {"CIRCLE 0,0 5\n:shot \xFF.png\n", "in.scr:2: 这一行不是 UTF-8 文本"},
        {"CIRCLE 0,0 5\n:shot caf\xE9.png\n", "in.scr:2: "},
        // One stray byte in a comment would have turned the UTF-8 name into "娴嬭瘯.png".
        {"; \xFF\nCIRCLE 0,0 5\n:shot 测试.png\n", "in.scr:1: "},
        {"CIRCLE 0,0 5\nKNT_CLBTJ\n:click 215\n:click 212\n:file \xFF.xlsx\n", "in.scr:5: "},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_EQ(Talmiro("--script in.scr --output out.dxf", script), 2) << script;
        EXPECT_THAT(m_errors, HasSubstr(message)) << script;
        EXPECT_THAT(m_output, Not(HasSubstr("CIRCLE")));
    }
    EXPECT_THAT(NamesIn(""), UnorderedElementsAre("in.scr", "out.dxf"));
    EXPECT_EQ(ReadWholeFile(m_home.Path("out.dxf")).bytes, "former");
    // A script wholly in GBK is read as GBK, and its names are the ones it spells.
    EXPECT_EQ(Talmiro("--script in.scr", ":shot \xB2\xE2\xCA\xD4.png\n"), 0) << m_errors;
    EXPECT_THAT(NamesIn(""), UnorderedElementsAre("in.scr", "out.dxf", "测试.png"));
}

// Settings saved under a name that is not the folder's would land in another folder. A relative XDG_DATA_HOME names a
// folder below the working one, as the toolkit takes it.
TEST_F(Batch, AUserDataFolderWhoseNameIsNotUtf8IsRefused) {
    const std::pair<const char*, QString> cases[] = {
        {"TALMIRO_HOME", QString("$PWD/$(printf '%1')").arg(kGbkTest)},
        {"HOME", QString("$PWD/$(printf '%1')").arg(kGbkTest)},
        {"XDG_DATA_HOME", "data$(printf '\\377')"},
    };
    for (const auto& [variable, value] : cases) {
        const QString run =
            QString("TALMIRO_HOME= XDG_DATA_HOME= %1=\"%2\" exec \"$0\" --script in.scr").arg(variable, value);
        EXPECT_EQ(Run("/bin/sh", {"-c", run, TALMIRO_PROGRAM}, "ORVOTHSHGGXTT\n:set 100 1\n0,0\n1000,0\n\n:esc\n"), 2)
            << variable;
        EXPECT_THAT(m_errors, HasSubstr(Format("用户数据文件夹（%s）的文件名不是 UTF-8 编码", variable).ToUtf8()));
        EXPECT_THAT(NamesIn(""), UnorderedElementsAre("in.scr")) << variable;
    }
}

// The cause in words for every reader: the drawing, the script and a drawing to INSERT.
TEST_F(Batch, AFileThatCannotBeReadSaysWhy) {
    std::filesystem::create_symlink("loop.dxf", m_home.Path("loop.dxf").ToUtf8());
    ASSERT_TRUE(CreateFolders(m_home.Path("folder.scr")));
    const Socket socket(m_home.Path("socket.dxf"));
    const std::pair<QString, const char*> cases[] = {
        {"socket.dxf --script in.scr", "socket.dxf：这不是普通文件"},
        {"--script none.scr", "无法读取 none.scr：文件不存在"},
        {"--script folder.scr", "无法读取 folder.scr：这是一个文件夹"},
        {"--script socket.dxf", "无法读取 socket.dxf：这不是普通文件"},
        {"--script loop.dxf", "无法读取 loop.dxf：链接层数过多"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(Talmiro(arguments, "CIRCLE 0,0 5"), 1) << arguments.toStdString();
        EXPECT_THAT(m_errors, HasSubstr(message));
    }
    EXPECT_EQ(Talmiro("--script in.scr", "INSERT\nloop.dxf\n"), 0);
    EXPECT_THAT(m_output, HasSubstr("loop.dxf：链接层数过多"));
    if (!kSanitized) {
        // Read to its end, a device without one would take all memory.
        m_memory = rlim_t{2} << 30;
        EXPECT_EQ(Talmiro("--script /dev/zero", ""), 1);
        EXPECT_THAT(m_errors, HasSubstr("无法读取 /dev/zero：脚本太大，内存不足以读取它"));
    }
}

TEST_F(Batch, AnOutputAndAPictureThatLeadToOneFileAreRefused) {
    ASSERT_TRUE(SaveWholeFile(m_home.Path("out.dxf"), "former"));
    std::filesystem::create_symlink("out.dxf", m_home.Path("link.png").ToUtf8());
    std::filesystem::create_hard_link(m_home.Path("out.dxf").ToUtf8(), m_home.Path("second.png").ToUtf8());
    std::filesystem::create_directory_symlink(".", m_home.Path("here").ToUtf8());
    std::filesystem::create_symlink("new.dxf", m_home.Path("ahead.png").ToUtf8());
    for (const char* arguments :
         {"--output a.png --png a.png", "--output ./a.png --png a.png", "--output here/a.png --png a.png",
          "--output out.dxf --png link.png", "--output out.dxf --png second.png", "--output new.dxf --png ahead.png"}) {
        EXPECT_EQ(Talmiro(QString("--script in.scr ") + arguments, "CIRCLE 0,0 5"), 2) << arguments;
        EXPECT_THAT(m_errors, HasSubstr("是同一个文件")) << arguments;
        EXPECT_THAT(m_output, Not(HasSubstr("CIRCLE")));
    }
    EXPECT_EQ(ReadWholeFile(m_home.Path("out.dxf")).bytes, "former");
    EXPECT_THAT(NamesIn(""), UnorderedElementsAre("ahead.png", "here", "in.scr", "link.png", "out.dxf", "second.png"));
}

// What the script saves where an output of the run will be would be replaced by it at the end, and lost, or lose the
// old drawing when that save fails: the line stops the script before it saves.
TEST_F(Batch, AFileThatTheScriptWouldSaveOverAnOutputIsRefusedAtItsLine) {
    ASSERT_TRUE(SaveWholeFile(m_home.Path("out.dxf"), "former"));
    constexpr const char* kList = "KNT_CLBTJ\n:click 204\n:cell 214 0 1 a\n:click 212\n";
    struct Case {
        const char* outputs;
        std::string script;
        const char* message;
    };
    const Case cases[] = {
        {"--output out.dxf --png out.png", std::string("CIRCLE 0,0 5\n") + kList + ":file ./out.dxf\n",
         "in.scr:6: ./out.dxf 和 --output out.dxf 是同一个文件：图形会取代它"},
        {"--output out.dxf --png out.png", std::string(kList) + ":file out.png\n",
         "in.scr:5: out.png 和 --png out.png 是同一个文件：图片会取代它"},
        // The name that the dialog completes with its ending.
        {"--output out.xlsx", std::string(kList) + ":file out\n", "in.scr:5: out.xlsx 和 --output out.xlsx"},
        {"--output out.dxf --png out.png", "CIRCLE 0,0 5\n:shot out.png\n",
         "in.scr:2: out.png 和 --png out.png 是同一个文件"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Talmiro(QString("--script in.scr ") + each.outputs, each.script), 2) << each.script;
        EXPECT_THAT(m_errors, HasSubstr(each.message)) << each.script;
        EXPECT_EQ(ReadWholeFile(m_home.Path("out.dxf")).bytes, "former") << each.script;
        EXPECT_THAT(NamesIn(""), UnorderedElementsAre("in.scr", "out.dxf")) << each.script;
    }
    // A file to read may well be the output.
    EXPECT_EQ(Talmiro("--script in.scr --output out.dxf", "INSERT\nout.dxf\n"), 0) << m_errors;
}

TEST_F(Batch, ADrawingThatIsNoRegularFileIsRefusedUnread) {
    // Were it read, /dev/zero would take all memory: the limit ends such a run at once.
    m_memory = kSanitized ? 0 : rlim_t{4} << 30;
    ASSERT_TRUE(SaveWholeFile(m_home.Path("out.dxf"), "former"));
    ASSERT_EQ(mkfifo(m_home.Path("pipe.dxf").ToUtf8().c_str(), 0600), 0);
    ASSERT_TRUE(CreateFolders(m_home.Path("folder.dxf")));
    const std::pair<const char*, const char*> cases[] = {
        {"/dev/zero", "/dev/zero：这不是普通文件"},
        {"pipe.dxf", "pipe.dxf：这不是普通文件"},
        {"folder.dxf", "folder.dxf：这是一个文件夹"},
    };
    for (const auto& [drawing, message] : cases) {
        EXPECT_EQ(Talmiro(QString(drawing) + " --script in.scr --output out.dxf", "CIRCLE 0,0 5"), 1) << drawing;
        EXPECT_THAT(m_errors, HasSubstr(message));
    }
    EXPECT_EQ(ReadWholeFile(m_home.Path("out.dxf")).bytes, "former");
    EXPECT_EQ(Talmiro("--script in.scr", "INSERT\n/dev/zero\n"), 0);
    EXPECT_THAT(m_output, HasSubstr("/dev/zero：这不是普通文件"));
}

TEST_F(Batch, ADrawingTooLargeForMemoryEndsWithAMessageAndChangesNothing) {
    if (kSanitized)
        GTEST_SKIP() << "the sanitizer needs more address space than the limit leaves";
    m_memory = rlim_t{2} << 30;
    ASSERT_TRUE(SaveWholeFile(m_home.Path("out.dxf"), "former"));
    ASSERT_TRUE(SaveWholeFile(m_home.Path("large.dxf"), ""));
    ASSERT_EQ(truncate(m_home.Path("large.dxf").ToUtf8().c_str(), off_t{6} << 30), 0);  // sparse: it takes no disk
    EXPECT_EQ(Talmiro("large.dxf --script in.scr --output out.dxf --png out.png", "CIRCLE 0,0 5"), 1);
    EXPECT_THAT(m_errors, HasSubstr("large.dxf：图形太大，内存不足以打开它"));
    EXPECT_EQ(ReadWholeFile(m_home.Path("out.dxf")).bytes, "former");
    EXPECT_FALSE(FileExists(m_home.Path("out.png")));
    EXPECT_EQ(Talmiro("--script in.scr --output out.dxf", "INSERT\nlarge.dxf\n"), 0) << m_errors;
    EXPECT_THAT(m_output, HasSubstr("large.dxf：图形太大，内存不足以打开它"));
}

// Each cause in words, as the system told it.
TEST_F(Batch, AFailedSaveSaysItsCause) {
    std::filesystem::create_symlink("loop.dxf", m_home.Path("loop.dxf").ToUtf8());
    EXPECT_EQ(Talmiro("--script in.scr --output loop.dxf", "CIRCLE 0,0 5"), 1);
    EXPECT_THAT(m_errors, HasSubstr("无法保存 loop.dxf：链接层数过多"));
    // Two loops are no one file: each is a name that cannot be followed.
    std::filesystem::create_symlink("loop.png", m_home.Path("loop.png").ToUtf8());
    EXPECT_EQ(Talmiro("--script in.scr --output loop.dxf --png loop.png", "CIRCLE 0,0 5"), 1);
    EXPECT_THAT(m_errors, HasSubstr("无法保存 loop.dxf：链接层数过多"));
    // Standard output is a pipe here.
    EXPECT_EQ(Talmiro("--script in.scr --output /dev/stdout", "CIRCLE 0,0 5"), 1);
    EXPECT_THAT(m_errors, HasSubstr("无法保存 /dev/stdout：这不是普通文件"));
}

// In a folder that anyone may write, such as /tmp, a save follows a link only where the system's rule for such folders
// would let the saver follow it, and replaces no file of another user's, whatever the machine's setting of those
// rules: the drawing and the picture before the script runs, a workbook at the script's line.
TEST_F(Batch, InAFolderThatAnyoneMayWriteASaveFollowsOnlyTheLinksThatTheSystemWould) {
    struct Output {
        const char* name;
        QString arguments;
        std::string script;
    };
    const Output outputs[] = {
        {"plan.dxf", "--script in.scr --output %1", "CIRCLE 0,0 5\n"},
        {"plan.png", "--script in.scr --png %1", "CIRCLE 0,0 5\n"},
        {"plan.xlsx", "--script in.scr", "KNT_CLBTJ\n:click 204\n:cell 214 0 1 a\n:click 212\n:file %1\n"},
    };
    ASSERT_EQ(chmod(m_home.Path("").ToUtf8().c_str(), 0755), 0);
    int scene = 0;
    for (const Output& output : outputs) {
        for (const LeftThere& left : kLeftThere) {
            const std::string base = std::to_string(++scene);
            const LeftScene there(m_home.Path(base).ToUtf8(), left, output.name);
            if (!there)
                GTEST_SKIP() << "only root can leave a link or a file of another user's";
            const QString given = QString::fromStdString(base + "/" + there.Given());
            const std::string script = QString::fromStdString(output.script).arg(given).toStdString();
            const int status = Talmiro(output.arguments.arg(given), script);
            if (left.followed) {
                EXPECT_EQ(status, 0) << m_errors;
                there.ExpectFollowed();
                continue;
            }
            EXPECT_EQ(status, 1) << output.name << ", " << left.what;
            EXPECT_THAT(m_errors, HasSubstr("无法保存 " + given.toStdString() + "：" + there.Cause(base + "/")))
                << output.name << ", " << left.what;
            there.ExpectUntouched();
        }
    }
    // An ordinary user who saves through another user's link would give that user the drawing.
    const LeftScene there(m_home.Path("theirs").ToUtf8(), kLeftThere[0], "plan.dxf");
    ASSERT_EQ(chmod(m_home.Path("").ToUtf8().c_str(), 0777), 0);
    EXPECT_EQ(FromShell("--script in.scr --output theirs/" + QString::fromStdString(there.Given()),
                        "CIRCLE 0,0 5\n                        ", {}, NotRoot()),
              1);
    EXPECT_THAT(m_errors, HasSubstr(there.Cause("theirs/")));
    EXPECT_THAT(m_output, Not(HasSubstr("CIRCLE")));
    there.ExpectUntouched();
}

// The folder of a file, opened a folder at a time, as no path that long can be taken whole.
class FolderOfFile {
public:
    explicit FolderOfFile(const CString& file) : m_name(std::filesystem::path(file.ToUtf8()).filename()) {
        for (const std::filesystem::path& name : std::filesystem::path(file.ToUtf8()).parent_path().relative_path()) {
            const int next = openat(m_folder, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            close(m_folder);
            m_folder = next;
        }
    }
    FolderOfFile(const FolderOfFile&) = delete;
    FolderOfFile& operator=(const FolderOfFile&) = delete;
    ~FolderOfFile() { close(m_folder); }

    bool CloseToAll() const { return fchmodat(m_folder, m_name.c_str(), 0, 0) == 0; }
    // The file's identity and the time of its last change: a save gives the name a new file.
    std::tuple<ino_t, time_t, long> Stamp() const {
        struct stat file {};
        EXPECT_EQ(fstatat(m_folder, m_name.c_str(), &file, AT_SYMLINK_NOFOLLOW), 0);
        return {file.st_ino, file.st_mtim.tv_sec, file.st_mtim.tv_nsec};
    }

private:
    std::string m_name;
    int m_folder = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
};

// A path longer than the system takes whole is saved a name at a time, and read back so.
TEST_F(Batch, ASettingSavedInADataFolderOfALongPathIsKeptForTheNextRun) {
    m_environment = {{"TALMIRO_HOME", ToQString(m_home.LongPath() + "home")}};
    ASSERT_EQ(Talmiro("--script in.scr", "PIPE\nN\n冷凝水\n0,0\n1000,0\n\n"), 0) << m_errors;
    ASSERT_EQ(Talmiro("--script in.scr", "PIPE\n0,0\n1000,0\n\n"), 0) << m_errors;
    EXPECT_THAT(m_output, HasSubstr("当前设置: 空调水 冷凝水"));
}

// A drawing in the user's data folder, such as the copy of the sample, opens again however long the folder's path: it
// is read as it was saved there, a name at a time.
TEST_F(Batch, ADrawingInADataFolderOfALongPathOpensAsItWasSaved) {
    const CString home = m_home.LongPath() + "home";
    m_environment = {{"TALMIRO_HOME", ToQString(home)}};
    ASSERT_EQ(Talmiro("--script in.scr --output plan.dxf", "LINE\n0,0\n1000,0\n\n"), 0) << m_errors;
    ASSERT_EQ(Talmiro("--sample plan.dxf --script in.scr", "LINE\n0,0\n0,1000\n\n"), 0) << m_errors;
    ASSERT_EQ(Talmiro("--sample plan.dxf --script in.scr --output out.dxf", "LINE\n0,0\n-1000,0\n\n"), 0) << m_errors;
    EXPECT_EQ(LinesIn("out.dxf"), 2u);
    ASSERT_EQ(Talmiro(ToQString(home + "/examples/plan.dxf") + " --script in.scr --output out.dxf", ""), 0) << m_errors;
    EXPECT_EQ(LinesIn("out.dxf"), 1u);
}

// Read as it is saved, a settings file that is there and cannot be read is never taken for a missing one: it is told,
// its contents are not used, and no save replaces it. As root, someone else runs the program, for whom a file that only
// its owner may read cannot be read.
TEST_F(Batch, ASettingsFileThatCannotBeReadIsToldAndNeverSavedOver) {
    ASSERT_EQ(chmod(m_home.Path("").ToUtf8().c_str(), 0755), 0);
    const auto cut = [](const CString& file) { return SaveWholeFile(file, "<dictionary><item"); };
    const std::pair<const char*, std::function<bool(const CString&)>> cases[] = {
        {"cut short", cut},
        {"a folder", [](const CString& file) { return CreateFolders(file); }},
        {"closed to others", [&cut](const CString& file) { return cut(file) && FolderOfFile(file).CloseToAll(); }},
    };
    for (const auto& [kind, make] : cases) {
        const CString home = m_home.LongPath() + "home" + kind, history = home + "/Data/History.xml";
        ASSERT_TRUE(CreateFolders(home + "/Data") && make(history)) << kind;
        const auto before = FolderOfFile(history).Stamp();
        setenv("TALMIRO_HOME", home.ToUtf8().c_str(), 1);
        EXPECT_EQ(FromShell("--script in.scr", "PIPE\nN\n冷凝水\n0,0\n1000,0\n\n", {}, NotRoot()), 0) << kind;
        EXPECT_THAT(m_output,
                    HasSubstr(("数据文件 " + history + " 已损坏或无法读取：其内容未被采用，也不会被覆盖。").ToUtf8()))
            << kind;
        EXPECT_EQ(FolderOfFile(history).Stamp(), before) << kind;
    }
}

// The user's data folder and the folders in it are made on the way that a save takes: where the settings would be
// refused, nothing is made for them first, wherever the folder's place comes from.
TEST_F(Batch, TheSettingsFoldersAreMadeOnlyWhereTheSettingsMayBeSaved) {
    const OpenFolder shared(m_home.Path("shared").ToUtf8());
    if (!shared)
        GTEST_SKIP() << "only root can leave a link of another user's";
    ASSERT_TRUE(CreateFolders(m_home.Path("theirs")));
    ASSERT_TRUE(shared.Link("home", m_home.Path("theirs").ToUtf8(), kAnotherUser));
    std::filesystem::create_symlink(m_home.Path("nowhere/home").ToUtf8(), m_home.Path("gone").ToUtf8());
    ASSERT_TRUE(SaveWholeFile(m_home.Path("notes"), "notes"));
    const std::string base = m_home.Path("").ToUtf8(), home = base + "shared/home";
    const std::string theirs =
        "链接 " + home + " 属于另一个用户（" + AnotherUsersName() + "），它所在的文件夹人人可写，保存不会跟随它";
    const std::tuple<const char*, std::string, std::string, std::string> cases[] = {
        {"TALMIRO_HOME", home, home + "/", theirs},
        {"XDG_DATA_HOME", home, home + "/talmiro/", theirs},
        {"HOME", home, home + "/.local/share/talmiro/", theirs},
        {"TALMIRO_HOME", base + "gone", base + "gone/", "链接 " + base + "gone 指向的 " + base + "nowhere/home 不存在"},
        {"TALMIRO_HOME", base + "notes/home", base + "notes/home/", base + "notes 是文件，不是文件夹"},
    };
    for (const auto& [variable, value, folder, cause] : cases) {
        m_environment = {{"TALMIRO_HOME", ""}, {"XDG_DATA_HOME", ""}, {variable, QString::fromStdString(value)}};
        EXPECT_EQ(Talmiro("--script in.scr", "ORVOTHSHGGXTT\n:set 100 1\n0,0\n1000,0\n\n:esc\n"), 1) << variable;
        EXPECT_THAT(m_errors, HasSubstr("无法保存 " + folder + "Data/History.xml：" + cause)) << variable;
        EXPECT_THAT(NamesIn("theirs"), testing::IsEmpty()) << variable;
        EXPECT_FALSE(std::filesystem::exists(m_home.Path("nowhere").ToUtf8())) << value;
    }
}

// A name changed while the drawing is saved, held in the sync of its new file, is changed before the save looks at it
// again: the save neither follows a link that comes meanwhile nor writes in another folder that takes the place of its
// own.
TEST_F(Batch, ANameChangedDuringASaveNeverSendsItElsewhere) {
    const OpenFolder shared(m_home.Path("shared").ToUtf8());
    if (!shared)
        GTEST_SKIP() << "only root can leave a link of another user's";
    const std::string secret = m_home.Path("secret/plan.dxf").ToUtf8();
    ASSERT_TRUE(CreateFolders(m_home.Path("secret")));
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the drawing becomes a link",
         [&] {
             std::filesystem::remove(shared.Path() / "d/plan.dxf");
             shared.Link("d/plan.dxf", secret, kAnotherUser);
         }},
        {"its folder becomes a link",
         [&] {
             std::filesystem::rename(shared.Path() / "d", shared.Path() / "moved");
             shared.Link("d", m_home.Path("secret").ToUtf8(), kAnotherUser);
         }},
    };
    for (const auto& [what, change] : cases) {
        ASSERT_TRUE(SaveWholeFile(secret, "secret"));
        ASSERT_TRUE(CreateFolders(m_home.Path("shared/d")));
        ASSERT_TRUE(SaveWholeFile(m_home.Path("shared/d/plan.dxf"), "former"));
        const Hold hold{"fsync .plan.dxf.", [&](pid_t) { change(); }};
        const int status = FromShell("--script in.scr --output shared/d/plan.dxf", "LINE\n0,0\n@3000,0\n", hold);
        EXPECT_EQ(ReadWholeFile(secret).bytes, "secret") << what;
        EXPECT_THAT(NamesIn("secret"), UnorderedElementsAre("plan.dxf")) << what;
        if (std::filesystem::exists(shared.Path() / "moved")) {
            EXPECT_EQ(status, 0) << what << ": " << m_errors;
            EXPECT_EQ(LinesIn("shared/moved/plan.dxf"), 1u) << what;
            EXPECT_THAT(NamesIn("shared/moved"), UnorderedElementsAre("plan.dxf")) << what;
        } else {
            EXPECT_EQ(status, 1) << what;
            EXPECT_THAT(m_errors,
                        HasSubstr("无法保存 shared/d/plan.dxf：保存期间文件被换成了链接或其他不是普通文件的东西"))
                << what;
            EXPECT_THAT(NamesIn("shared/d"), UnorderedElementsAre("plan.dxf")) << what;
        }
        std::filesystem::remove_all(shared.Path() / "d");
        std::filesystem::remove_all(shared.Path() / "moved");
    }
}

// A file that the saver may write is still kept by a folder that does not let it be replaced, and that is told before
// the script runs, as every other refusal; a folder that the saver may not enter is no folder that is not there.
TEST_F(Batch, AFileThatItsFolderKeepsIsRefusedBeforeTheScriptRuns) {
    if (geteuid() != 0)
        GTEST_SKIP() << "a folder and a file of another user need root to be set up";
    const std::pair<mode_t, const char*> cases[] = {
        {0555, "所在的文件夹不允许替换这个文件（没有文件夹的写入权限）"},
        {01777, "所在的文件夹不允许替换这个文件（文件夹设有粘滞位，只有文件的主人能替换它）"},
        {0700, "没有进入文件夹 drawings 的权限"},
    };
    ASSERT_EQ(chmod(m_home.Path("").ToUtf8().c_str(), 0777), 0);
    ASSERT_TRUE(CreateFolders(m_home.Path("drawings")));
    const std::string path = m_home.Path("drawings/a.dxf").ToUtf8();
    for (const auto& [folderMode, reason] : cases) {
        ASSERT_TRUE(SaveWholeFile(path, "former"));
        ASSERT_EQ(chmod(path.c_str(), 0666), 0);
        ASSERT_EQ(chmod(m_home.Path("drawings").ToUtf8().c_str(), folderMode), 0);
        EXPECT_EQ(FromShell("--script in.scr --output drawings/a.dxf", "CIRCLE 0,0 5\n", {}, NotRoot()), 1) << reason;
        EXPECT_THAT(m_errors, HasSubstr(std::string("无法保存 drawings/a.dxf：") + reason));
        EXPECT_THAT(m_output, Not(HasSubstr("CIRCLE"))) << reason;
        ASSERT_EQ(chmod(m_home.Path("drawings").ToUtf8().c_str(), 0755), 0);
        EXPECT_EQ(ReadWholeFile(path).bytes, "former") << reason;
    }
}

// A material list is written through a scratch folder in TMPDIR, as a book is, and never in another folder.
TEST_F(Batch, AMaterialListWhoseTemporaryFolderCannotServeSaysWhy) {
    ASSERT_TRUE(SaveWholeFile(m_home.Path("tmp"), ""));
    m_environment = {{"TMPDIR", ToQString(m_home.Path("tmp"))}};
    EXPECT_EQ(Talmiro("--script in.scr", "KNT_CLBTJ\n:click 204\n:cell 214 0 1 a\n:click 212\n:file list\n"), 1);
    EXPECT_THAT(
        m_errors,
        HasSubstr(
            ("无法保存 list.xlsx：临时文件夹 " + m_home.Path("tmp") + "（TMPDIR）不能用（这不是文件夹）").ToUtf8()));
    EXPECT_FALSE(FileExists(m_home.Path("list.xlsx")));
}

// A file system mounted for the length of a test, where the test may mount.
class Mount {
public:
    Mount(const char* source, const CString& target, const char* type, unsigned long flags)
        : m_target(target.ToUtf8()), m_mounted(mount(source, m_target.c_str(), type, flags, nullptr) == 0) {}
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;
    ~Mount() {
        if (m_mounted)
            umount2(m_target.c_str(), MNT_DETACH);
    }
    explicit operator bool() const { return m_mounted; }

private:
    std::string m_target;
    bool m_mounted;
};

TEST_F(Batch, AFailedSaveOnAMountSaysItsCause) {
    ASSERT_TRUE(SaveWholeFile(m_home.Path("out.dxf"), "former"));
    ASSERT_TRUE(SaveWholeFile(m_home.Path("elsewhere.dxf"), "bound"));
    ASSERT_TRUE(CreateFolders(m_home.Path("disk")));
    const std::string elsewhere = m_home.Path("elsewhere.dxf").ToUtf8();
    const Mount bound(elsewhere.c_str(), m_home.Path("out.dxf"), nullptr, MS_BIND);
    const Mount readOnly("tmpfs", m_home.Path("disk"), "tmpfs", MS_RDONLY);
    if (!bound || !readOnly)
        GTEST_SKIP() << "needs the right to mount";
    EXPECT_EQ(Talmiro("--script in.scr --output out.dxf", "CIRCLE 0,0 5"), 1);
    EXPECT_THAT(m_errors, HasSubstr("无法保存 out.dxf：文件正被占用"));
    EXPECT_EQ(ReadWholeFile(m_home.Path("out.dxf")).bytes, "bound");
    // A fresh settings folder on a read-only disk: a dialog that keeps what it was given cannot make its folder.
    m_environment = {{"TALMIRO_HOME", ToQString(m_home.Path("disk/home"))}};
    EXPECT_EQ(Talmiro("--script in.scr", "ORVOTHSHGGXTT\n:set 100 1\n0,0\n1000,0\n\n:esc\n"), 1);
    EXPECT_THAT(m_errors, HasSubstr("History.xml：无法创建文件夹（磁盘是只读的）"));
}

TEST_F(Batch, AnOutputAndAPictureThatLeadToOneFileThroughABindMountAreRefused) {
    ASSERT_TRUE(CreateFolders(m_home.Path("real")));
    ASSERT_TRUE(CreateFolders(m_home.Path("seen")));
    const std::string real = m_home.Path("real").ToUtf8();
    const Mount bound(real.c_str(), m_home.Path("seen"), nullptr, MS_BIND);
    if (!bound)
        GTEST_SKIP() << "needs the right to mount";
    EXPECT_EQ(Talmiro("--script in.scr --output seen/plan.png --png real/plan.png", "CIRCLE 0,0 5"), 2);
    EXPECT_THAT(m_errors, HasSubstr("--output seen/plan.png 和 --png real/plan.png 是同一个文件"));
    EXPECT_THAT(m_output, Not(HasSubstr("CIRCLE")));
    EXPECT_THAT(NamesIn("real"), testing::IsEmpty());
    EXPECT_EQ(Talmiro("--script in.scr --output seen/plan.dxf --png real/plan.png", "CIRCLE 0,0 5"), 0) << m_errors;
    EXPECT_THAT(NamesIn("real"), UnorderedElementsAre("plan.dxf", "plan.png"));
}

}  // namespace

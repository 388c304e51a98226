/*
 * These tests run saves, reads and folder creation on real files in a scratch folder, and judge
 * them by their results, their messages and the names left behind. To fail or disturb a save at an
 * exact moment, the program defines its own fsync and renameat2, which the linker prefers to the C
 * library's. These two first run what a test has put in the globals below, then pass the call on.
 * A test sets a global just before the save in question and empties it afterwards, since the
 * globals outlive the test.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <utility>

#include "platform/base/Files.h"
#include "tests/support/FullDisk.h"
#include "tests/support/OpenFolder.h"
#include "tests/support/ScratchHome.h"

using testing::HasSubstr;
using testing::UnorderedElementsAre;

// The step that puts a written file in its target's place fails for the name set here, as it does when the folder is
// taken away between the writing and the commit. Every other rename is the system's own.
namespace {
// Only the last part of the target path is compared, so the name works in whatever folder the file
// lies. While this is empty, no rename is made to fail.
std::string g_renameFails;
// What another user does to the names meanwhile: as the new file is synced, before the commit looks at its target,
// or as it is renamed, once the commit has looked.
std::function<void()> g_inSync;
std::function<void()> g_inRename;
}  // namespace

// The hook is taken out before it runs. It therefore acts on one sync only, and files that the
// hook itself saves or syncs cannot set it off again.
extern "C" int fsync(int file) {
    if (const auto act = std::exchange(g_inSync, {}))
        act();
    // RTLD_NEXT finds the definition that comes after this one, which is the system's. A plain
    // call of fsync would come back here without end.
    static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return system(file);
}

// The hook runs before the forced failure is considered, so a test could use both in one call. The
// noexcept agrees with the C library's own declaration of the function.
extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
    if (const auto act = std::exchange(g_inRename, {}))
        act();
    // A caller may pass a bare name relative to toFolder or a longer path; filename() reduces both
    // to the last part. EACCES is what the save then has to put in words.
    if (!g_renameFails.empty() && std::filesystem::path(to).filename() == g_renameFails) {
        errno = EACCES;
        return -1;
    }
    static const auto system =
        reinterpret_cast<int (*)(int, const char*, int, const char*, unsigned)>(dlsym(RTLD_NEXT, "renameat2"));
    return system(fromFolder, from, toFolder, to, flags);
}

namespace {

namespace fs = std::filesystem;

// The fixture is built anew for each test, so names such as "a" or "notes" can be used again
// without meeting the files of an earlier test.
class Files : public testing::Test {
protected:
    ScratchHome m_home;
};

// The old file and the failed new one differ in size and letter, so a partly written or shortened
// file would show. The five bytes of "short" are saved in the same place at the end, which proves
// that the failure came from the size and not from the folder or the path.
TEST_F(Files, AFullDiskLeavesTheOldFileAsItWasAndSaysSo) {
    const std::string former(9733, 'o');
    const FullDisk disk(m_home.Path("disk").ToUtf8(), former);
    SKIP_WITHOUT(disk);
    const CString path = disk.OldFile().string();
    // A static can be used in the reporter's lambda without a capture. The list must end with one
    // entry, so a failed save reports once, and in the same words that LastSaveError gives.
    static CStringArray told;
    SetFailedSaveReporter([](const CString& message) { told.push_back(message); });
    EXPECT_FALSE(SaveWholeFile(path, std::string(15'000, 'n')));
    SetFailedSaveReporter(nullptr);
    EXPECT_TRUE(ReadWholeFile(path).bytes == former) << "the old file was changed";
    EXPECT_EQ(LastSaveError(), "无法保存 " + path + "：磁盘空间不足");
    EXPECT_THAT(told, testing::ElementsAre(LastSaveError()));
    // Only the two files that were there before may remain: what was written before the space ran
    // out has to be removed.
    EXPECT_THAT(NamesIn(disk.OldFile().parent_path()), UnorderedElementsAre("old", "filler"));
    EXPECT_TRUE(SaveWholeFile(path, "short"));
}

// Every case is tried as a save and as a question to WhyUnsavable, and both must give the same
// cause. The message must also begin its cause right after the path that the caller gave, not
// after a resolved one.
TEST_F(Files, EachRefusalNamesItsCauseAndReplacesNothing) {
    ASSERT_EQ(mkfifo(m_home.Path("pipe").ToUtf8().c_str(), 0600), 0);
    ASSERT_TRUE(CreateFolders(m_home.Path("folder")));
    ASSERT_TRUE(SaveWholeFile(m_home.Path("notes"), "notes"));
    // The link leads to a device. The expected text starts with the colon, so the cause must name
    // /dev/null itself and not the link through which it was reached.
    fs::create_symlink("/dev/null", m_home.Path("null").ToUtf8());
    fs::create_symlink("nowhere/plans", m_home.Path("gone").ToUtf8());
    const std::pair<const char*, const char*> cases[] = {
        {"none/a.dxf", "文件夹不存在"},
        {"folder", "这是一个文件夹"},
        {"pipe", "不是普通文件"},
        // What is on the way where a folder should be is named as what it is, where the path reaches it.
        {"notes/a.dxf", "notes 是文件，不是文件夹"},
        {"pipe/a.dxf", "pipe 是管道，不是文件夹"},
        {"null/a.dxf", "：/dev/null 是设备，不是文件夹"},
        {"gone/a.dxf", "gone 指向的 nowhere/plans 不存在"},
    };
    for (const auto& [name, cause] : cases) {
        EXPECT_FALSE(SaveWholeFile(m_home.Path(name), "new")) << name;
        EXPECT_THAT(LastSaveError().ToUtf8(), HasSubstr((m_home.Path(name) + "：").ToUtf8())) << name;
        EXPECT_THAT(LastSaveError().ToUtf8(), HasSubstr(cause)) << name;
        // An empty answer becomes "", in which no cause is found, so a target wrongly held to be
        // savable fails the check instead of reading an empty optional.
        EXPECT_THAT(WhyUnsavable(m_home.Path(name)).value_or("").ToUtf8(), HasSubstr(cause)) << name;
    }
    // Putting a finished file in place by rename would succeed on a pipe and turn it into a
    // regular file, so the refusal has to come before that.
    EXPECT_TRUE(fs::is_fifo(m_home.Path("pipe").ToUtf8()));
}

// Folders are made on the way that a save takes, refused as a save would be: a link is followed as a save follows it,
// and nothing is made where a link leads nowhere, which would be a folder wherever the link points.
TEST_F(Files, FoldersAreMadeOnTheWayThatASaveTakes) {
    ASSERT_TRUE(SaveWholeFile(m_home.Path("notes"), "notes"));
    ASSERT_TRUE(CreateFolders(m_home.Path("plans")));
    fs::create_symlink("plans", m_home.Path("here").ToUtf8());
    fs::create_symlink("nowhere/plans", m_home.Path("gone").ToUtf8());
    // A null refusal means that the folders must be made. "here/a/b" goes through the link, so its
    // folders appear as plans/a/b, which is checked after the loop.
    const std::pair<const char*, const char*> cases[] = {
        {"here/a/b", nullptr},
        {"notes/a", "notes 是文件，不是文件夹"},
        {"gone/a", "gone 指向的 nowhere/plans 不存在"},
    };
    for (const auto& [name, refusal] : cases) {
        CString cause;
        EXPECT_EQ(CreateFolders(m_home.Path(name), &cause), refusal == nullptr) << name;
        if (!refusal)
            continue;
        EXPECT_THAT(cause.ToUtf8(), HasSubstr(refusal)) << name;
        const CString file = m_home.Path(name) + "/plan.dxf";
        // The cause from CreateFolders must be word for word the one for a file inside that
        // folder. For "gone/a" that is the message for gone/a/plan.dxf, ending with the same text
        // about nowhere/plans.
        EXPECT_EQ(WhyUnsavable(file), "无法保存 " + file + "：" + cause) << name;
    }
    EXPECT_TRUE(FolderExists(m_home.Path("plans/a/b")));
    // The list has no "nowhere": the refused case did not make the folder that the dangling link
    // points to.
    EXPECT_THAT(NamesIn(m_home.Path("").ToUtf8()), UnorderedElementsAre("notes", "plans", "here", "gone"));
}

TEST_F(Files, ASavedLinkStaysALinkAndTheFileKeepsItsMode) {
    ASSERT_TRUE(SaveWholeFile(m_home.Path("target"), "old"));
    // 0640 is set by chmod, which the umask does not touch. It differs from the 0644 that a new
    // file gets under the common umask 022, so a mode that was not carried over would be noticed.
    ASSERT_EQ(chmod(m_home.Path("target").ToUtf8().c_str(), 0640), 0);
    fs::create_symlink("target", m_home.Path("link").ToUtf8());
    ASSERT_TRUE(SaveWholeFile(m_home.Path("link"), "new"));
    EXPECT_TRUE(fs::is_symlink(m_home.Path("link").ToUtf8()));
    EXPECT_EQ(ReadWholeFile(m_home.Path("target")).bytes, "new");
    EXPECT_EQ(fs::status(m_home.Path("target").ToUtf8()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(Files, InAFolderThatAnyoneMayWriteOnlyTheLinksThatTheSystemWouldFollowAreFollowed) {
    for (size_t i = 0; i < std::size(kLeftThere); ++i) {
        const LeftThere& left = kLeftThere[i];
        // Each case has a folder of its own, named by its index, so nothing left by one case can
        // influence the next.
        const fs::path base = m_home.Path(Format("%zu", i)).ToUtf8();
        const LeftScene scene(base, left, "plan.dxf");
        if (!scene)
            GTEST_SKIP() << "only root can leave a link or a file of another user's";
        const CString given = (base / scene.Given()).string();
        if (left.followed) {
            EXPECT_EQ(WhyUnsavable(given), std::nullopt) << left.what;
            EXPECT_TRUE(SaveWholeFile(given, "new")) << LastSaveError();
            scene.ExpectFollowed();
            continue;
        }
        // A refusal is compared as a whole, with the path as given and not as resolved. The
        // question and the save must agree on it, and the scene then confirms that nothing was
        // changed.
        const CString refusal = "无法保存 " + given + "：" + CString(scene.Cause(base.string() + "/"));
        EXPECT_EQ(WhyUnsavable(given), refusal) << left.what;
        EXPECT_FALSE(SaveWholeFile(given, "new")) << left.what;
        EXPECT_EQ(LastSaveError(), refusal);
        scene.ExpectUntouched();
    }
}

// The new file is written and renamed in the folder that was checked, held open: a name changed meanwhile can neither
// send the save elsewhere nor have it replace what the save would have refused.
TEST_F(Files, ANameChangedDuringASaveNeverSendsItElsewhere) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can leave a link or a file of another user's";
    // One row describes one interference: what is there at the start, in which system call the
    // change happens, what it does and how the save must end.
    struct Case {
        const char* what;
        bool former;                  // the saver's file was there when the save began
        std::function<void()>* when;  // the step in which the name changes
        void (*change)(const OpenFolder& shared, const OpenFolder& folder, const fs::path& secret);
        const char* cause;  // of the refusal, or nothing where the save lands in the folder that it checked
    };
    // fs::remove merely returns false when there is no file, so this change serves both the rows
    // with a former file and the one without.
    const auto linkToSecret = [](const OpenFolder&, const OpenFolder& folder, const fs::path& secret) {
        fs::remove(folder.Path() / "plan.dxf");
        folder.Link("plan.dxf", secret / "plan.dxf", kAnotherUser);
    };
    // The folder that the save has open lives on as "moved", while its old name now leads to the
    // secret one. Writing by path from here on would land in the secret folder.
    const auto folderToSecret = [](const OpenFolder& shared, const OpenFolder&, const fs::path& secret) {
        fs::rename(shared.Path() / "d", shared.Path() / "moved");
        shared.Link("d", secret, kAnotherUser);
    };
    const auto theirFile = [](const OpenFolder&, const OpenFolder& folder, const fs::path&) {
        folder.File("plan.dxf", "theirs", kAnotherUser);
    };
    // The table keeps only a pointer to this text, so the string has to live as long as the table
    // does.
    const std::string theirs =
        "文件属于另一个用户（" + AnotherUsersName() + "），它所在的文件夹人人可写，保存不会替换它";
    // The same link gives two outcomes. Placed during the sync, it is there when the commit looks
    // at its target, and the save is refused. Placed during the rename, it comes after that look,
    // and the save succeeds: a rename replaces the link itself and does not follow it, so the
    // secret file stays as it was.
    const Case cases[] = {
        {"the file becomes a link", true, &g_inSync, linkToSecret, "保存期间文件被换成了链接或其他不是普通文件的东西"},
        {"a link comes where no file was", false, &g_inSync, linkToSecret, "保存期间文件被换成了链接"},
        {"another user's file comes where no file was", false, &g_inSync, theirFile, theirs.c_str()},
        {"the folder becomes a link", true, &g_inSync, folderToSecret, nullptr},
        {"the file becomes a link as it is replaced", true, &g_inRename, linkToSecret, nullptr},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& each = cases[i];
        const fs::path base = m_home.Path(Format("%zu", i)).ToUtf8();
        // Both open to all: the folder that holds the file, and the one that holds that folder.
        const OpenFolder shared(base / "shared"), folder(base / "shared/d");
        const fs::path secret = base / "secret";
        ASSERT_TRUE(CreateFolders(secret.string()));
        ASSERT_TRUE(SaveWholeFile((secret / "plan.dxf").string(), "secret"));
        if (each.former) {
            ASSERT_TRUE(SaveWholeFile((shared.Path() / "d/plan.dxf").string(), "former"));
        }
        *each.when = [&] { each.change(shared, folder, secret); };
        // The hook is set only after the preparing saves, which would have used it up. It is
        // emptied after this save because a save that stopped early may not have reached it, and
        // its lambda refers to variables of this round.
        const bool saved = SaveWholeFile((shared.Path() / "d/plan.dxf").string(), "new");
        *each.when = {};
        EXPECT_EQ(saved, each.cause == nullptr) << each.what << ": " << LastSaveError();
        if (each.cause) {
            EXPECT_THAT(LastSaveError().ToUtf8(), HasSubstr(each.cause)) << each.what;
        }
        EXPECT_EQ(ReadWholeFile((secret / "plan.dxf").string()).bytes, "secret") << each.what;
        EXPECT_THAT(NamesIn(secret), testing::ElementsAre("plan.dxf")) << each.what;
        // If the folder was moved away, the one that the save checked is now called "moved", and
        // "d" is the link to the secret folder.
        const fs::path checked = shared.Path() / (fs::exists(shared.Path() / "moved") ? "moved" : "d");
        EXPECT_THAT(NamesIn(checked), testing::ElementsAre("plan.dxf")) << each.what << ": a hidden file was left";
        if (!each.cause) {
            EXPECT_EQ(ReadWholeFile((checked / "plan.dxf").string()).bytes, "new") << each.what;
        }
    }
}

TEST_F(Files, ASavedFileKeepsAGroupThatTheSaverIsIn) {
    // Root is in every group.
    std::vector<gid_t> groups(getgroups(0, nullptr) + 1, getegid());
    // The list is cut to what was really filled in; a failure, -1, gives an empty list.
    groups.resize(std::max(getgroups(groups.size(), groups.data()), 0));
    const auto other = std::ranges::find_if(groups, [](gid_t group) { return group != getegid(); });
    // Root may give a file any group number, so the next one will do, such as 1 for group 0, even
    // if no group has it. Others need a second group that they belong to; with none, the value
    // falls back to their own and the test is skipped.
    const gid_t shared = geteuid() == 0 ? getegid() + 1 : other != groups.end() ? *other : getegid();
    if (shared == getegid())
        GTEST_SKIP() << "the saver is in no group but their own";
    const CString path = m_home.Path("a");
    ASSERT_TRUE(SaveWholeFile(path, "old"));
    // An owner of -1 leaves the owner as it is, so only the group changes.
    ASSERT_EQ(chown(path.ToUtf8().c_str(), static_cast<uid_t>(-1), shared), 0);
    ASSERT_TRUE(SaveWholeFile(path, "new"));
    struct stat saved {};
    ASSERT_EQ(stat(path.ToUtf8().c_str(), &saved), 0);
    EXPECT_EQ(saved.st_gid, shared);
}

TEST_F(Files, FilesThatBelongTogetherAreAllSavedOrNone) {
    ASSERT_TRUE(SaveWholeFile(m_home.Path("a"), "old"));
    // The first file could be saved by itself, but the folder of the second is missing. The first
    // must keep its old content although nothing is wrong with it.
    EXPECT_FALSE(SaveWholeFiles({{m_home.Path("a"), "new"}, {m_home.Path("none/b"), "new"}}));
    EXPECT_EQ(ReadWholeFile(m_home.Path("a")).bytes, "old");
    EXPECT_THAT(LastSaveError().ToUtf8(), HasSubstr("none/b"));
    EXPECT_TRUE(SaveWholeFiles({{m_home.Path("a"), "new"}, {m_home.Path("b"), "new"}}));
    EXPECT_EQ(ReadWholeFile(m_home.Path("a")).bytes + ReadWholeFile(m_home.Path("b")).bytes, "newnew");
}

// The three files need different undoing: "a" must get its old content back, "b" did not exist and
// must be gone, and "c" was never replaced.
TEST_F(Files, WhenTheLastOfThemCannotTakeItsPlaceTheOthersAreTakenBack) {
    ASSERT_TRUE(SaveWholeFile(m_home.Path("a"), "old a"));
    ASSERT_TRUE(SaveWholeFile(m_home.Path("c"), "old c"));
    g_renameFails = "c";
    EXPECT_FALSE(SaveWholeFiles({{m_home.Path("a"), "new"}, {m_home.Path("b"), "new"}, {m_home.Path("c"), "new"}}));
    // The name is cleared before the checks, so that no later save of a file called "c" fails too.
    g_renameFails.clear();
    EXPECT_EQ(LastSaveError(), "无法保存 " + m_home.Path("c") + "：没有写入权限");
    EXPECT_EQ(ReadWholeFile(m_home.Path("a")).bytes + ReadWholeFile(m_home.Path("c")).bytes, "old aold c");
    EXPECT_FALSE(FileExists(m_home.Path("b"))) << "a file that was not there before is there now";
    // Neither temporary files nor copies kept for taking back may remain under hidden names.
    EXPECT_THAT(NamesIn(m_home.Path("").ToUtf8()), testing::Each(testing::Not(testing::StartsWith("."))));
}

TEST_F(Files, ACauseIsAlwaysInWords) {
    // Every error that Linux defines (41 and 58 are numbers that it left out) is told in words, the system's own text
    // coming only after them.
    for (int error = 1; error <= EHWPOISON; ++error) {
        if (error == 41 || error == 58)
            continue;
        const std::string cause = CauseOfError(error).ToUtf8();
        // Without an opening bracket, find gives npos and substr returns the whole text, so causes
        // without the system's words are checked in full.
        const std::string words = cause.substr(0, cause.find("（"));
        // In the C locale isalnum is false for the bytes of Chinese characters, so only Latin
        // letters and digits are caught. The parameter is unsigned because isalnum is undefined
        // for negative values.
        EXPECT_TRUE(!words.empty() && std::ranges::none_of(words, [](unsigned char c) { return std::isalnum(c); }))
            << cause;
        EXPECT_TRUE(words == cause || cause.ends_with("）")) << cause;
    }
    // The last row lies one past the highest error number, 133, and shows what an unknown number
    // gives.
    const std::pair<int, const char*> cases[] = {
        {ELOOP, "链接层数过多"},
        {EFBIG, "文件超过了允许的大小"},
        {ESTALE, "网络文件已失效（Stale file handle）"},
        {ENOTSUP, "文件系统不支持这一操作（Operation not supported）"},
        {EHWPOISON + 1, "系统错误（Unknown error 134）"},
    };
    for (const auto& [error, cause] : cases)
        EXPECT_EQ(CauseOfError(error), cause);
}

TEST_F(Files, AFileThatCannotBeReadSaysWhy) {
    ASSERT_EQ(mkfifo(m_home.Path("pipe").ToUtf8().c_str(), 0600), 0);
    ASSERT_TRUE(CreateFolders(m_home.Path("folder")));
    const int socketFile = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte is held back and the structure starts zeroed, so the path always ends with a null.
    // The bind below then creates the socket as an entry in the folder.
    m_home.Path("socket").ToUtf8().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(socketFile, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The files are read while the table is being built. An ordinary read would wait at the pipe
    // for a writer and find no end in /dev/zero, so ReadRegularFile must turn them down by their
    // kind.
    const std::tuple<FileContent, ReadStatus, const char*> cases[] = {
        {ReadWholeFile(m_home.Path("none")), ReadStatus::Missing, "文件不存在"},
        {ReadWholeFile(m_home.Path("none/a")), ReadStatus::Missing, "文件不存在"},
        {ReadWholeFile(m_home.Path("folder")), ReadStatus::Unreadable, "这是一个文件夹"},
        {ReadRegularFile(m_home.Path("pipe")), ReadStatus::Unreadable, "这不是普通文件（设备或管道）"},
        {ReadRegularFile("/dev/zero"), ReadStatus::Unreadable, "这不是普通文件（设备或管道）"},
        {ReadWholeFile(m_home.Path("socket")), ReadStatus::Unreadable, "这不是普通文件（设备或管道）"},
    };
    close(socketFile);
    for (const auto& [content, status, cause] : cases) {
        EXPECT_EQ(content.status, status) << cause;
        EXPECT_EQ(content.cause, cause);
    }
}

}  // namespace

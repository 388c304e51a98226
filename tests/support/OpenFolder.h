#pragma once

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

// Another user of the machine, whose links and files a test leaves where anyone may write: "nobody", whom every
// system has.
inline constexpr uid_t kAnotherUser = 65534;

inline std::string AnotherUsersName() {
    const passwd* entry = getpwuid(kAnotherUser);
    return entry ? entry->pw_name : std::to_string(kAnotherUser);
}

// A folder that anyone may write and that has the sticky bit, as /tmp has, and what users leave in it. Only root can
// give a link or a file to another user: elsewhere it is not made, and the test that needs it is skipped.
class OpenFolder {
public:
    explicit OpenFolder(std::filesystem::path folder, uid_t owner = 0) : m_folder(std::move(folder)) {
        std::filesystem::create_directories(m_folder);
        m_made = geteuid() == 0 && chown(m_folder.c_str(), owner, owner) == 0 && chmod(m_folder.c_str(), 01777) == 0;
    }

    explicit operator bool() const { return m_made; }
    const std::filesystem::path& Path() const { return m_folder; }

    // A symbolic link of `owner`'s, `name` -> `target`.
    bool Link(const std::string& name, const std::filesystem::path& target, uid_t owner) const {
        std::error_code error;
        std::filesystem::create_symlink(target, m_folder / name, error);
        return !error && lchown((m_folder / name).c_str(), owner, owner) == 0;
    }

    // A file of `owner`'s that anyone may read and change.
    bool File(const std::string& name, const std::string& bytes, uid_t owner) const {
        const std::filesystem::path path = m_folder / name;
        std::ofstream(path) << bytes;
        return chown(path.c_str(), owner, owner) == 0 && chmod(path.c_str(), 0666) == 0;
    }

private:
    std::filesystem::path m_folder;
    bool m_made = false;
};

// What a user may have left under the name that a save is given, in a folder open to all: a link to another file (which
// may not be there yet), a file, or a link to another folder on the way to the name.
struct LeftThere {
    enum Kind { kLink, kLinkToNothing, kFile, kFolderLink };
    const char* what;
    Kind kind;
    uid_t owner;        // of what was left
    uid_t folderOwner;  // of the folder open to all
    bool followed;      // the save lands where the link leads
};

// Another user's link or file is refused, as the system's rules for such folders have it where they are turned on;
// the saver's own link and the folder owner's are followed.
inline constexpr LeftThere kLeftThere[] = {
    {"another user's link", LeftThere::kLink, kAnotherUser, 0, false},
    {"another user's link to a name not there yet", LeftThere::kLinkToNothing, kAnotherUser, 0, false},
    {"another user's file", LeftThere::kFile, kAnotherUser, 0, false},
    {"another user's link on the way to the folder", LeftThere::kFolderLink, kAnotherUser, 0, false},
    {"the saver's own link", LeftThere::kLink, 0, kAnotherUser, true},
    {"the link of the folder's owner", LeftThere::kLink, kAnotherUser, kAnotherUser, true},
};

// A folder of the test's, `base`, that holds the open folder "shared" with what was left there, and the file
// "secret/NAME" of the saver's, mode 0600, where a link there leads.
class LeftScene {
public:
    LeftScene(const std::filesystem::path& base, const LeftThere& left, const std::string& name)
        : m_left(left), m_name(name), m_shared(base / "shared", left.folderOwner), m_secret(base / "secret") {
        std::filesystem::create_directories(m_secret);
        if (!m_shared)
            return;
        if (left.kind != LeftThere::kLinkToNothing) {
            std::ofstream(m_secret / name) << kSecret;
            chmod((m_secret / name).c_str(), 0600);
        }
        switch (left.kind) {
            case LeftThere::kFile: m_made = m_shared.File(name, kTheirs, left.owner); break;
            case LeftThere::kFolderLink: m_made = m_shared.Link("in", m_secret, left.owner); break;
            default: m_made = m_shared.Link(name, m_secret / name, left.owner);
        }
    }

    explicit operator bool() const { return m_made; }

    // The name to save under, within `base`.
    std::string Given() const { return (m_left.kind == LeftThere::kFolderLink ? "shared/in/" : "shared/") + m_name; }

    // What the refusal says, after "无法保存 NAME：", where `base` is written as `shown` ("" or ending in "/").
    std::string Cause(const std::string& shown = "") const {
        if (m_left.kind == LeftThere::kFile)
            return "文件属于另一个用户（" + AnotherUsersName() + "），它所在的文件夹人人可写，保存不会替换它";
        const std::string link = shown + (m_left.kind == LeftThere::kFolderLink ? "shared/in" : "shared/" + m_name);
        return "链接 " + link + " 属于另一个用户（" + AnotherUsersName() + "），它所在的文件夹人人可写，保存不会跟随它";
    }

    // The file where the link leads, or "" where there is none.
    std::string Secret() const {
        std::ifstream file(m_secret / m_name);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    // All is as it was: the file where the link leads, what was left, and nothing beside them.
    void ExpectUntouched() const {
        using testing::ElementsAre;
        const bool secret = m_left.kind != LeftThere::kLinkToNothing;
        EXPECT_EQ(Secret(), secret ? kSecret : "") << m_left.what;
        EXPECT_EQ(Names(m_secret), secret ? std::vector<std::string>{m_name} : std::vector<std::string>{})
            << m_left.what;
        EXPECT_THAT(Names(m_shared.Path()), ElementsAre(m_left.kind == LeftThere::kFolderLink ? "in" : m_name))
            << m_left.what;
        struct stat left {};
        EXPECT_EQ(lstat((m_shared.Path() / (m_left.kind == LeftThere::kFolderLink ? "in" : m_name)).c_str(), &left), 0);
        EXPECT_EQ(left.st_uid, m_left.owner) << m_left.what;
        if (m_left.kind == LeftThere::kFile) {
            std::ifstream theirs(m_shared.Path() / m_name);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(theirs), {}), kTheirs);
            EXPECT_EQ(left.st_mode & 07777, 0666u);
        }
    }

    // The save went where the link leads: the link stays, and the file there has its mode.
    void ExpectFollowed() const {
        EXPECT_NE(Secret(), kSecret) << m_left.what << ": not saved";
        EXPECT_TRUE(std::filesystem::is_symlink(m_shared.Path() / m_name)) << m_left.what;
        struct stat saved {};
        EXPECT_EQ(stat((m_secret / m_name).c_str(), &saved), 0);
        EXPECT_EQ(saved.st_mode & 07777, 0600u) << m_left.what;
        EXPECT_EQ(Names(m_shared.Path()), std::vector<std::string>{m_name}) << m_left.what;
    }

private:
    static constexpr const char* kSecret = "secret";
    static constexpr const char* kTheirs = "theirs";

    static std::vector<std::string> Names(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    LeftThere m_left;
    std::string m_name;
    OpenFolder m_shared;
    std::filesystem::path m_secret;
    bool m_made = false;
};

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/base/Files.h"
#include "platform/base/files/FileSteps.h"

using namespace files;

struct ScratchFolder::Held {
    files::Place name;    // in TMPDIR as the walk reached it; `file` is the folder as it was made
    files::Place inside;  // the folder itself, held open
};

namespace {

// For names that others take meanwhile.
constexpr int kMostTries = 100;
constexpr int kRandomLetters = 6;  // of the folder's name, as mkdtemp has them

std::string RandomEnding() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string ending;
    for (int i = 0; i < kRandomLetters; ++i)
        ending += kLetters[random() % (sizeof kLetters - 1)];
    return ending;
}

// Removes all that the folder holds, each name in the folder as it is held, never through a link.
void EmptyFolder(int folder) {
    for (const std::string& name : NamesInFolder(folder)) {
        if (unlinkat(folder, name.c_str(), 0) == 0 || errno != EISDIR)
            continue;
        if (const Descriptor inner(openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)); inner)
            EmptyFolder(inner.Handle());
        unlinkat(folder, name.c_str(), AT_REMOVEDIR);
    }
}

}  // namespace

ScratchFolder::ScratchFolder() {
    const char* const given = std::getenv("TMPDIR");
    const bool fromVariable = given && *given;
    const std::string place = fromVariable ? given : "/tmp";
    // Its name, decoded on the way, would lead to another folder, as for any name that is not UTF-8.
    if (const auto refusal = WhyNameIsRefused(place)) {
        m_cause = "临时文件夹（TMPDIR）的" + *refusal;
        return;
    }
    m_place = place;
    const auto unusable = [&](const CString& cause) {
        struct stat found {};
        m_cause = Format(fromVariable ? "临时文件夹 %s（TMPDIR）不能用（%s）" : "临时文件夹 %s 不能用（%s）", m_place,
                         stat(place.c_str(), &found) == 0 && !S_ISDIR(found.st_mode) ? CString("这不是文件夹") : cause);
    };
    // Reached as a save reaches its folder: the scratch files would go wherever another user's link there led.
    CString refusal;
    std::optional<files::Place> folder = PlaceOfFolder(m_place, &refusal);
    if (!folder) {
        unusable(refusal);
        return;
    }
    const int holder = folder->folder.Handle();
    int error = EEXIST;
    for (int tries = 0; tries < kMostTries; ++tries) {
        const std::string name = std::string(program_invocation_short_name) + "-" + RandomEnding();
        if (mkdirat(holder, name.c_str(), 0700) != 0) {
            if (errno == EEXIST)
                continue;
            error = errno;
            break;
        }
        // Opened by its name, which another user who may rename names in TMPDIR can have given to a folder of hers
        // meanwhile: only a folder of the program's user is taken, and another name is made where it is none.
        Descriptor made(openat(holder, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat found {};
        if (!made || fstat(made.Handle(), &found) != 0 || found.st_uid != geteuid())
            continue;
        m_held.reset(new Held{{std::move(folder->folder), folder->shown, name, found},
                              {std::move(made), folder->shown / name, {}, {}}});
        return;
    }
    unusable(CauseOfError(error));
}

ScratchFolder::~ScratchFolder() {
    if (!m_held)
        return;
    EmptyFolder(m_held->inside.folder.Handle());
    // Only while the name is still this folder's: another user may have moved it aside and put hers in its place.
    const files::Place& name = m_held->name;
    if (struct stat named{}; fstatat(name.folder.Handle(), name.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                             SameFile(named, *name.file))
        unlinkat(name.folder.Handle(), name.name.c_str(), AT_REMOVEDIR);
}

std::string ScratchFolder::PathOf(const std::string& name) const {
    return m_held->inside.Reach(name);
}

FileContent ScratchFolder::Read(const std::string& name) const {
    files::Place file = m_held->inside.Copy();
    file.name = name;
    return ReadFileIn(file);
}

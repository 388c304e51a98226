#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "platform/base/Files.h"
#include "platform/base/files/FileSteps.h"
#include "platform/base/files/HiddenNames.h"
#include "platform/base/files/Rights.h"

using namespace files;

namespace {

void (*g_report)(const CString&) = nullptr;
void (*g_note)(const CString&) = nullptr;
thread_local CString t_lastError;

}  // namespace

void files::SetLastSaveError(const CString& message) {
    t_lastError = message;
}

bool ReportFailedSave(const CString& message) {
    t_lastError = message;
    if (g_report)
        g_report(message);
    return false;
}

namespace {

bool Failed(const CString& path, const CString& cause) {
    return ReportFailedSave(Format("无法保存 %s：%s", path, cause));
}

// What a commit may find where the file that was checked had been, or where no file had been.
constexpr const char* kSwapped = "保存期间文件被换成了链接或其他不是普通文件的东西，新文件没有替换它";

// Renames within the folder; a name that was free is taken only while it still is, where the file system can tell.
int RenameIn(int folder, const std::string& from, const std::string& to, bool wasFree) {
    if (wasFree && renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (wasFree && errno != EINVAL && errno != ENOSYS)
        return -1;
    return renameat2(folder, from.c_str(), folder, to.c_str(), 0);
}

// A file written beside its target, under a name of its own, until it replaces the target or is removed. All of it
// happens in the target's folder as it was opened and checked.
class PendingFile {
public:
    PendingFile(CString path, Place target) : m_path(std::move(path)), m_target(std::move(target)) {}
    PendingFile(PendingFile&& other) noexcept
        : m_path(std::move(other.m_path)),
          m_target(std::move(other.m_target)),
          m_scratch(std::exchange(other.m_scratch, {})),
          m_aside(std::exchange(other.m_aside, {})),
          m_file(std::exchange(other.m_file, -1)),
          m_hadOld(other.m_hadOld),
          m_notes(std::move(other.m_notes)) {}
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile() {
        for (const std::string& left : {m_scratch, m_aside}) {
            if (!left.empty())
                unlinkat(Folder(), left.c_str(), 0);
        }
        // Only now that its name has gone: the lock kept other saves from taking the file for a left one.
        if (m_file >= 0)
            close(m_file);
    }

    // Writes and syncs every byte; false when any step fails, with the cause given to the user, or when a signal
    // that ends the program has arrived.
    bool Write(std::string_view bytes, Kept kept = Kept::New) {
        constexpr size_t kStep = 1 << 20;
        if (const auto refusal = WhyRefused(m_target))
            return Failed(m_path, *refusal);
        const HiddenNames names(m_target, kept);
        if (kept == Kept::New)
            RemoveLeftNewFiles(m_target, names);
        std::optional<Rights> rights;
        if (m_target.file)
            rights.emplace(m_target.Reach(), *m_target.file);
        // The new file of a file that others may not read is closed to them from the start, so that none can hold it
        // open before it has the old one's rights; a new file gets what the user's umask gives.
        if (!Create(names, rights ? S_IRUSR | S_IWUSR : 0666))
            return Failed(m_path, CauseOfError(errno));
        if (rights)
            rights->GiveOwnerAndGroupTo(m_file);
        while (!bytes.empty()) {
            if (EndingSignal() != 0)
                return Interrupted();
            const ssize_t written = write(m_file, bytes.data(), std::min(bytes.size(), kStep));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return Failed(m_path, CauseOfError(written < 0 ? errno : ENOSPC));
            bytes.remove_prefix(static_cast<size_t>(written));
        }
        if (const auto refusal = rights ? rights->GiveTheRestTo(m_file) : std::nullopt)
            return Failed(m_path, *refusal);
        if (const auto note = rights ? rights->Note(m_path) : std::nullopt)
            m_notes.push_back(*note);
        // EINVAL: the file system has no sync of its own, and the bytes are as safe as it can make them.
        if (fsync(m_file) != 0 && errno != EINVAL)
            return Failed(m_path, CauseOfError(errno));
        // Some network file systems tell of a failed write only when a descriptor is closed. The file stays open
        // through its first one, which keeps the lock until the file has taken its place.
        const int other = dup(m_file);
        if (other < 0 || close(other) != 0)
            return Failed(m_path, CauseOfError(errno));
        return EndingSignal() == 0 || Interrupted();
    }

    // Puts the new file in the target's place; else the cause. Tells the user nothing, since what the failure means
    // depends on the files that have already taken their place.
    std::optional<CString> Commit() {
        for (int i = 0; i < kTries; ++i) {
            struct stat now {};
            const int looked = fstatat(Folder(), Name(), &now, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
            if (looked != 0 && looked != ENOENT)
                return CauseOfError(looked);
            // Something else under the name than the file that was checked, such as the file of a save beside this
            // one, is checked as that was. A name removed and made again may get the number of the file that it had,
            // so that is not all that is compared.
            const std::optional<struct stat>& checked = m_target.file;
            if (looked == 0 && !(checked && SameFile(now, *checked) && now.st_uid == checked->st_uid &&
                                 (now.st_mode & S_IFMT) == (checked->st_mode & S_IFMT))) {
                if (!S_ISREG(now.st_mode))
                    return CString(kSwapped);
                Place found = m_target.Copy();
                found.file = now;
                if (const auto refusal = WhyRefused(found))
                    return refusal;
            }
            if (RenameIn(Folder(), m_scratch, m_target.name, looked != 0) == 0) {
                m_scratch.clear();
                SyncFolder();
                return std::nullopt;
            }
            if (errno != EEXIST)
                return CauseOfError(errno);
        }
        return CString(kSwapped);
    }

    // Puts the new file under the target's name only while nothing is there: a file or a link that is there, or that
    // comes meanwhile, stays, and the cause is EEXIST. 0 once it has its name, else the system's error.
    int CommitBesideNothing() {
        if (renameat2(Folder(), m_scratch.c_str(), Folder(), Name(), RENAME_NOREPLACE) != 0) {
            if (errno != EINVAL && errno != ENOSYS)
                return errno;
            // Where the file system has no such rename, a second name is made only where there is none either; the
            // first goes with the file when it is done.
            if (linkat(Folder(), m_scratch.c_str(), Folder(), Name(), 0) != 0)
                return errno;
        } else {
            m_scratch.clear();
        }
        SyncFolder();
        return 0;
    }

    // Before a commit that a later one may have to take back: the old file gets a second name beside it, or, where
    // the file system has no such names, a copy. Either takes the target's place again with no space needed.
    bool KeepOldAside() {
        struct stat former {};
        if (fstatat(Folder(), Name(), &former, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT || Failed(m_path, CauseOfError(errno));
        m_hadOld = true;
        const HiddenNames names(m_target, Kept::Old);
        for (int i = 0; i < kTries; ++i) {
            const std::string aside = names.Make(Chance());
            if (linkat(Folder(), Name(), Folder(), aside.c_str(), 0) == 0) {
                m_aside = aside;
                return true;
            }
            if (errno != EEXIST)
                break;
        }
        const FileContent old = ReadFileIn(m_target);
        if (!old)
            return Failed(m_path, "无法读取原文件");
        PendingFile copy(m_path, m_target.Copy());
        if (!copy.Write(old.bytes, Kept::Old))
            return false;
        m_aside = std::exchange(copy.m_scratch, {});
        return true;
    }

    // Takes a commit back: the old file is in its place again, or, where there was none, the new one is gone. When
    // that fails too, says which file is now the new one and where the old one lies.
    std::optional<CString> PutOldBack() {
        if (!m_hadOld) {
            if (unlinkat(Folder(), Name(), 0) != 0 && errno != ENOENT)
                return Format("%s 已是新保存的文件（原来没有这个文件）", m_path);
        } else if (RenameIn(Folder(), m_aside, m_target.name, false) != 0) {
            // The old bytes stay under their hidden name rather than be lost.
            const CString aside = m_target.In(m_aside).string();
            m_aside.clear();
            return Format("%s 已是新保存的文件，原来的文件在 %s", m_path, aside);
        }
        m_aside.clear();
        SyncFolder();
        return std::nullopt;
    }

    // Once the whole save has taken its place: the old file put aside goes. What the save could not keep, and an old
    // file that stays, are told.
    CStringArray Finish() {
        if (!m_aside.empty() && unlinkat(Folder(), m_aside.c_str(), 0) != 0 && errno != ENOENT)
            m_notes.push_back(Format("%s 已保存，但原来的文件仍在 %s，未能删除（%s）", m_path,
                                     m_target.In(m_aside).string(), CauseOfError(errno)));
        m_aside.clear();
        return std::move(m_notes);
    }

    const CString& Path() const { return m_path; }

private:
    int Folder() const { return m_target.folder.Handle(); }
    const char* Name() const { return m_target.name.c_str(); }

    static constexpr int kTries = 100;

    static std::uint64_t Chance() {
        static thread_local std::mt19937_64 random{std::random_device{}()};
        return random();
    }

    // Makes the new file under a hidden name that was not taken, and holds it.
    bool Create(const HiddenNames& names, mode_t mode) {
        for (int i = 0; i < kTries; ++i) {
            const std::string scratch = names.Make(Chance());
            const int file =
                openat(Folder(), scratch.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (file < 0 && errno == EEXIST)
                continue;
            if (file < 0)
                return false;
            if (Hold(file, Folder(), scratch)) {
                m_scratch = scratch;
                m_file = file;
                return true;
            }
            close(file);
        }
        errno = EEXIST;
        return false;
    }

    // Between its making and its lock, another save may have taken the file for a left one; it is then gone, or about
    // to go, and another name serves. Where the file system has no locks, no save removes any file either.
    static bool Hold(int file, int folder, const std::string& name) {
        if (flock(file, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            return false;
        struct stat opened {};
        struct stat named {};
        return fstat(file, &opened) == 0 && fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
               SameFile(opened, named);
    }

    bool Interrupted() {
        SetLastSaveError(Format("无法保存 %s：保存被中断", m_path));
        return false;
    }

    // Makes the new name last through a power cut; the file itself is already whole.
    void SyncFolder() const {
        if (const int handle = openat(Folder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); handle >= 0) {
            fsync(handle);
            close(handle);
        }
    }

    CString m_path;
    Place m_target;
    std::string m_scratch;  // the new file's name in the folder
    std::string m_aside;    // the old file's second name there
    int m_file = -1;        // the new file, held
    bool m_hadOld = false;
    CStringArray m_notes;  // what the save could not keep
};

// Takes back the first `committed` files, which have taken their place; tells what could not be taken back.
CStringArray TakeBack(std::vector<PendingFile>& pending, size_t committed) {
    CStringArray left;
    for (size_t i = 0; i < committed; ++i) {
        if (auto problem = pending[i].PutOldBack())
            left.push_back(*problem);
    }
    return left;
}

// A signal that ends the program has arrived: all is taken back, and the program ends as the save is left. What could
// not be taken back is told on standard error too, since the program ends before a run could name it there.
bool Interrupt(std::vector<PendingFile>& pending, size_t committed) {
    SetLastSaveError(Format("无法保存 %s：保存被中断", pending.front().Path()));
    if (const CStringArray left = TakeBack(pending, committed); !left.empty()) {
        const CString message = "保存被中断：" + Join(left, "；");
        ReportFailedSave(message);
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.ToUtf8().c_str());
        std::fflush(stderr);
    }
    return false;
}

}  // namespace

bool SaveWholeFile(const CString& path, std::string_view bytes) {
    return SaveWholeFiles({{path, bytes}});
}

NewFile SaveNewFile(const CString& path, std::string_view bytes) {
    const SaveUnderWay underWay;
    CString cause;
    std::optional<Place> place = PlaceMadeFor(path, &cause);
    if (!place) {
        Failed(path, cause);
        return NewFile::Failed;
    }
    if (place->file)
        return NewFile::AlreadyThere;
    PendingFile file(path, std::move(*place));
    if (!file.Write(bytes))
        return NewFile::Failed;
    if (EndingSignal() != 0) {
        SetLastSaveError(Format("无法保存 %s：保存被中断", path));
        return NewFile::Failed;
    }
    if (const int error = file.CommitBesideNothing(); error != 0) {
        if (error == EEXIST)
            return NewFile::AlreadyThere;
        Failed(path, CauseOfError(error));
        return NewFile::Failed;
    }
    return NewFile::Saved;
}

bool SaveWholeFiles(const std::vector<std::pair<CString, std::string_view>>& files) {
    const SaveUnderWay underWay;
    std::vector<PendingFile> pending;
    pending.reserve(files.size());
    for (const auto& [path, bytes] : files) {
        CString cause;
        std::optional<Place> place = PlaceOf(path, &cause);
        if (!place)
            return Failed(path, cause);
        if (!pending.emplace_back(path, std::move(*place)).Write(bytes))
            return false;
    }
    // Every file but the last may have to be taken back when a later one cannot take its place.
    for (size_t i = 0; i + 1 < pending.size(); ++i) {
        if (!pending[i].KeepOldAside())
            return false;
    }
    for (size_t i = 0; i < pending.size(); ++i) {
        if (EndingSignal() != 0)
            return Interrupt(pending, i);
        if (const auto cause = pending[i].Commit()) {
            const CStringArray left = TakeBack(pending, i);
            return Failed(pending[i].Path(), left.empty() ? *cause : *cause + "；" + Join(left, "；"));
        }
    }
    // Saved: a signal that arrived meanwhile ends the program as the save is left.
    for (PendingFile& file : pending) {
        for (const CString& note : file.Finish()) {
            if (g_note)
                g_note(note);
        }
    }
    return true;
}

const CString& LastSaveError() {
    return t_lastError;
}

void SetFailedSaveReporter(void (*report)(const CString&)) {
    g_report = report;
}

void SetSaveNoteReporter(void (*report)(const CString&)) {
    g_note = report;
}

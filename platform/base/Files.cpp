#include "platform/base/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <locale.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "platform/base/Encoding.h"

namespace fs = std::filesystem;

namespace {

void (*g_report)(const CString&) = nullptr;
thread_local CString t_lastError;

constexpr const char* kNotRegular = "这不是普通文件（设备或管道）";

fs::file_type TypeOf(const CString& path) {
    std::error_code error;
    return fs::status(path.ToUtf8(), error).type();
}

// The system's own text for an error, the same whatever the user's locale.
CString SystemText(int error) {
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t{});
    return plain ? strerror_l(error, plain) : std::strerror(error);
}

}  // namespace

CString CauseOfError(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "磁盘空间不足";
        case EACCES:
        case EPERM: return "没有写入权限";
        case EROFS: return "磁盘是只读的";
        case ENOENT:
        case ENOTDIR: return "文件夹不存在";
        case EISDIR: return "这是一个文件夹";
        case EEXIST: return "已有同名的文件";
        case ENAMETOOLONG: return "文件名太长";
        case EIO: return "磁盘读写出错";
        case ELOOP: return "链接层数过多";
        case EBUSY:
        case ETXTBSY: return "文件正被占用";
        case EXDEV: return "不在同一磁盘";
        case ENOMEM: return "内存不足";
        case EMFILE:
        case ENFILE: return "打开的文件过多";
        default: return Format("系统错误（%s）", SystemText(error));
    }
}

std::optional<CString> WhyNameIsRefused(std::string_view bytes) {
    if (Decode(bytes, kCodePageUtf8).lossless)
        return std::nullopt;
    const DecodedText gbk = Decode(bytes, kCodePageGbk);
    return Format("文件名不是 UTF-8 编码%s，不能原样使用；请先把文件改成 UTF-8 的名字",
                  gbk.lossless ? Format("（按 GBK 读是“%s”）", gbk.text) : CString());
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

// Where a save lands: the file at the end of a chain of symbolic links, so that the link stays.
fs::path TargetOf(const CString& path) {
    constexpr int kMostLinks = 40;
    const fs::path given = path.ToUtf8();
    fs::path target = given;
    std::error_code error;
    for (int i = 0; i < kMostLinks && fs::is_symlink(target, error); ++i) {
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    // A link that the system follows to something whose name is no path, such as /dev/stdout to "pipe:[…]", leads to
    // what the system finds there.
    struct stat found {};
    if (target != given && lstat(target.c_str(), &found) != 0 && stat(given.c_str(), &found) == 0)
        return given;
    return target;
}

// Why the target cannot take a new file at all, before anything is written.
std::optional<CString> WhyRefused(const fs::path& target) {
    struct stat file {};
    if (stat(target.c_str(), &file) == 0) {
        if (S_ISDIR(file.st_mode))
            return CauseOfError(EISDIR);
        if (!S_ISREG(file.st_mode))
            return CString(kNotRegular) + "，不会被替换";
        // A file that its owner has made read-only is not replaced behind their back.
        if (access(target.c_str(), W_OK) != 0)
            return CauseOfError(errno);
    } else if (errno != ENOENT) {
        return CauseOfError(errno);
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    struct stat place {};
    if (stat(folder.c_str(), &place) != 0 || !S_ISDIR(place.st_mode))
        return CauseOfError(ENOENT);
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return CauseOfError(errno);
    return std::nullopt;
}

fs::path FolderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// SIGHUP, SIGINT and SIGTERM end the program as they always do. Only a save that is under way when one arrives first
// takes back what it has done (its new files, and the old files that have already lost their place) and then lets the
// signal end the program. The handler itself only notes the signal; the save looks for it between its steps.
constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGTERM};
std::atomic<int> g_savesUnderWay{0};
std::atomic<int> g_endingSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "read in a signal handler");

// Safe in a signal handler.
[[noreturn]] void EndBy(int signal) {
    std::signal(signal, SIG_DFL);
    raise(signal);
    _exit(128 + signal);
}

void OnEndingSignal(int signal) {
    const int error = errno;
    g_endingSignal.store(signal);
    // Read after the store, so that a save that ends meanwhile sees the signal itself.
    if (g_savesUnderWay.load() == 0)
        EndBy(signal);
    errno = error;
}

// Only where a signal still has the system's own effect: one that the program was started to ignore (nohup, a
// background job) stays ignored.
bool WatchEndingSignals() {
    for (const int signal : kEndingSignals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) ||
            current.sa_handler != SIG_DFL)
            continue;
        struct sigaction watch {};
        watch.sa_handler = OnEndingSignal;
        sigemptyset(&watch.sa_mask);
        // A second signal of the kind ends the program at once, as the first would have done outside a save.
        watch.sa_flags = SA_RESTART | SA_RESETHAND | SA_NODEFER;
        sigaction(signal, &watch, nullptr);
    }
    return true;
}

int EndingSignal() {
    return g_endingSignal.load();
}

// A save is under way for as long as this lives. A signal that arrived meanwhile ends the program once the last save
// under way has taken back what it had done.
class SaveUnderWay {
public:
    SaveUnderWay() { g_savesUnderWay.fetch_add(1); }
    SaveUnderWay(const SaveUnderWay&) = delete;
    SaveUnderWay& operator=(const SaveUnderWay&) = delete;
    ~SaveUnderWay() {
        if (g_savesUnderWay.fetch_sub(1) == 1 && EndingSignal() != 0)
            EndBy(EndingSignal());
    }
};

// What a save keeps beside its target, under a hidden name: the new file while it is written, and the old file while a
// later file of the same save may still have to be taken back.
enum class Kept { New, Old };

// The hidden names of one kind for one target: a head, 16 hex digits of chance and a tail.
//   .NAME.0123456789abcdef~      a new file
//   .NAME.0123456789abcdef.old   an old file
// Where the folder's file system would not take a name that long, NAME is cut at a character and followed by "~" and a
// digest of the whole name, so that two long names that begin alike keep apart, and a new file's name ends in "~~",
// so that a cut name never looks like the whole name of another target.
class HiddenNames {
public:
    static constexpr size_t kDigits = 16;

    HiddenNames(const fs::path& target, Kept kept) {
        const std::string name = target.filename().string();
        const size_t longest = LongestNameIn(FolderOf(target));
        m_tail = kept == Kept::New ? "~" : ".old";
        if (1 + name.size() + 1 + kDigits + m_tail.size() <= longest) {
            m_head = "." + name + ".";
            return;
        }
        if (kept == Kept::New)
            m_tail = "~~";
        const size_t fixed = 1 + 1 + kDigits + 1 + kDigits + m_tail.size();
        m_head = "." + name.substr(0, CutAtCharacter(name, longest > fixed ? longest - fixed : 0)) + "~" +
                 Hex(Digest(name)) + ".";
    }

    std::string Make(std::uint64_t chance) const { return m_head + Hex(chance) + m_tail; }

    bool Made(std::string_view name) const {
        if (name.size() != m_head.size() + kDigits + m_tail.size() || !name.starts_with(m_head) ||
            !name.ends_with(m_tail))
            return false;
        const std::string_view digits = name.substr(m_head.size(), kDigits);
        return std::ranges::all_of(digits, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    }

private:
    static size_t LongestNameIn(const fs::path& folder) {
        constexpr size_t kUsual = 255;
        errno = 0;
        const long longest = pathconf(folder.c_str(), _PC_NAME_MAX);
        if (longest > 0)
            return static_cast<size_t>(longest);
        return errno == 0 ? SIZE_MAX / 2 : kUsual;  // no limit, or none could be learnt
    }

    // No byte of a character is left behind, so that the cut name reads as the beginning of the whole.
    static size_t CutAtCharacter(const std::string& name, size_t most) {
        size_t end = std::min(most, name.size());
        while (end > 0 && end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
            --end;
        return end;
    }

    // FNV-1a: the same in every build, since a later run looks for the names that an earlier one left.
    static std::uint64_t Digest(std::string_view bytes) {
        std::uint64_t digest = 0xcbf29ce484222325ULL;
        for (const char byte : bytes)
            digest = (digest ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL;
        return digest;
    }

    static std::string Hex(std::uint64_t number) {
        char digits[kDigits + 1];
        std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(number));
        return digits;
    }

    std::string m_head;
    std::string m_tail;
};

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// A save holds a lock on its new file from the moment the file has its name until it has taken its place or is
// removed. A file under such a name that can be locked is held by no running program: one that was killed (kill -9) or
// a machine that lost its power left it. Old files are never removed here: they may be all that is left of a file.
void RemoveLeftNewFiles(const fs::path& folder, const HiddenNames& names) {
    std::vector<std::string> found;
    if (DIR* listing = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(listing)) {
            if (names.Made(entry->d_name))
                found.emplace_back(entry->d_name);
        }
        closedir(listing);
    }
    for (const std::string& name : found) {
        const fs::path path = folder / name;
        struct stat named {};
        if (lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode))
            continue;
        const int file = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (file < 0)
            continue;
        // Only what was locked here goes, and only while its name is still the locked file's.
        struct stat opened {};
        if (flock(file, LOCK_EX | LOCK_NB) == 0 && fstat(file, &opened) == 0 && lstat(path.c_str(), &named) == 0 &&
            SameFile(opened, named))
            unlink(path.c_str());
        close(file);
    }
}

// A file written beside its target, under a name of its own, until it replaces the target or is removed.
class PendingFile {
public:
    PendingFile(CString path, fs::path target) : m_path(std::move(path)), m_target(std::move(target)) {}
    PendingFile(PendingFile&& other) noexcept
        : m_path(std::move(other.m_path)),
          m_target(std::move(other.m_target)),
          m_scratch(std::exchange(other.m_scratch, {})),
          m_aside(std::exchange(other.m_aside, {})),
          m_file(std::exchange(other.m_file, -1)),
          m_hadOld(other.m_hadOld) {}
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile() {
        for (const fs::path& left : {m_scratch, m_aside}) {
            if (!left.empty())
                unlink(left.c_str());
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
            RemoveLeftNewFiles(FolderOf(m_target), names);
        if (!Create(names))
            return Failed(m_path, CauseOfError(errno));
        KeepOwnerAndModeOfTarget();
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

    // Puts the new file in the target's place; false, with errno set, when it cannot. Tells the user nothing, since
    // what the failure means depends on the files that have already taken their place.
    bool Commit() {
        if (rename(m_scratch.c_str(), m_target.c_str()) != 0)
            return false;
        m_scratch.clear();
        SyncFolder();
        return true;
    }

    // Before a commit that a later one may have to take back: the old file gets a second name beside it, or, where
    // the file system has no such names, a copy. Either takes the target's place again with no space needed.
    bool KeepOldAside() {
        struct stat former {};
        if (lstat(m_target.c_str(), &former) != 0)
            return errno == ENOENT || Failed(m_path, CauseOfError(errno));
        m_hadOld = true;
        const HiddenNames names(m_target, Kept::Old);
        for (int i = 0; i < kTries; ++i) {
            const fs::path aside = FolderOf(m_target) / names.Make(Chance());
            if (link(m_target.c_str(), aside.c_str()) == 0) {
                m_aside = aside;
                return true;
            }
            if (errno != EEXIST)
                break;
        }
        const FileContent old = ReadWholeFile(m_target.string());
        if (!old)
            return Failed(m_path, "无法读取原文件");
        PendingFile copy(m_path, m_target);
        if (!copy.Write(old.bytes, Kept::Old))
            return false;
        m_aside = std::exchange(copy.m_scratch, {});
        return true;
    }

    // Takes a commit back: the old file is in its place again, or, where there was none, the new one is gone. When
    // that fails too, says which file is now the new one and where the old one lies.
    std::optional<CString> PutOldBack() {
        if (!m_hadOld) {
            if (unlink(m_target.c_str()) != 0 && errno != ENOENT)
                return Format("%s 已是新保存的文件（原来没有这个文件）", m_path);
        } else if (rename(m_aside.c_str(), m_target.c_str()) != 0) {
            // The old bytes stay under their hidden name rather than be lost.
            const CString aside = m_aside.string();
            m_aside.clear();
            return Format("%s 已是新保存的文件，原来的文件在 %s", m_path, aside);
        }
        m_aside.clear();
        SyncFolder();
        return std::nullopt;
    }

    const CString& Path() const { return m_path; }

private:
    static constexpr int kTries = 100;

    static std::uint64_t Chance() {
        static thread_local std::mt19937_64 random{std::random_device{}()};
        return random();
    }

    // Makes the new file under a hidden name that was not taken, and holds it.
    bool Create(const HiddenNames& names) {
        for (int i = 0; i < kTries; ++i) {
            const fs::path scratch = FolderOf(m_target) / names.Make(Chance());
            // The mode is what a new file gets under the user's umask.
            const int file = open(scratch.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (file < 0 && errno == EEXIST)
                continue;
            if (file < 0)
                return false;
            if (Hold(file, scratch)) {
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
    static bool Hold(int file, const fs::path& name) {
        if (flock(file, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            return false;
        struct stat opened {};
        struct stat named {};
        return fstat(file, &opened) == 0 && lstat(name.c_str(), &named) == 0 && SameFile(opened, named);
    }

    // A file of a shared folder stays with those it was shared with: the new file gets the old one's group where the
    // saver may give it that (a member of the group may), its owner too where the saver may (root), and its mode.
    void KeepOwnerAndModeOfTarget() const {
        struct stat former {};
        if (stat(m_target.c_str(), &former) != 0)
            return;
        const uid_t owner = geteuid() == 0 ? former.st_uid : static_cast<uid_t>(-1);
        // Refused where the saver is no member of the group: the file then has the saver's own.
        static_cast<void>(fchown(m_file, owner, former.st_gid) == 0);
        // After the owner, since a change of owner clears the set-id bits.
        fchmod(m_file, former.st_mode & 07777);
    }

    bool Interrupted() {
        t_lastError = Format("无法保存 %s：保存被中断", m_path);
        return false;
    }

    // Makes the new name last through a power cut; the file itself is already whole.
    void SyncFolder() const {
        if (const int handle = open(FolderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); handle >= 0) {
            fsync(handle);
            close(handle);
        }
    }

    CString m_path;
    fs::path m_target;
    fs::path m_scratch;
    fs::path m_aside;
    int m_file = -1;  // the new file, held
    bool m_hadOld = false;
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

// A signal that ends the program has arrived: all is taken back, and the program ends as the save is left.
bool Interrupt(std::vector<PendingFile>& pending, size_t committed) {
    t_lastError = Format("无法保存 %s：保存被中断", pending.front().Path());
    if (const CStringArray left = TakeBack(pending, committed); !left.empty())
        ReportFailedSave("保存被中断：" + Join(left, "；"));
    return false;
}

}  // namespace

namespace {

CString CauseOfReadError(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return "文件不存在";
        case EACCES:
        case EPERM: return "没有读取权限";
        default: return CauseOfError(error);
    }
}

FileContent Unread(int error) {
    return {error == ENOENT || error == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable,
            {},
            CauseOfReadError(error)};
}

// Closed however the reading ends, also when memory runs out.
struct OpenFile {
    explicit OpenFile(int handle) : handle(handle) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (handle >= 0)
            close(handle);
    }
    const int handle;
};

FileContent ReadFrom(const CString& path, bool onlyRegular) {
    // Without waiting: a pipe that must be refused is not held open until someone writes to it.
    const OpenFile opened(open(path.ToUtf8().c_str(), O_RDONLY | O_CLOEXEC | (onlyRegular ? O_NONBLOCK : 0)));
    const int file = opened.handle;
    if (file < 0)
        return Unread(errno);
    struct stat kind {};
    if (fstat(file, &kind) != 0)
        return Unread(errno);
    if (S_ISDIR(kind.st_mode))
        return {ReadStatus::Unreadable, {}, CauseOfError(EISDIR)};
    if (onlyRegular && !S_ISREG(kind.st_mode))
        return {ReadStatus::Unreadable, {}, kNotRegular};
    constexpr size_t kFirstPiece = 64 * 1024;
    // One byte past a regular file's size, so that its end is seen without growing the buffer.
    std::string bytes(S_ISREG(kind.st_mode) ? static_cast<size_t>(kind.st_size) + 1 : kFirstPiece, '\0');
    size_t size = 0;
    for (;;) {
        if (size == bytes.size())
            bytes.resize(2 * bytes.size());
        const ssize_t got = read(file, bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Unread(errno);
        if (got == 0)
            break;
        size += static_cast<size_t>(got);
    }
    bytes.resize(size);
    return {ReadStatus::Ok, std::move(bytes)};
}

}  // namespace

FileContent ReadWholeFile(const CString& path) {
    return ReadFrom(path, false);
}

FileContent ReadRegularFile(const CString& path) {
    return ReadFrom(path, true);
}

bool SaveWholeFile(const CString& path, std::string_view bytes) {
    return SaveWholeFiles({{path, bytes}});
}

bool SaveWholeFiles(const std::vector<std::pair<CString, std::string_view>>& files) {
    static const bool watching = WatchEndingSignals();
    static_cast<void>(watching);
    const SaveUnderWay underWay;
    std::vector<PendingFile> pending;
    pending.reserve(files.size());
    for (const auto& [path, bytes] : files) {
        if (!pending.emplace_back(path, TargetOf(path)).Write(bytes))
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
        if (!pending[i].Commit()) {
            const CString cause = CauseOfError(errno);
            const CStringArray left = TakeBack(pending, i);
            return Failed(pending[i].Path(), left.empty() ? cause : cause + "；" + Join(left, "；"));
        }
    }
    // Saved: a signal that arrived meanwhile ends the program as the save is left.
    return true;
}

std::optional<CString> WhyUnsavable(const CString& path) {
    if (const auto refusal = WhyRefused(TargetOf(path)))
        return Format("无法保存 %s：%s", path, *refusal);
    return std::nullopt;
}

const CString& LastSaveError() {
    return t_lastError;
}

void SetFailedSaveReporter(void (*report)(const CString&)) {
    g_report = report;
}

bool FileExists(const CString& path) {
    return TypeOf(path) == fs::file_type::regular;
}

bool FolderExists(const CString& path) {
    return TypeOf(path) == fs::file_type::directory;
}

bool LeadToOneFile(const CString& first, const CString& second) {
    const fs::path one = TargetOf(first), other = TargetOf(second);
    struct stat a {
    }, b{};
    if (stat(one.c_str(), &a) == 0 && stat(other.c_str(), &b) == 0)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    // A file that is not there yet: the same name in the same folder, however the folder is written.
    std::error_code error;
    const fs::path oneSpelled = fs::weakly_canonical(fs::absolute(one, error), error);
    const fs::path otherSpelled = fs::weakly_canonical(fs::absolute(other, error), error);
    return oneSpelled == otherSpelled;
}

bool CreateFolders(const CString& path, CString* cause) {
    std::error_code error;
    fs::create_directories(path.ToUtf8(), error);
    if (FolderExists(path))
        return true;
    if (cause)
        *cause = CauseOfError(error ? error.value() : EEXIST);
    return false;
}

#include "platform/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <locale.h>

#include <cerrno>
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

// A file written beside its target, under a name of its own, until it replaces the target or is removed.
class PendingFile {
public:
    PendingFile(CString path, fs::path target) : m_path(std::move(path)), m_target(std::move(target)) {}
    PendingFile(PendingFile&& other) noexcept
        : m_path(std::move(other.m_path)),
          m_target(std::move(other.m_target)),
          m_scratch(std::exchange(other.m_scratch, {})),
          m_aside(std::exchange(other.m_aside, {})),
          m_hadOld(other.m_hadOld) {}
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile() {
        for (const fs::path& left : {m_scratch, m_aside}) {
            if (!left.empty())
                unlink(left.c_str());
        }
    }

    // Writes and syncs every byte; false when any step fails, with the cause given to the user.
    bool Write(std::string_view bytes) {
        if (const auto refusal = WhyRefused(m_target))
            return Failed(m_path, *refusal);
        const int file = Create();
        if (file < 0)
            return Failed(m_path, CauseOfError(errno));
        KeepModeOfTarget(file);
        while (!bytes.empty()) {
            const ssize_t written = write(file, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return Abandon(file, written < 0 ? errno : ENOSPC);
            bytes.remove_prefix(static_cast<size_t>(written));
        }
        // EINVAL: the file system has no sync of its own, and the bytes are as safe as it can make them.
        if (fsync(file) != 0 && errno != EINVAL)
            return Abandon(file, errno);
        if (close(file) != 0)
            return Abandon(-1, errno);
        return true;
    }

    bool Commit() {
        if (rename(m_scratch.c_str(), m_target.c_str()) != 0)
            return Failed(m_path, CauseOfError(errno));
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
        for (int i = 0; i < kTries; ++i) {
            const fs::path aside = NameBeside();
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
        if (!copy.Write(old.bytes))
            return false;
        m_aside = std::exchange(copy.m_scratch, {});
        return true;
    }

    // Takes a commit back: the old file is in its place again, or, where there was none, the new one is gone.
    void PutOldBack() {
        if (!m_hadOld) {
            unlink(m_target.c_str());
        } else if (rename(m_aside.c_str(), m_target.c_str()) != 0) {
            m_aside.clear();  // the old bytes stay under their second name rather than be lost
            return;
        }
        m_aside.clear();
        SyncFolder();
    }

private:
    static constexpr int kTries = 100;

    // A hidden name in the target's folder that is not taken yet, most likely.
    fs::path NameBeside() const {
        static thread_local std::mt19937_64 random{std::random_device{}()};
        const fs::path folder = m_target.has_parent_path() ? m_target.parent_path() : fs::path(".");
        char tag[32];
        std::snprintf(tag, sizeof tag, ".%016llx~", static_cast<unsigned long long>(random()));
        return folder / ("." + m_target.filename().string() + tag);
    }

    int Create() {
        for (int i = 0; i < kTries; ++i) {
            const fs::path scratch = NameBeside();
            // The mode is what a new file gets under the user's umask.
            const int file = open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (file >= 0) {
                m_scratch = scratch;
                return file;
            }
            if (errno != EEXIST)
                return -1;
        }
        return -1;
    }

    void KeepModeOfTarget(int file) const {
        struct stat former {};
        if (stat(m_target.c_str(), &former) == 0)
            fchmod(file, former.st_mode & 07777);
    }

    bool Abandon(int file, int error) {
        if (file >= 0)
            close(file);
        return Failed(m_path, CauseOfError(error));
    }

    // Makes the new name last through a power cut; the file itself is already whole.
    void SyncFolder() const {
        const fs::path folder = m_target.has_parent_path() ? m_target.parent_path() : fs::path(".");
        if (const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); handle >= 0) {
            fsync(handle);
            close(handle);
        }
    }

    CString m_path;
    fs::path m_target;
    fs::path m_scratch;
    fs::path m_aside;
    bool m_hadOld = false;
};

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
        if (!pending[i].Commit()) {
            for (size_t j = 0; j < i; ++j)
                pending[j].PutOldBack();
            return false;
        }
    }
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

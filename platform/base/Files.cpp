#include "platform/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include "platform/base/QtString.h"

namespace fs = std::filesystem;

namespace {

void (*g_report)(const CString&) = nullptr;
thread_local CString t_lastError;

fs::file_type TypeOf(const CString& path) {
    std::error_code error;
    return fs::status(path.ToUtf8(), error).type();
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
        case ENAMETOOLONG: return "文件名太长";
        case EIO: return "磁盘读写出错";
        default: return Format("系统错误 %d", error);
    }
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
    fs::path target = path.ToUtf8();
    std::error_code error;
    for (int i = 0; i < kMostLinks && fs::is_symlink(target, error); ++i) {
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

// Why the target cannot take a new file at all, before anything is written.
std::optional<CString> WhyRefused(const fs::path& target) {
    struct stat file {};
    if (stat(target.c_str(), &file) == 0) {
        if (S_ISDIR(file.st_mode))
            return CauseOfError(EISDIR);
        if (!S_ISREG(file.st_mode))
            return CString("这不是普通文件（设备或管道），不会被替换");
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

FileContent ReadWholeFile(const CString& path) {
    if (TypeOf(path) == fs::file_type::not_found)
        return {ReadStatus::Missing};
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {ReadStatus::Unreadable};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return {ReadStatus::Unreadable};
    return {ReadStatus::Ok, bytes.toStdString()};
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

bool CreateFolders(const CString& path) {
    std::error_code error;
    fs::create_directories(path.ToUtf8(), error);
    return FolderExists(path);
}

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/base/Files.h"
#include "platform/base/files/FileSteps.h"

using namespace files;

std::optional<CString> files::WhyRefused(const fs::path& target) {
    struct stat file {};
    const bool exists = stat(target.c_str(), &file) == 0;
    if (exists) {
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
    const fs::path folder = FolderOf(target);
    struct stat place {};
    if (stat(folder.c_str(), &place) != 0 || !S_ISDIR(place.st_mode))
        return CauseOfError(ENOENT);
    // A file is replaced by a new one under its name, which is a change of the folder, not of the file: a file that
    // may be written can still be kept by its folder.
    constexpr const char* kKeptByFolder = "所在的文件夹不允许替换这个文件";
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return exists && errno == EACCES ? Format("%s（没有文件夹的写入权限）", kKeptByFolder) : CauseOfError(errno);
    // In a folder with the sticky bit, such as /tmp, only the owner of a file or of the folder (or root) may.
    const uid_t saver = geteuid();
    if (exists && (place.st_mode & S_ISVTX) && saver != 0 && saver != file.st_uid && saver != place.st_uid)
        return Format("%s（文件夹设有粘滞位，只有文件的主人能替换它）", kKeptByFolder);
    return std::nullopt;
}

namespace {

struct KeptFile {
    CString path;
    CString what;
    CString by;
};

std::vector<KeptFile>& KeptFiles() {
    static std::vector<KeptFile> kept;
    return kept;
}

}  // namespace

void KeepForTheEnd(const CString& path, const CString& what, const CString& by) {
    if (!path.IsEmpty())
        KeptFiles().push_back({path, what, by});
}

std::optional<CString> WhyKeptForTheEnd(const CString& path) {
    for (const KeptFile& kept : KeptFiles()) {
        if (LeadToOneFile(path, kept.path))
            return Format("%s 和 %s 是同一个文件：%s会取代它", path, kept.what, kept.by);
    }
    return std::nullopt;
}

std::optional<CString> WhyUnsavable(const CString& path) {
    if (const auto refusal = WhyRefused(TargetOf(path)))
        return Format("无法保存 %s：%s", path, *refusal);
    return std::nullopt;
}

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/base/Files.h"
#include "platform/base/files/FileSteps.h"

using namespace files;

std::optional<CString> files::WhyRefused(const Place& place) {
    const int folder = place.folder.Handle();
    const std::optional<struct stat>& file = place.file;
    if (file) {
        if (S_ISDIR(file->st_mode))
            return CauseOfError(EISDIR);
        if (!S_ISREG(file->st_mode))
            return CString(kNotRegular) + "，不会被替换";
        // A file that its owner has made read-only is not replaced behind their back.
        if (faccessat(folder, place.name.c_str(), W_OK, 0) != 0)
            return CauseOfError(errno);
    }
    struct stat holder {};
    if (fstat(folder, &holder) != 0)
        return CauseOfError(errno);
    // A file is replaced by a new one under its name, which is a change of the folder, not of the file: a file that
    // may be written can still be kept by its folder.
    constexpr const char* kKeptByFolder = "所在的文件夹不允许替换这个文件";
    if (faccessat(folder, ".", W_OK | X_OK, 0) != 0)
        return file && errno == EACCES ? Format("%s（没有文件夹的写入权限）", kKeptByFolder) : CauseOfError(errno);
    // In a folder that anyone may write and that has the sticky bit, such as /tmp, a file of another user's is not
    // taken over, as the system's rule for such files has it where it is turned on: the new file would keep its owner
    // and mode, and that user would read and change what was saved.
    const uid_t saver = geteuid();
    const bool sticky = holder.st_mode & S_ISVTX;
    if (file && sticky && (holder.st_mode & S_IWOTH) && file->st_uid != saver && file->st_uid != holder.st_uid)
        return Format("文件属于另一个用户（%s），它所在的文件夹人人可写，保存不会替换它", UserName(file->st_uid));
    // In a folder with the sticky bit, only the owner of a file or of the folder (or root) may.
    if (file && sticky && saver != 0 && saver != file->st_uid && saver != holder.st_uid)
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
    CString cause;
    const std::optional<Place> place = PlaceOf(path, &cause);
    if (const auto refusal = place ? WhyRefused(*place) : cause)
        return Format("无法保存 %s：%s", path, *refusal);
    return std::nullopt;
}

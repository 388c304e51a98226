#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/base/Encoding.h"
#include "platform/base/Files.h"
#include "platform/base/files/FileSteps.h"

namespace files {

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

fs::path FolderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

}  // namespace files

using namespace files;

namespace {

fs::file_type TypeOf(const CString& path) {
    std::error_code error;
    return fs::status(path.ToUtf8(), error).type();
}
}  // namespace

std::optional<CString> WhyNameIsRefused(std::string_view bytes) {
    if (Decode(bytes, kCodePageUtf8).lossless)
        return std::nullopt;
    const DecodedText gbk = Decode(bytes, kCodePageGbk);
    return Format("文件名不是 UTF-8 编码%s，不能原样使用；请先把文件改成 UTF-8 的名字",
                  gbk.lossless ? Format("（按 GBK 读是“%s”）", gbk.text) : CString());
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
    // A file that is not there yet: the same name in the same folder, however the folder is reached (another spelling,
    // a link, a bind mount of it elsewhere). A name that cannot be followed (a loop of links) is the same only as
    // itself; its save fails with that cause.
    if (stat(FolderOf(one).c_str(), &a) == 0 && stat(FolderOf(other).c_str(), &b) == 0)
        return SameFile(a, b) && one.filename() == other.filename();
    const auto spelled = [](const fs::path& target) {
        std::error_code error;
        const fs::path whole = fs::absolute(target, error);
        const fs::path resolved = error ? fs::path() : fs::weakly_canonical(whole, error);
        return error ? target.lexically_normal() : resolved;
    };
    return spelled(one) == spelled(other);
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

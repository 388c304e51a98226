#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <filesystem>
#include <string>

#include "platform/base/Encoding.h"
#include "platform/base/Files.h"
#include "platform/base/files/FileSteps.h"

namespace files {

namespace {

// A name still to be looked at on the way, and the link whose path gave it, as the user may read it ("" for a name of
// the path given): where such a name is not there, the link is what leads nowhere.
struct Step {
    std::string name;
    std::string link;
    std::string linkText;
};

// The names of a path, less the empty ones and ".", which lead nowhere.
void PutFirst(std::deque<Step>& steps, const std::string& path, const std::string& link = {}) {
    std::deque<Step> more;
    for (size_t at = 0; at <= path.size();) {
        const size_t end = std::min(path.find('/', at), path.size());
        if (std::string name = path.substr(at, end - at); !name.empty() && name != ".")
            more.push_back({std::move(name), link, link.empty() ? std::string() : path});
        at = end + 1;
    }
    steps.insert(steps.begin(), more.begin(), more.end());
}

// A path that names a folder by its ending, as "plans/" or "plans/..": no file can be saved under it.
bool EndsInFolder(const std::string& path) {
    const std::string last = path.substr(path.rfind('/') + 1);
    return last.empty() || last == "." || last == "..";
}

// The system's rule for links in a folder that anyone may write and that has the sticky bit: only the owner of the
// link and the owner of the folder may have one followed there, so that nobody can send another's save elsewhere.
bool MayFollow(const struct stat& folder, const struct stat& link) {
    constexpr mode_t kOpenToAll = S_ISVTX | S_IWOTH;
    return (folder.st_mode & kOpenToAll) != kOpenToAll || link.st_uid == folder.st_uid || link.st_uid == geteuid();
}

std::optional<std::string> LinkText(int folder, const std::string& name, off_t size) {
    std::string text(static_cast<size_t>(std::max<off_t>(size, 0)) + 1, '\0');
    for (;;) {
        const ssize_t length = readlinkat(folder, name.c_str(), text.data(), text.size());
        if (length < 0)
            return std::nullopt;
        if (static_cast<size_t>(length) < text.size()) {
            text.resize(static_cast<size_t>(length));
            return text;
        }
        text.resize(2 * text.size());
    }
}

Descriptor OpenStart(bool absolute) {
    return Descriptor(open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// What a name on the way to a folder is where it is none.
CString NoFolder(const fs::path& shown, const struct stat& found) {
    const char* const kind = S_ISREG(found.st_mode)                             ? "文件"
                             : S_ISFIFO(found.st_mode)                          ? "管道"
                             : S_ISSOCK(found.st_mode)                          ? "套接字"
                             : S_ISCHR(found.st_mode) || S_ISBLK(found.st_mode) ? "设备"
                                                                                : "特殊文件";
    return Format("%s 是%s，不是文件夹", shown.string(), kind);
}

// Where the walk goes: to a name where a file is saved (which need not be there yet), to a folder that is there, to
// a folder that is made, with those on the way to it, or to a name where a file is saved in a folder so made.
enum class Walk { ToSave, ToFolder, MakingFolders, MakingFoldersToSave };

// Walks the path a name at a time from the folder where it starts: each name is looked at in the folder that is open,
// and a folder is opened only as itself, never through a link; a link is read and its path taken in its place, once
// the rule lets it be followed. A folder is made only in the folder that is open, under a name of the path given,
// never where a link leads.
std::optional<Place> WalkTo(const CString& path, Walk walk, CString* cause, int* error) {
    constexpr int kMostLinks = 40;
    constexpr int kMostTries = 100;  // to make a folder that others make and take away meanwhile
    const auto refused = [cause, error](const CString& why, int code) {
        if (cause)
            *cause = why;
        if (error)
            *error = code;
        return std::nullopt;
    };
    const auto failed = [&refused](int code) { return refused(CauseOfError(code), code); };
    const bool making = walk == Walk::MakingFolders || walk == Walk::MakingFoldersToSave;
    const bool saving = walk == Walk::ToSave || walk == Walk::MakingFoldersToSave;
    const std::string given = path.ToUtf8();
    if (given.empty())
        return failed(ENOENT);
    Place place{OpenStart(given.front() == '/'), given.front() == '/' ? "/" : "", {}, {}};
    std::deque<Step> steps;
    PutFirst(steps, given);
    bool wantsFolder = !saving || EndsInFolder(given);
    int links = 0, tries = 0;
    while (place.folder) {
        if (steps.empty())
            return saving ? failed(EISDIR) : std::optional<Place>(std::move(place));
        const Step step = steps.front();
        const std::string& name = step.name;
        steps.pop_front();
        const bool last = steps.empty() && !wantsFolder;
        const int folder = place.folder.Handle();
        struct stat found {};
        if (fstatat(folder, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
            // A folder that the saver may not enter is there all the same.
            if (errno == EACCES)
                return refused(Format("没有进入文件夹 %s 的权限", place.shown.empty() ? "." : place.shown.string()),
                               EACCES);
            if (errno == ENOENT && !last && !step.link.empty())
                return refused(Format("链接 %s 指向的 %s 不存在", step.link, step.linkText), ENOENT);
            if (errno == ENOENT && making && !last) {
                // Made, it is looked at as any other name on the way; what another made meanwhile is looked at too.
                if (mkdirat(folder, name.c_str(), 0777) != 0 && (errno != EEXIST || ++tries > kMostTries)) {
                    const int unmade = errno;
                    return refused(Format("无法创建文件夹（%s）", CauseOfError(unmade)), unmade);
                }
                steps.push_front(step);
                continue;
            }
            if (!last || errno != ENOENT)
                return failed(errno);
            place.name = name;
            // A link that the system follows to something whose name is no path, such as /dev/stdout to
            // "pipe:[…]", leads to what the system finds there.
            if (struct stat reached{}; links > 0 && stat(given.c_str(), &reached) == 0 && !S_ISREG(reached.st_mode))
                place.file = reached;
            return place;
        }
        if (S_ISLNK(found.st_mode)) {
            struct stat holder {};
            if (fstat(folder, &holder) != 0)
                return failed(errno);
            const std::string link = (place.shown / name).string();
            if (!MayFollow(holder, found))
                return refused(Format("链接 %s 属于另一个用户（%s），它所在的文件夹人人可写，保存不会跟随它", link,
                                      UserName(found.st_uid)),
                               0);
            const auto text = ++links > kMostLinks ? std::nullopt : LinkText(folder, name, found.st_size);
            if (!text)
                return failed(links > kMostLinks ? ELOOP : errno);
            if (text->empty())
                return failed(ENOENT);
            wantsFolder = wantsFolder || (steps.empty() && EndsInFolder(*text));
            PutFirst(steps, *text, link);
            if (text->front() == '/')
                place.folder = OpenStart(true), place.shown = "/";
            continue;
        }
        if (last) {
            place.name = name;
            place.file = found;
            return place;
        }
        if (!S_ISDIR(found.st_mode))
            return refused(NoFolder(place.shown / name, found), ENOTDIR);
        Descriptor next(openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next)
            return failed(errno);
        place.folder = std::move(next);
        place.shown /= name;
    }
    return failed(errno);  // the folder where the path starts could not be opened
}

}  // namespace

std::optional<Place> PlaceOf(const CString& path, CString* cause, int* error) {
    return WalkTo(path, Walk::ToSave, cause, error);
}

std::optional<Place> PlaceOfFolder(const CString& path, CString* cause, int* error) {
    return WalkTo(path, Walk::ToFolder, cause, error);
}

std::optional<Place> PlaceMadeFor(const CString& path, CString* cause) {
    return WalkTo(path, Walk::MakingFoldersToSave, cause, nullptr);
}

Place Place::Copy() const {
    return {Descriptor(fcntl(folder.Handle(), F_DUPFD_CLOEXEC, 0)), shown, name, file};
}

fs::path Place::In(const std::string& other) const {
    return (shown.empty() ? fs::path(".") : shown) / other;
}

std::string Place::Reach(const std::string& other) const {
    // Where the system shows no open files, the folder is reached by its name.
    static const bool open = access("/proc/self/fd", X_OK) == 0;
    return open ? "/proc/self/fd/" + std::to_string(folder.Handle()) + "/" + other : In(other).string();
}

std::vector<std::string> NamesInFolder(int folder) {
    std::vector<std::string> names;
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const entries = listed < 0 ? nullptr : fdopendir(listed);
    if (!entries) {
        if (listed >= 0)
            close(listed);
        return names;
    }
    while (const dirent* entry = readdir(entries)) {
        if (const std::string name = entry->d_name; name != "." && name != "..")
            names.push_back(name);
    }
    closedir(entries);
    return names;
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
    const std::optional<Place> one = PlaceOf(first, nullptr), other = PlaceOf(second, nullptr);
    struct stat a {
    }, b{};
    if (one && other && one->file && other->file)
        return SameFile(*one->file, *other->file);
    // A file that is not there yet: the same name in the same folder, however the folder is reached (another spelling,
    // a link, a bind mount of it elsewhere). A name that cannot be followed (a loop of links) is the same only as
    // itself; its save fails with that cause.
    if (one && other)
        return fstat(one->folder.Handle(), &a) == 0 && fstat(other->folder.Handle(), &b) == 0 && SameFile(a, b) &&
               one->name == other->name;
    const auto spelled = [](const fs::path& target) {
        std::error_code error;
        const fs::path whole = fs::absolute(target, error);
        const fs::path resolved = error ? fs::path() : fs::weakly_canonical(whole, error);
        return error ? target.lexically_normal() : resolved;
    };
    return spelled(first.ToUtf8()) == spelled(second.ToUtf8());
}

bool CreateFolders(const CString& path, CString* cause) {
    return WalkTo(path, Walk::MakingFolders, cause, nullptr).has_value();
}

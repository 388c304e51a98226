#include "platform/base/Paths.h"

#include <sys/stat.h>

#include <QStandardPaths>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/base/Files.h"
#include "platform/base/QtString.h"
#include "platform/base/files/FileSteps.h"

namespace fs = std::filesystem;

namespace {

CString WithSlashes(CString path) {
    path.Replace("\\", "/");
    return path;
}

CString Normalized(const CString& path) {
    return fs::path(WithSlashes(path).ToUtf8()).lexically_normal().string();
}

const CString& InstallPrefix() {
    static const CString prefix = [] {
        std::error_code error;
        return (fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "").string();
    }();
    return prefix;
}

// The part of the path below the root of the delivered data.
std::optional<CString> DeliveredName(const CString& path) {
    const CString root = NT::GetInstallPath();
    const CString normal = Normalized(path);
    if (!(normal + "/").Left(root.GetLength()).EqualsNoCase(root))
        return std::nullopt;
    return normal.Mid(root.GetLength());
}

// How a place is looked at: by its whole path, as a file elsewhere is read; or, in the user's data folder, a name at a
// time on the way that a save takes, so that what is saved there is found again however long the folder's path.
enum class Look { ByPath, AsSaved };

struct Spot {
    CString path;
    Look look;
};

bool IsThere(const fs::path& path, Look look) {
    if (look == Look::AsSaved) {
        const auto place = files::PlaceOf(path.string(), nullptr);
        return place && place->file;
    }
    std::error_code error;
    return fs::exists(path, error);
}

std::vector<std::string> NamesIn(const fs::path& folder, Look look) {
    std::vector<std::string> names;
    if (look == Look::AsSaved) {
        if (const auto place = files::PlaceOfFolder(folder.empty() ? "." : folder.string(), nullptr))
            names = files::NamesInFolder(place->folder.Handle());
        return names;
    }
    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error))
        names.push_back(entry->path().filename().string());
    return names;
}

// base + name, each level spelled as it is on disk where it exists.
CString SpelledAsOnDisk(const CString& base, const CString& name, Look look) {
    if (IsThere((base + name).ToUtf8(), look))
        return base + name;
    fs::path path = base.ToUtf8();
    for (const fs::path& level : fs::path(name.ToUtf8())) {
        fs::path next = path / level;
        if (!IsThere(next, look)) {
            for (const std::string& entry : NamesIn(path, look)) {
                if (CString(entry).EqualsNoCase(level.string()))
                    next = path / entry;
            }
        }
        path = next;
    }
    return path.string();
}

// The part of a path below the user's data folder, for a path given whole.
std::optional<CString> NameInUserFolder(const CString& path) {
    const CString folder = GetUserDataFolder(), slashed = WithSlashes(path);
    if (!slashed.StartsWith(folder))
        return std::nullopt;
    return slashed.Mid(folder.GetLength());
}

// Where a path may lie, in the order of looking.
std::vector<Spot> Places(const CString& path) {
    if (const auto name = DeliveredName(path)) {
        return {{SpelledAsOnDisk(GetUserDataFolder(), *name, Look::AsSaved), Look::AsSaved},
                {SpelledAsOnDisk(NT::GetInstallPath(), *name, Look::ByPath), Look::ByPath}};
    }
    if (const auto name = NameInUserFolder(path))
        return {{SpelledAsOnDisk(GetUserDataFolder(), *name, Look::AsSaved), Look::AsSaved}};
    return {{SpelledAsOnDisk("", WithSlashes(path), Look::ByPath), Look::ByPath}};
}

bool IsFileAt(const Spot& spot) {
    if (spot.look == Look::ByPath)
        return FileExists(spot.path);
    const auto place = files::PlaceOf(spot.path, nullptr);
    return place && place->file && S_ISREG(place->file->st_mode);
}

// True where a read would find nothing under the name in the user's folder, and go on to the delivered file.
bool NothingAt(const Spot& spot) {
    int error = 0;
    const auto place = files::PlaceOf(spot.path, nullptr, &error);
    return place ? !place->file : files::LeadsToNothing(error);
}

}  // namespace

CString NT::GetInstallPath() {
    return InstallPrefix() + "share/talmiro/data/";
}

CString NT::GetSystemPath() {
    return GetInstallPath();
}

CString NT::GetDataPath() {
    return GetInstallPath() + "Data/";
}

CString NT::GetOrvo2DPath() {
    return GetInstallPath() + "Orvo2D/";
}

CString GetMainDirectory() {
    return NT::GetInstallPath();
}

CString GetModuleFolder() {
    return InstallPrefix() + "lib/talmiro/";
}

CString GetUserDataFolder() {
    CString folder = std::getenv("TALMIRO_HOME");
    if (folder.IsEmpty())
        folder = ToCString(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) + "/talmiro";
    return folder.TrimRight("/") + "/";
}

std::optional<CString> WhyUserDataFolderIsRefused() {
    // The variable of which the folder is made, as GetUserDataFolder and the toolkit's standard places read them: the
    // toolkit takes XDG_DATA_HOME whenever it is set, a relative one as it stands (below the working folder), and HOME
    // only in its absence.
    const char* const home = std::getenv("TALMIRO_HOME");
    const char* const dataHome = std::getenv("XDG_DATA_HOME");
    const auto [name, bytes] = home && *home           ? std::pair{"TALMIRO_HOME", home}
                               : dataHome && *dataHome ? std::pair{"XDG_DATA_HOME", dataHome}
                                                       : std::pair{"HOME", std::getenv("HOME")};
    if (const auto refusal = bytes ? WhyNameIsRefused(bytes) : std::nullopt)
        return Format("用户数据文件夹（%s）的%s", name, *refusal);
    return std::nullopt;
}

std::optional<CString> ResolveFile(const CString& path) {
    const CString dwg = ".dwg";
    if (path.Right(dwg.GetLength()).EqualsNoCase(dwg)) {
        if (auto dxf = ResolveFile(path.Left(path.GetLength() - dwg.GetLength()) + ".dxf"))
            return dxf;
    }
    for (const Spot& spot : Places(path)) {
        if (IsFileAt(spot))
            return spot.path;
    }
    return std::nullopt;
}

FileContent ReadResolvedFile(const CString& path) {
    const std::vector<Spot> spots = Places(path);
    for (const Spot& spot : spots) {
        if (spot.look == Look::ByPath)
            return ReadRegularFile(spot.path);
        if (FileContent file = ReadFileAsSaved(spot.path); file.status != ReadStatus::Missing || &spot == &spots.back())
            return file;
    }
    return {};
}

FileContent ReadNamedFile(const CString& path) {
    return NameInUserFolder(path) ? ReadFileAsSaved(path) : ReadRegularFile(path);
}

CString FileToRead(const CString& path) {
    const std::vector<Spot> spots = Places(path);
    const auto found =
        std::ranges::find_if(spots, [](const Spot& spot) { return spot.look == Look::ByPath || !NothingAt(spot); });
    return (found == spots.end() ? spots.back() : *found).path;
}

std::optional<FileStamp> StampOfFile(const CString& path) {
    for (const Spot& spot : Places(path)) {
        struct stat found {};
        if (spot.look == Look::ByPath) {
            if (stat(spot.path.ToUtf8().c_str(), &found) != 0)
                return std::nullopt;
        } else if (const auto place = files::PlaceOf(spot.path, nullptr); place && place->file) {
            found = *place->file;
        } else {
            continue;  // nothing in the user's folder: the delivered file is read
        }
        return FileStamp{found.st_mtim.tv_sec, found.st_mtim.tv_nsec, found.st_size};
    }
    return std::nullopt;
}

CString ResolveForWriting(const CString& path, CString* cause) {
    const auto name = DeliveredName(path);
    const CString place = name ? SpelledAsOnDisk(GetUserDataFolder(), *name, Look::AsSaved) : WithSlashes(path);
    if (place.StartsWith(GetUserDataFolder()))
        CreateFolders(FolderOf(place), cause);
    return place;
}

bool FindFile(const CString& name, CString& path) {
    for (const CString& folder : {NT::GetInstallPath(), NT::GetDataPath()}) {
        if (const auto found = ResolveFile(JoinInside(folder, name).value_or(""))) {
            path = *found;
            return true;
        }
    }
    return false;
}

bool IsAbsolutePath(const CString& path) {
    const char16_t first = path.Left(1).Upper()[0];
    return first == u'/' || first == u'\\' || (first >= u'A' && first <= u'Z' && path[1] == u':');
}

std::optional<CString> JoinInside(const CString& folder, const CString& name) {
    if (name.IsEmpty() || IsAbsolutePath(name) || (Normalized(name) + "/").StartsWith("../"))
        return std::nullopt;
    return folder + (FileNameOf(folder).IsEmpty() ? "" : "/") + name;
}

std::optional<CString> HeldInside(const CString& folder, const CString& path) {
    if (!IsAbsolutePath(path))
        return JoinInside(folder, path);
    CString root = Normalized(folder);
    if (!root.EndsWith("/"))
        root += "/";
    const CString normal = Normalized(path);
    if (!normal.Left(root.GetLength()).EqualsNoCase(root))
        return std::nullopt;
    return JoinInside(folder, normal.Mid(root.GetLength()));
}

CString FileNameOf(const CString& path) {
    return path.Mid(FolderOf(path).GetLength());
}

CString FileStemOf(const CString& path) {
    const CString name = FileNameOf(path);
    const int dot = name.ReverseFind(u'.');
    return dot > 0 ? name.Left(dot) : name;
}

CString FolderOf(const CString& path) {
    return path.Left(WithSlashes(path).ReverseFind(u'/') + 1);
}

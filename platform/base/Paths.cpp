#include "platform/base/Paths.h"

#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>

#include "platform/base/Files.h"
#include "platform/base/QtString.h"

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

std::vector<fs::directory_entry> EntriesOf(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error))
        entries.push_back(*entry);
    return entries;
}

// base + name, each level spelled as it is on disk where it exists.
CString SpelledAsOnDisk(const CString& base, const CString& name) {
    std::error_code error;
    if (fs::exists((base + name).ToUtf8(), error))
        return base + name;
    fs::path path = base.ToUtf8();
    for (const fs::path& level : fs::path(name.ToUtf8())) {
        fs::path next = path / level;
        if (!fs::exists(next, error)) {
            for (const fs::directory_entry& entry : EntriesOf(path)) {
                if (CString(entry.path().filename().string()).EqualsNoCase(level.string()))
                    next = entry.path();
            }
        }
        path = next;
    }
    return path.string();
}

// Where a path may lie, in the order of looking.
CStringArray Places(const CString& path) {
    if (const auto name = DeliveredName(path))
        return {SpelledAsOnDisk(GetUserDataFolder(), *name), SpelledAsOnDisk(NT::GetInstallPath(), *name)};
    return {SpelledAsOnDisk("", WithSlashes(path))};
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

std::optional<CString> ResolveFile(const CString& path) {
    const CString dwg = ".dwg";
    if (path.Right(dwg.GetLength()).EqualsNoCase(dwg)) {
        if (auto dxf = ResolveFile(path.Left(path.GetLength() - dwg.GetLength()) + ".dxf"))
            return dxf;
    }
    for (const CString& place : Places(path)) {
        if (FileExists(place))
            return place;
    }
    return std::nullopt;
}

CString ResolveForWriting(const CString& path, CString* cause) {
    const auto name = DeliveredName(path);
    const CString place = name ? SpelledAsOnDisk(GetUserDataFolder(), *name) : WithSlashes(path);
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

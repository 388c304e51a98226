#pragma once

#include <optional>

#include "platform/base/CString.h"
#include "platform/base/Files.h"

// The delivered data is read-only. The user's data folder has the same shape and lies over it: a path into the
// delivered data is read from the user's folder when the file is there, and is always written there.
// Every folder below ends with a separator.

namespace NT {

CString GetInstallPath();  // the root of the delivered data
CString GetSystemPath();   // the same root
CString GetDataPath();     // Data/ in it
CString GetOrvo2DPath();   // Orvo2D/ in it

}  // namespace NT

CString GetMainDirectory();  // the same root
CString GetModuleFolder();
CString GetUserDataFolder();
// Why the user's data folder cannot be used as the environment names it, or nothing: a folder whose name is not UTF-8
// would be decoded on the way, and the settings saved in another folder.
std::optional<CString> WhyUserDataFolderIsRefused();

// The existing file that a path means. \ and / are alike, letter case is ignored, and a name ending in .dwg finds
// the .dxf of the same stem. A file in the user's data folder is looked for a name at a time, on the way that a save
// takes, so that what is saved there is found however long the folder's path.
std::optional<CString> ResolveFile(const CString& path);
// Reads the file that a path means: in the user's data folder as a save reaches it (ReadFileAsSaved), and the delivered
// file only where nothing at all is there; a file there that cannot be read, or a folder in its place, is Unreadable,
// never taken for a missing one.
FileContent ReadResolvedFile(const CString& path);
// Reads the file that the path names as it is written, such as a drawing to open: in the user's data folder a name at
// a time, as files are saved there (ReadFileAsSaved), so that one saved there opens again however long the folder's
// path; elsewhere by the path (ReadRegularFile). Only a regular file is read.
FileContent ReadNamedFile(const CString& path);
// The file that ReadResolvedFile reads, or would read, for the path, to be named to the user.
CString FileToRead(const CString& path);

// When a file was last changed, and its size, so that a file read once is read again once it has changed.
struct FileStamp {
    long long seconds = 0;
    long nanoseconds = 0;
    long long size = 0;

    bool operator==(const FileStamp&) const = default;
};
// The stamp of the file at the path, looked at as ReadResolvedFile reads it (in the user's data folder a name at a
// time), or nothing where no file is there.
std::optional<FileStamp> StampOfFile(const CString& path);

// Where a file of that path is saved. Folders inside the user's data folder are made; where they cannot be, `cause`
// says why.
CString ResolveForWriting(const CString& path, CString* cause = nullptr);

// Looks for a delivered file by its bare name, in the root and in Data/.
bool FindFile(const CString& name, CString& path);

// True for a leading separator or a drive letter.
bool IsAbsolutePath(const CString& path);

// folder + name, with the name's own spelling; nothing when the name is empty, absolute or climbs out of the folder.
std::optional<CString> JoinInside(const CString& folder, const CString& name);
// The same for a name that may also be a full path already in the folder, as settings of older versions hold.
std::optional<CString> HeldInside(const CString& folder, const CString& path);

// These take either separator.
CString FileNameOf(const CString& path);
CString FileStemOf(const CString& path);
CString FolderOf(const CString& path);

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/CString.h"

// Paths here are taken as they stand; library paths go through Paths.h first.

enum class ReadStatus { Ok, Missing, Unreadable };

struct FileContent {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    CString cause;  // when the file could not be read, why, in words ("文件不存在", "这是一个文件夹")

    explicit operator bool() const { return status == ReadStatus::Ok; }
};

// Reads to the end, from a pipe too. Memory that runs out while the bytes are read throws std::bad_alloc, for the
// caller that opens a user's file to tell as such.
FileContent ReadWholeFile(const CString& path);
// The same for a file that must be a regular one, such as a drawing: a device or a pipe, which may have no end, is
// refused unread (and without waiting for a pipe's writer).
FileContent ReadRegularFile(const CString& path);

// Reads the file that a save of the path would replace, reached as the save reaches it (see CreateFolders): a name at a
// time, so also under a path longer than the system takes whole. Missing only where nothing is there to be read: no
// file under the name, no folder on the way, or a link that a save would not follow either (the save says why); a file
// that is there and cannot be read, or a folder on the way that may not be entered, is Unreadable.
FileContent ReadFileAsSaved(const CString& path);

// Replaces the file in one step, or leaves it as it was: the bytes go to a new file beside it, which takes the old
// one's place only when every write and the sync have succeeded. A symbolic link is followed, but in a folder that
// anyone may write and that has the sticky bit (/tmp) only one of the saver's or of the folder's owner; a file that is
// no regular file (a device, a pipe), and another user's file in such a folder, are refused, never replaced. The folder
// must exist; it is held open from the first look to the last step, so that a name changed meanwhile cannot send the
// save elsewhere.
[[nodiscard]] bool SaveWholeFile(const CString& path, std::string_view bytes);

// How SaveNewFile ended.
enum class NewFile { Saved, AlreadyThere, Failed };

// Saves a file that is not there yet, with the folders on the way to it: they are made as CreateFolders makes them, in
// the walk that then writes the file in the last of them, held open, as SaveWholeFile writes. The file takes its name
// only while nothing is under it, so that whatever is there or comes there meanwhile, a file or a link that leads to
// one, stays as it is (AlreadyThere); a link that leads to a name not there yet is followed as a save follows it.
// Failed is told as a failed save is.
[[nodiscard]] NewFile SaveNewFile(const CString& path, std::string_view bytes);

// The same for files that belong together: none is replaced unless all of them could be written, and when one of them
// still cannot take its place, those that already have are taken back.
[[nodiscard]] bool SaveWholeFiles(const std::vector<std::pair<CString, std::string_view>>& files);

// A save is under way for as long as one lives: a signal that ends the program (SIGHUP, SIGINT, SIGQUIT, SIGTERM) and
// arrives meanwhile ends it only once the last of them is gone, so that the save can first take back what it has done.
// SaveWholeFiles holds one; a save that also writes files of its own, such as a scratch file, holds one around all of
// it.
class SaveUnderWay {
public:
    SaveUnderWay();
    SaveUnderWay(const SaveUnderWay&) = delete;
    SaveUnderWay& operator=(const SaveUnderWay&) = delete;
    ~SaveUnderWay();
};

// A folder of the program's own for scratch files, in TMPDIR (or /tmp where that is not set), removed with all that it
// holds when it goes. TMPDIR is reached as a save reaches its folder, never through another user's link in a folder
// that anyone may write. A TMPDIR that cannot serve is never passed over for another folder: where the folder could not
// be made, Cause says why, naming the folder that TMPDIR gives. The folder is made in TMPDIR as that was reached and is
// held open from then on: its files are written, read back and removed through it, never by a path again, so that
// another user who may rename names in TMPDIR (her folder, or one that she may write) cannot change which file that is.
// Its name in TMPDIR is removed only while it is still this folder's.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    explicit operator bool() const { return m_held != nullptr; }
    // A path to a file in it that leads through the folder held open (/proc/self/fd/N/NAME), for a library that takes
    // a path; the library may make files of its own beside it.
    std::string PathOf(const std::string& name) const;
    // Reads back a file that it holds, never through a link.
    FileContent Read(const std::string& name) const;
    // Where it was made, or was to be made: TMPDIR as the user reads it.
    const CString& Place() const { return m_place; }
    const CString& Cause() const { return m_cause; }

private:
    struct Held;
    std::unique_ptr<Held> m_held;
    CString m_place;
    CString m_cause;
};

// For a window, which no terminal has among its jobs: SIGINT and SIGQUIT, which a shell that has no job control makes
// its background commands ignore, end it as they end a program started in the foreground, a save under way first
// taking back what it has done. A signal that the user made the program ignore, such as SIGHUP under nohup, stays
// ignored. Called before the window shows.
void LetInterruptsEndTheWindow();

// Why the file could not be saved now, such as "无法保存 a.dxf：文件夹不存在", or nothing when it seems it can.
std::optional<CString> WhyUnsavable(const CString& path);

// What went wrong in the last save of this thread that failed, naming the file and the cause.
const CString& LastSaveError();

// Every save that fails is told here, once, after LastSaveError has been set, so that a run can end with the
// status of a failed save and the window can tell of a setting that was not kept.
void SetFailedSaveReporter(void (*report)(const CString& message));
// Every save that succeeded but could not keep all that a file it replaced had (its owner, group, mode, set-id bits,
// ACL, extended attributes), or could not remove the old file that it had put aside, is told here, a note a file,
// such as "a.dxf 已保存，但未能保留原文件的访问控制列表（…）；新文件的所有者是 …，属组是 …，权限是 0640".
void SetSaveNoteReporter(void (*report)(const CString& note));
// For a save that failed before it reached SaveWholeFile: sets LastSaveError and tells of it. Returns false.
bool ReportFailedSave(const CString& message);
// The cause of a system error, in words for the user: "磁盘空间不足", or, for one that tells of the system's inside,
// the words and then the system's own text ("网络文件已失效（Stale file handle）"). Every error that Linux defines has
// words; a number beyond them gets the system's text, never a bare number.
CString CauseOfError(int error);

// Why bytes given as a file name (an argument) cannot be one here, or nothing. Names are UTF-8 from the arguments to
// the disk; a name in other bytes, such as GBK from an archive made on Chinese Windows, would be decoded on the way
// and reach the disk as another name, so it is refused rather than changed.
std::optional<CString> WhyNameIsRefused(std::string_view bytes);

// True when saving to one path would replace what the other one leads to: the same name written another way, a
// symbolic link to the other, or a second (hard) link to the same file.
bool LeadToOneFile(const CString& first, const CString& second);

// A file that the program writes once it has run, such as a batch run's drawing: `what` names it for the user, and
// `by` says what it will hold ("--output out.dxf", "图形"). A file saved meanwhile in its place would be lost to it.
void KeepForTheEnd(const CString& path, const CString& what, const CString& by);
// Why a save now must not land on the file: the same file as one kept for the end, or nothing.
std::optional<CString> WhyKeptForTheEnd(const CString& path);

bool FileExists(const CString& path);
bool FolderExists(const CString& path);

// Makes the folder and those above it, each in the folder above it as that was opened, on the way that a save takes:
// a link is followed only where a save would follow it, and a folder is never made where a link leads nowhere. True
// when it exists afterwards; else `cause`, where given, says why not: as a save's refusal would, such as
// "notes 是文件，不是文件夹" or "链接 home 指向的 /none/home 不存在", or as "无法创建文件夹（磁盘是只读的）".
bool CreateFolders(const CString& path, CString* cause = nullptr);

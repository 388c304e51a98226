#pragma once

// What the reading and saving of files share inside the platform; Files.h is their face to the rest.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/CString.h"
#include "platform/base/Files.h"

namespace files {

namespace fs = std::filesystem;

inline constexpr const char* kNotRegular = "这不是普通文件（设备或管道）";

// The system's own text for an error, the same whatever the user's locale.
CString SystemText(int error);
// Why a file could not be read, in words.
CString CauseOfReadError(int error);

// A descriptor of the system, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int handle = -1) : m_handle(handle) {}
    Descriptor(Descriptor&& other) noexcept : m_handle(std::exchange(other.m_handle, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_handle >= 0)
            close(m_handle);
    }

    int Handle() const { return m_handle; }
    explicit operator bool() const { return m_handle >= 0; }

private:
    int m_handle;
};

// Where a save lands: a name in a folder that is held open, so that the folder that was checked is the one that the
// new file is written and renamed in, whatever becomes of the names that led to it.
struct Place {
    Descriptor folder;
    fs::path shown;                   // the folder, as the user may read it in a message
    std::string name;                 // within the folder
    std::optional<struct stat> file;  // what is there under the name, where something is

    Place Copy() const;
    // Another name in the folder, as the user may read it.
    fs::path In(const std::string& other) const;
    // A path to the name that leads through the open folder, for a call that takes no folder.
    std::string Reach() const { return Reach(name); }
    // The same for another name in the folder.
    std::string Reach(const std::string& other) const;
};

// The place of the file at the end of a chain of symbolic links, so that the link stays. A link in a folder that
// anyone may write and that has the sticky bit, such as /tmp, is followed only when it belongs to the saver or to the
// folder's owner, as the system's own rule has it where it is turned on; else, and where a folder on the way cannot
// be reached, `cause` says why, and `error`, where given, is the system's error that stopped the way (0 where the rule
// did).
std::optional<Place> PlaceOf(const CString& path, CString* cause, int* error = nullptr);
// The folder that the path names, reached by the same way and rule, held open in `folder`.
std::optional<Place> PlaceOfFolder(const CString& path, CString* cause, int* error = nullptr);
// The place of a file as PlaceOf finds it, where the folders on the way that are not there are made, in the walk
// itself, as CreateFolders makes them.
std::optional<Place> PlaceMadeFor(const CString& path, CString* cause);
// True for a way that stopped where nothing lies to be read on it: a name that is not there, a file where a folder
// should be, or a link that the rule does not let be followed (a save there is refused with its cause).
inline bool LeadsToNothing(int error) {
    return error == 0 || error == ENOENT || error == ENOTDIR;
}
// The names in the folder that is held open, less "." and "..".
std::vector<std::string> NamesInFolder(int folder);
bool SameFile(const struct stat& one, const struct stat& other);

// Why the place cannot take a new file at all, before anything is written, or nothing.
std::optional<CString> WhyRefused(const Place& place);

// Reads the file under the name in the folder, never through a link.
FileContent ReadFileIn(const Place& place);

// The user's name, or their number where they have none.
CString UserName(uid_t user);

// The signal that ends the program and arrived during a save, or 0.
int EndingSignal();

// Sets what LastSaveError answers, without telling the reporter.
void SetLastSaveError(const CString& message);

}  // namespace files

/*
 * Reads whole files into memory and reports a status, the bytes and a cause in words. The public
 * functions differ in how they open the file and whether they accept pipes and devices; the
 * reading itself is done by the ReadFrom that takes an open handle. ReadFileAsSaved first walks
 * the path as a save does, so both arrive at the same file.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/base/Files.h"
#include "platform/base/files/FileSteps.h"

using namespace files;

namespace {

FileContent Unread(int error) {
    return {error == ENOENT || error == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable,
            {},
            CauseOfReadError(error)};
}

// Closed however the reading ends, also when memory runs out.
struct OpenFile {
    explicit OpenFile(int handle) : handle(handle) {}
    // A copy would close the same handle a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (handle >= 0)
            close(handle);
    }
    const int handle;
};

FileContent ReadFrom(const OpenFile& opened, bool onlyRegular) {
    const int file = opened.handle;
    // The errno is still the one from opening, so no call that may change it can come before this
    // test.
    if (file < 0)
        return Unread(errno);
    struct stat kind {};
    if (fstat(file, &kind) != 0)
        return Unread(errno);
    if (S_ISDIR(kind.st_mode))
        return {ReadStatus::Unreadable, {}, CauseOfError(EISDIR)};
    if (onlyRegular && !S_ISREG(kind.st_mode))
        return {ReadStatus::Unreadable, {}, kNotRegular};
    constexpr size_t kFirstPiece = 64 * 1024;
    // One byte past a regular file's size, so that its end is seen without growing the buffer.
    std::string bytes(S_ISREG(kind.st_mode) ? static_cast<size_t>(kind.st_size) + 1 : kFirstPiece, '\0');
    size_t size = 0;
    for (;;) {
        // Reached when the file grew or its size was not known beforehand. A file of 10 bytes gets
        // a buffer of 11: one read brings 10, the next returns 0 and ends the loop.
        if (size == bytes.size())
            bytes.resize(2 * bytes.size());
        const ssize_t got = read(file, bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Unread(errno);
        if (got == 0)
            break;
        size += static_cast<size_t>(got);
    }
    bytes.resize(size);
    return {ReadStatus::Ok, std::move(bytes)};
}

FileContent ReadFrom(const CString& path, bool onlyRegular) {
    // Without waiting: a pipe that must be refused is not held open until someone writes to it.
    return ReadFrom(OpenFile(open(path.ToUtf8().c_str(), O_RDONLY | O_CLOEXEC | (onlyRegular ? O_NONBLOCK : 0))),
                    onlyRegular);
}

}  // namespace

FileContent ReadWholeFile(const CString& path) {
    return ReadFrom(path, false);
}

FileContent ReadRegularFile(const CString& path) {
    return ReadFrom(path, true);
}

FileContent files::ReadFileIn(const Place& place) {
    return ReadFrom(
        OpenFile(openat(place.folder.Handle(), place.name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)),
        true);
}

FileContent ReadFileAsSaved(const CString& path) {
    CString cause;
    int error = 0;
    const std::optional<Place> place = PlaceOf(path, &cause, &error);
    if (!place)
        return {LeadsToNothing(error) ? ReadStatus::Missing : ReadStatus::Unreadable, {}, cause};
    // The walk also succeeds for a name that is not there yet, since a save could create it; for a
    // reader that file is missing.
    if (!place->file)
        return Unread(ENOENT);
    return ReadFileIn(*place);
}

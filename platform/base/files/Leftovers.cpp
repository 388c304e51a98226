/*
 * Removes the new files that interrupted saves left beside a target, passing over each entry that
 * fails a test of name, type or lock.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/base/files/FileSteps.h"
#include "platform/base/files/HiddenNames.h"

namespace files {

void RemoveLeftNewFiles(const Place& target, const HiddenNames& names) {
    const int folder = target.folder.Handle();
    for (const std::string& name : NamesInFolder(folder)) {
        if (!names.Made(name))
            continue;
        struct stat named {};
        if (fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode))
            continue;
        // The name may have changed hands since it was looked at, so a link is not followed and a
        // pipe does not block.
        const Descriptor file(openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!file)
            continue;
        // Only what was locked here goes, and only while its name is still the locked file's.
        struct stat opened {};
        // A running save holds the lock, so flock fails at once instead of waiting.
        if (flock(file.Handle(), LOCK_EX | LOCK_NB) == 0 && fstat(file.Handle(), &opened) == 0 &&
            fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(opened, named))
            unlinkat(folder, name.c_str(), 0);
    }
}

}  // namespace files

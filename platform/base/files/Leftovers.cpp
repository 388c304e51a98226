#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/base/files/HiddenNames.h"

namespace files {

void RemoveLeftNewFiles(const fs::path& folder, const HiddenNames& names) {
    std::vector<std::string> found;
    if (DIR* listing = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(listing)) {
            if (names.Made(entry->d_name))
                found.emplace_back(entry->d_name);
        }
        closedir(listing);
    }
    for (const std::string& name : found) {
        const fs::path path = folder / name;
        struct stat named {};
        if (lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode))
            continue;
        const int file = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (file < 0)
            continue;
        // Only what was locked here goes, and only while its name is still the locked file's.
        struct stat opened {};
        if (flock(file, LOCK_EX | LOCK_NB) == 0 && fstat(file, &opened) == 0 && lstat(path.c_str(), &named) == 0 &&
            SameFile(opened, named))
            unlink(path.c_str());
        close(file);
    }
}

}  // namespace files

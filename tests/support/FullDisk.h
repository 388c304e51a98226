#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// A small file system of its own that is really full: `free` bytes are left after its first file. Mounting needs the
// right to mount; where that is missing, the test that needs one is skipped (see Mounted()).
class FullDisk {
public:
    explicit FullDisk(const std::filesystem::path& folder, const std::string& firstFile, long free = 4096)
        : m_folder(folder) {
        std::filesystem::create_directories(folder);
        m_mounted = mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=128k") == 0;
        if (!m_mounted)
            return;
        std::ofstream(folder / "old") << firstFile;
        const std::filesystem::path filler = folder / "filler";
        {
            std::ofstream fill(filler, std::ios::binary);
            const std::string block(4096, 'x');
            while (fill.write(block.data(), std::ssize(block)))
                fill.flush();
        }
        std::filesystem::resize_file(filler, std::filesystem::file_size(filler) - free);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        if (m_mounted)
            umount2(m_folder.c_str(), MNT_DETACH);
    }

    bool Mounted() const { return m_mounted; }
    // The file that is there before the test saves over it.
    std::filesystem::path OldFile() const { return m_folder / "old"; }

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
};

#define SKIP_WITHOUT(disk) \
    if (!(disk).Mounted()) \
    GTEST_SKIP() << "a full disk needs a tmpfs mounted here, which needs the right to mount"

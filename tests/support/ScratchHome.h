#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/History.h"

// A fresh user data folder for the length of a test, which also serves for the test's own files.
class ScratchHome {
public:
    ScratchHome() : m_folder((std::filesystem::temp_directory_path() / "talmiro-test-XXXXXX").string()) {
        if (!mkdtemp(m_folder.data()))
            std::abort();
        setenv("TALMIRO_HOME", m_folder.c_str(), 1);
        LoadHistoryData();
    }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;
    ~ScratchHome() {
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    CString Path(const CString& name) const { return CString(m_folder) + "/" + name; }
    // A folder in this one whose path is longer than the system takes whole (4,096 bytes), ending with a separator.
    CString LongPath() const {
        CString path = Path("");
        for (int level = 0; level < 21; ++level)
            path += CString(std::string(200, 'a')) + "/";
        return path;
    }

private:
    std::string m_folder;
};

// The names in a folder, in no order.
inline std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/Files.h"
#include "platform/base/files/FileSteps.h"

ScratchFolder::ScratchFolder() {
    const char* const given = std::getenv("TMPDIR");
    const bool fromVariable = given && *given;
    const std::string place = fromVariable ? given : "/tmp";
    // Its name, decoded on the way, would lead to another folder, as for any name that is not UTF-8.
    if (const auto refusal = WhyNameIsRefused(place)) {
        m_cause = "临时文件夹（TMPDIR）的" + *refusal;
        return;
    }
    m_place = place;
    const auto unusable = [&](const CString& cause) {
        struct stat found {};
        m_cause = Format(fromVariable ? "临时文件夹 %s（TMPDIR）不能用（%s）" : "临时文件夹 %s 不能用（%s）", m_place,
                         stat(place.c_str(), &found) == 0 && !S_ISDIR(found.st_mode) ? CString("这不是文件夹") : cause);
    };
    // Reached as a save reaches its folder: the scratch files would go wherever another user's link there led.
    if (CString refusal; !files::PlaceOfFolder(m_place, &refusal)) {
        unusable(refusal);
        return;
    }
    std::string name = place + "/" + program_invocation_short_name + "-XXXXXX";
    if (mkdtemp(name.data())) {
        m_path = name;
        return;
    }
    unusable(CauseOfError(errno));
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ignored);
}

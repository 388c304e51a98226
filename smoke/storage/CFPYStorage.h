#pragma once

#include "platform/base/CIDPEx.h"
#include "smoke/model/CFPYProject.h"

// Reads and writes project files; see docs/formats/smoke-project.md. A reader that misses an item of a list returns
// false and keeps what it has read.
class TALMIRO_EXPORT CFPYStorage : public CFPYObject {
public:
    static CString m_szVersion;  // of the last file read

    static bool SaveProject(const CFPYProject* project, const CString& path);
    // Null when the file is no project that we can read; then `why`, when given, says so for the user, naming the file.
    // When lists ended early, or values that are there could not be read and their fields kept the defaults, the
    // project's last error names them.
    static std::unique_ptr<CFPYProject> ReadProject(const CString& path, CString* why = nullptr);

    // Only a project has data of its own to save.
    static bool SaveData(const CFPYManagerObject* object, const CString& path);
    static bool ReadData(CFPYManagerObject*, const CString&) { return true; }
    static CString GetEntStdName(const CFPYEntObject* object) { return object ? "OTHER" : ""; }

    // The header alone, in a tree of the caller's.
    static bool SaveProjectInfo(const CFPYProject* project, CIDPEx* tree);
    static bool ReadProjectInfo(CFPYProject* project, const CIDPEx* tree);

    // Pressurised supply: a system, a location, a door list.
    static bool SaveFangyanSubSys(const CFPYJiXieFangYanSys* system, CIDPEx* item);
    static bool ReadFangyanSubSys(CFPYJiXieFangYanSys* system, const CIDPEx* item);
    static bool SaveFangYanBuWei(const CFPYJiXieFangYanSubSys* location, CIDPEx* item);
    static bool ReadFangYanBuWei(CFPYJiXieFangYanSubSys* location, const CIDPEx* item);
    static bool SaveShuSanMen(const DoorList& doors, CIDPEx* item);
    static bool ReadShuSanMen(DoorList& doors, const CIDPEx* item, int count);

    // Mechanical exhaust: a system, a zone's record.
    static bool SaveJiXiePaiYanSubSys(const CFPYJiXiePaiYanSys* system, CIDPEx* item);
    static bool ReadJiexiePaiyanSubSys(CFPYJiXiePaiYanSys* system, const CIDPEx* item);
    static bool SavePaiYanBuWei(const SFPYJiXiePY_DataInfo* record, CIDPEx* item);
    static bool ReadPaiYanBuWei(SFPYJiXiePY_DataInfo* record, const CIDPEx* item);

    // Natural exhaust: a system, a zone.
    static bool SaveZiRanPaiYanSubSys(const CFPYZiRanPaiYanSys* system, CIDPEx* item);
    static bool ReadZiRanPaiYanSubSys(CFPYZiRanPaiYanSys* system, const CIDPEx* item);
    static bool SaveZiRanPaiYanBuWei(const CFPYZiRanPaiYanSubSys* zone, CIDPEx* item);
    static bool ReadZiRanPaiYanBuWei(CFPYZiRanPaiYanSubSys* zone, const CIDPEx* item);
};

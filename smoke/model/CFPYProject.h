#pragma once

#include "smoke/model/Systems.h"

struct TALMIRO_EXPORT SFPYProjectInfo {
    CString name = "Talmiro大厦";
    CString number;
    CString client = "Talmiro软件有限公司";
    CString designer = "Talmiro软件有限公司";
    CString location = "北京";
    double buildingArea = 200;  // m²
    int floors = 20;
    int floorsAbove = 18;
    int floorsBelow = 2;
};

// Files and books take its name from GetName(), not from the header. Copies are deep.
class TALMIRO_EXPORT CFPYProject : public CFPYManagerObject {
public:
    CFPYProject();

    CString GetClassNameW() const override { return "CFPYProject"; }
    std::unique_ptr<CFPYCalObject> Clone() const override { return std::make_unique<CFPYProject>(*this); }
    void CopyInfo(const CFPYProject* source) { info = source->info; }
    void Copy(const CFPYProject* source);
    void Clear();
    // Deletes a system, location or zone of this project; any other pointer is ignored.
    void DeletePtr(const CFPYCalObject* object);

    SFPYProjectInfo info;
    CFPY_JXFY supply;
    CFPY_JXPY mechanicalExhaust;
    CFPY_ZRPY naturalExhaust;
};

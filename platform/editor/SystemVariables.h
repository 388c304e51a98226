#pragma once

#include "platform/drawing/ResBuf.h"
#include "platform/geometry/Matrix.h"

// The bit of OSMODE that suspends the others.
inline constexpr int kSnapsOff = 16384;

// No value for an unknown name.
resbuf acedGetVar(const CString& name);
// RTNORM, or RTERROR for an unknown or read-only variable and for a value that it cannot take.
int acedSetVar(const CString& name, const resbuf::Value& value);

int KyPtGetVar(const CString& name);
int KyPtSetVar(const CString& name, int value);

// Sets a system variable for the length of a scope.
class KyPushSysVar {
public:
    KyPushSysVar(CString name, int value);
    KyPushSysVar(const KyPushSysVar&) = delete;
    ~KyPushSysVar();

private:
    CString m_name;
    int m_saved;
};

// The user coordinate system of the working drawing.
AcGeMatrix3d UcsToWcsMatrix();
void SetUcs(const AcGeMatrix3d& ucsToWcs);
AcGePoint3d UcsToWcs(const AcGePoint3d& point);
AcGePoint3d WcsToUcs(const AcGePoint3d& point);
AcGeVector3d UcsToWcs(const AcGeVector3d& vector);
AcGeVector3d WcsToUcs(const AcGeVector3d& vector);
double UcsToWcs(double radians);
double WcsToUcs(double radians);

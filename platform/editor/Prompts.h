#pragma once

#include <optional>

#include "platform/drawing/AcDbObjectId.h"
#include "platform/geometry/Point.h"

// How a prompt ended.
inline constexpr int RTNONE = 5000;
inline constexpr int RTNORM = 5100;
inline constexpr int RTERROR = -5001;
inline constexpr int RTCAN = -5002;
inline constexpr int RTKWORD = -5005;

// What the next prompt refuses.
inline constexpr int RSG_NONULL = 1;
inline constexpr int RSG_NOZERO = 2;
inline constexpr int RSG_NONEG = 4;

// Holds for the next prompt only. Keywords are separated by blanks; those after a "_" are their global names.
void acedInitGet(int flags, const CString& keywords = {});
// The keyword, as it was declared, that ended the last prompt.
CString acedGetInput();

// Points and angles are in the UCS. The result is set only with RTNORM. A base point gives a rubber band.
int acedGetPoint(const std::optional<AcGePoint3d>& base, const CString& prompt, AcGePoint3d& result);
int acedGetAngle(const std::optional<AcGePoint3d>& base, const CString& prompt, double& radians);
int acedGetDist(const std::optional<AcGePoint3d>& base, const CString& prompt, double& result);
int acedGetReal(const CString& prompt, double& result);
int acedGetInt(const CString& prompt, int& result);
int acedGetString(bool allowBlanks, const CString& prompt, CString& result);  // Enter gives RTNORM and no text
int acedGetKword(const CString& prompt, CString& result);
int acedEntSel(const CString& prompt, AcDbObjectId& entity, AcGePoint3d& pickPoint);  // a miss gives RTERROR

// Asks for Y or N; Enter gives the default. Nothing when the user cancels.
std::optional<bool> KyPtAskYesNo(const CString& question, bool byDefault);

// Where the cursor is now, in the UCS. A pick, also a typed one, leaves it exactly there.
AcGePoint3d acedGrRead();

#pragma once

#include <optional>

#include "platform/base/CString.h"
#include "platform/geometry/Point.h"

// A number of a size that a drawing can hold.
std::optional<double> ParseNumber(const CString& text);

// "x,y[,z]" or "distance<degrees" in the UCS, after an "@" counted from `last`. Takes and gives world points.
std::optional<AcGePoint3d> ParsePoint(const CString& text, const AcGePoint3d& last);

// A world point as the user would type it.
CString PointText(const AcGePoint3d& point);

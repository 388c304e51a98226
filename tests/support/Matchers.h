#pragma once

#include <gmock/gmock.h>

#include "platform/drawing/AcDbCurve.h"

using testing::AllOf;
using testing::Contains;
using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// All of these compare in space, within g_distZero unless told otherwise. Those for entities take pointers.

testing::Matcher<const AcGePoint3d&> IsAt(const AcGePoint3d& point, double tolerance = g_distZero);

// A curve from the one point to the other.
testing::Matcher<const AcDbCurve*> Runs(const AcGePoint3d& start, const AcGePoint3d& end);

// A curve with exactly these vertices, in this order.
testing::Matcher<const AcDbCurve*> OpenThrough(const AcGePoint3dArray& vertices);
testing::Matcher<const AcDbCurve*> ClosedThrough(const AcGePoint3dArray& vertices);

testing::Matcher<const AcDbEntity*> OnLayer(const CString& layer);

#pragma once

#include "platform/drawing/AcDbObjectId.h"

// Marks of radius 1.
inline constexpr char kRiserBlock[] = "立管";
inline constexpr char kArcBendBlock[] = "弧形扣弯";
inline constexpr char kRingBendBlock[] = "圆形扣弯";

// The blocks of which line-drawn plans are made: the marks, the library's symbols by their names, the fan coils.
CStringArray PlainBlockNames();
// In the working drawing; null for any other name.
AcDbObjectId DefinePlainBlock(const CString& name);

// The ids of all layers of the layer scheme.
CStringArray SchemeLayerIds();

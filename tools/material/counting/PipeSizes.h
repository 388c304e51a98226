#pragma once

#include "tools/material/counting/Tally.h"

// What the catalogue of pipe materials says of a size.

// "DN" or "De"; empty for an unknown material.
CString GetSizePrefix(const CString& material);
// "DN25", also for an unknown material.
CString GetSizeLabelText(const CString& material, double size);
// A size of the material as the catalogue writes it, "φ19.05"; any other with the prefix and rounded, "DN25".
CString GetSizeName(const CString& material, double size);
// Of a material made in sizes that are not whole millimetres, as copper tube in its outer diameters: rounded, its sizes
// would name pipes and fittings that are not made.
bool IsMadeInFractionalSizes(const CString& material);
// The prefix and the size of a plain pipe; a missing size reads as 0.
CString PlainPipeSize(AcDbObjectId pipe);

// So many metres of pipe, as the options measure it. Surfaces go by wall thickness, in place of the size's name.
SMaterialList PipeItem(const CString& material, const CString& sizeName, double diameter, double length,
                       const SMaterialListOptions& options);

#pragma once

#include "heating/floor/common/CoilPipes.h"

// The settings of a rectangular coil, in mm unless noted.
struct SFhDrawCoilsData {
    CoilPattern pattern = CoilPattern::Spiral;
    bool simpleSpacing = true;  // one spacing in place of the side records
    CString material = kCoilMaterial;
    double wallDistance = 100;
    double spacing = 300;
    double radius = 100;
    double diameter = 16;
    double elevation = 0;  // m
    CoilSides sides;

    void LoadHistory();
    void SaveHistory();
    void LoadFromCoil(const KyDbHvacCoilPipe& coil);
    void WriteTo(KyDbHvacCoilPipe& coil) const;  // all but the coil's own spacing
};

CoilSides GetCoilSides(const KyDbHvacCoilPipe& coil);
void SetCoilSides(KyDbHvacCoilPipe& coil, const CoilSides& sides);

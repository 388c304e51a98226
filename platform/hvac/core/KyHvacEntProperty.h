#pragma once

#include "platform/drawing/AcDbEntity.h"

// How the entities of one purpose look.
struct KyHvacEntProperty {
    CString layer;  // empty: none
    int colorIndex = kColorByLayer;
    CString linetype;          // empty: by layer
    double sideLineWidth = 0;  // paper mm

    // Sets layer, colour and linetype, but not the line width. Without a layer the entity keeps its own.
    void SetTo(AcDbEntity& entity, double linetypeScale = 1) const;

    void VisitFields(class FieldTable& fields);
    bool operator==(const KyHvacEntProperty&) const = default;
};

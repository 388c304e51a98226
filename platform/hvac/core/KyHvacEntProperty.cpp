/*
 * Applies a set of looks to an entity by editing a copy of its traits and handing them back
 * together.
 */
#include "platform/hvac/core/KyHvacEntProperty.h"

#include "platform/drawing/FieldTable.h"

void KyHvacEntProperty::SetTo(AcDbEntity& entity, double linetypeScale) const {
    EntityTraits traits = entity.traits();
    if (!layer.IsEmpty())
        traits.layer = layer;
    traits.colorIndex = colorIndex;
    // Cleared so that a true colour the entity already has can't override the index.
    traits.trueColor = kNoTrueColor;
    traits.linetype = linetype;
    traits.linetypeScale = linetypeScale;
    entity.setTraits(traits);
}

void KyHvacEntProperty::VisitFields(FieldTable& fields) {
    fields("layer", layer)("color", colorIndex)("linetype", linetype)("lineWidth", sideLineWidth);
}

#pragma once

#include "platform/drawing/AcDbObjectId.h"

// Draws buckle bends (扣弯): the marks at which a plain pipe changes its level.
class NTKwCl {
public:
    // The mark is an arc that opens towards the higher pipe, or a full ring. `radius` is in drawing units.
    NTKwCl(bool arcForm, double radius) : m_arcForm(arcForm), m_radius(radius) {}

    // One mark wherever the ends of two of these pipes meet at different elevations.
    void AddKw(const AcDbObjectIdArray& pipes) const;

private:
    bool m_arcForm;
    double m_radius;
};

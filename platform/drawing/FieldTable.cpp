/*
 * Breaks vectors, course vertices, courses and traits down into named fields that a visitor can
 * read or write.
 */
#include "platform/drawing/FieldTable.h"

void FieldTable::Walk(AcGeVector3d& vector) {
    // Visit has no overload for a vector, so it travels as a point and is copied back for readers.
    AcGePoint3d tip(vector.x, vector.y, vector.z);
    Visit(m_name, tip);
    vector = tip.asVector();
}

void FieldTable::Walk(KyGePolyline2d::Vertex& vertex) {
    (*this)("point", vertex.point)("sweep", vertex.sweep);
}

void FieldTable::Walk(KyGePolyline2d& course) {
    Walk(course.vertices);
    (*this)("closed", course.closed);
}

void FieldTable::Walk(EntityTraits& traits) {
    (*this)("layer", traits.layer)("linetype", traits.linetype)("color", traits.colorIndex)("rgb", traits.trueColor);
    (*this)("weight", traits.lineWeight)("linetypeScale", traits.linetypeScale);
}

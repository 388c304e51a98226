#include "platform/hvac/floor/PolygonCoil.h"

CoilCourse PolygonCoil::LayOut() const {
    return {};
}

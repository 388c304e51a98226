/*
 * Registers Marker under the DXF name TEST_MARKER, derived from KyDbEntity.
 */
#include "tests/platform/dxf/Marker.h"

DB_DEFINE_CLASS(Marker, KyDbEntity, "TEST_MARKER")

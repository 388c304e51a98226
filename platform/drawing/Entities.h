#pragma once

// The database with all standard entities.

#include "platform/drawing/AcDbDatabase.h"
#include "platform/drawing/entities/AcDbBlockReference.h"
#include "platform/drawing/entities/Curves.h"
#include "platform/drawing/entities/Polylines.h"
#include "platform/drawing/entities/Shapes.h"
#include "platform/drawing/entities/Texts.h"

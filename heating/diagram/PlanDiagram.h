#pragma once

#include "heating/diagram/PlanModel.h"

// The oblique view of the model, in which the plans' Y axis runs at the angle and the base points stand above the
// origin. Risers that run through the storeys are cut anew at their radiators.
EntityList PlanDiagram(PlanModel model, SystemId system, double radians);

#pragma once

#include "heating/diagram/PlanModel.h"

// Replaces the storey-high pieces of each supply or return riser that has radiators by pieces from its main to the
// radiators and between them. Returns, for each radiator, a record with the forms and the arrangement of its riser.
std::vector<DiagramRadiator> RecutRisers(PlanModel& model);

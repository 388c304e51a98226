#pragma once

#include "kernel/equipment/radiator/OrvoGroupRadiator.h"

// The pipe by which a single-pipe system passes a radiator. The draw settings say where it goes.

// Whether they ask for one, and both of the group's pipes leave one end of a radiator along its axis.
bool TakesCrossover(const OrvoGroupRadiator& group);
void DrawCrossover(const OrvoGroupRadiator& group, const CString& material);

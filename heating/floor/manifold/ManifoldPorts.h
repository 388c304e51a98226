#pragma once

#include "heating/floor/manifold/SFhFjSqData.h"

// A main leaves along the manifold's length; any other port is an outlet.
bool IsMainPort(const SFhFjSqPipeData& port);

// The row of outlets, centred on one long face, then the mains at the end towards which the row runs. The record's
// templates give that direction, the systems and the names.
ManifoldPorts BuildManifoldPorts(const SFhFjSqData& data);

// The text before its first digit or point: "供水" for "供水1".
CString SystemNamePrefix(const CString& name);

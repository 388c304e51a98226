#pragma once

#include <optional>

#include "heating/floor/manifold/SFhFjSqData.h"

// A main leaves along the manifold's length; any other port is an outlet.
bool IsMainPort(const SFhFjSqPipeData& port);

// A new manifold's row of outlets is centred; an edited one's templates are its own ports, and its row stays.
enum class OutletRow { New, Keep };

// The ports of a manifold, and for each the place among the templates of the port that it takes over, if any: in an
// edited manifold, its own port, on whose pipes the coils run on.
struct LaidPorts {
    ManifoldPorts ports;
    std::vector<std::optional<int>> takenOver;
};

// The row of outlets on one long face, then the mains at the end towards which the row runs. The record's templates
// give that direction, the systems and the names.
LaidPorts BuildManifoldPorts(const SFhFjSqData& data, OutletRow row);

// The text before its first digit or point: "供水" for "供水1".
CString SystemNamePrefix(const CString& name);

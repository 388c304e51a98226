#pragma once

#include "platform/hvac/members/KyDbHvacPipe.h"

// What keeps a pipe joined to the port of a coil or a manifold when the port moves.

// An ordinary pipe along a line, with some length.
bool IsStraightRun(const KyDbHvacPipe& pipe);

// Of all pipes in the working drawing, in handle order.
AcDbObjectIdArray PipesEndingAt(const AcGePoint3d& point);

// Moves the end that lies at `from`, unless that would turn the pipe round or leave nothing of it.
bool MoveEnd(KyDbHvacPipe& pipe, const AcGePoint3d& from, const AcGePoint3d& to);

// Joins the pipe, whose end lies at `from`, at `to` instead, keeping it as it runs. A straight pipe on whose line `to`
// lies reaches there itself. Any other keeps its end and gets pieces like itself from `to`: up or down to its
// height, on in its own direction until abreast of its end, and across to it.
void FollowEnd(KyDbHvacPipe& pipe, const AcGePoint3d& from, const AcGePoint3d& to);

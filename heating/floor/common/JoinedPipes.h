#pragma once

#include <functional>

#include "platform/hvac/members/KyDbHvacPipe.h"

// What keeps a pipe joined to the port of a coil or a manifold when the port moves.

// An ordinary pipe along a line, with some length.
bool IsStraightRun(const KyDbHvacPipe& pipe);

// Of all pipes in the working drawing, in handle order.
AcDbObjectIdArray PipesEndingAt(const AcGePoint3d& point);

// Moves the end that lies at `from`, unless that would turn the pipe round or leave nothing of it.
bool MoveEnd(KyDbHvacPipe& pipe, const AcGePoint3d& from, const AcGePoint3d& to);

// Joins what ends at the first point at the second instead.
using Follow = std::function<void(const AcDbObjectIdArray&, const AcGePoint3d&, const AcGePoint3d&)>;

// Where `to` lies past the far end of the pipe, whose end lies at `from`: the pipe goes, and what it joined there
// follows, or, where it joined nothing, it turns round to reach from there to `to`.
void GivePlace(KyDbHvacPipe& pipe, const AcGePoint3d& from, const AcGePoint3d& to, const Follow& follow);

// Joins what ends at `from` at `to` instead: a lone pipe follows, several stay where they meet and are bridged once.
void FollowPoint(const AcDbObjectIdArray& pipes, const AcGePoint3d& from, const AcGePoint3d& to);
// Joins the pipe, whose end lies at `from`, at `to` instead. A straight pipe, or a riser, on whose line `to` lies
// reaches there itself; past its far end it goes, and what it joined there follows. Where its run reaches `to` before
// a branch, as over the pieces that an earlier move laid, the run is taken back to there. Any other is bridged.
void FollowEnd(KyDbHvacPipe& pipe, const AcGePoint3d& from, const AcGePoint3d& to);
// As FollowPoint or, `halfway`, where a lone straight pipe ends at `from`, by pieces like it from `to` to its middle,
// which it is shortened to; unless that would join the run to a pipe that it was not joined to, or lay it over
// `clear`, as over the other port of a coil: then everything stays as it was. Gives whether the run was joined at `to`.
bool FollowApart(const AcDbObjectIdArray& pipes, const AcGePoint3d& from, const AcGePoint3d& to,
                 const AcGePoint3d& clear, bool halfway);
// Pieces like the pipe, which keeps its course, from `to` to its end at `from`: up or down to its height, on in its
// own direction until abreast of its end, and across to it.
void BridgeEnd(const KyDbHvacPipe& pipe, const AcGePoint3d& from, const AcGePoint3d& to);

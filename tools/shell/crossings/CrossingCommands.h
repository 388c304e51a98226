#pragma once

// The chosen pipes lie over, or under, the pipes and blocks of a region.
void PutPipesOver();
void PutPipesUnder();

// The elevations decide.
void BreakAtCrossings();

// Joins two pieces of one pipe again.
void RestoreBrokenPipes();

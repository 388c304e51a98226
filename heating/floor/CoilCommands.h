#pragma once

// The commands that size and lay out whole coils.
void CalculateCoil();
void DrawRectangularCoils();
void DrawPolygonCoils();
void DrawExpansionJoints();

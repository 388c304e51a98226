#pragma once

// The commands that size and lay out whole coils.
void CalculateCoil();
void DrawRectangularCoils();
void DrawPolygonCoils();
void DrawExpansionJoints();

// Those that draw point by point. The grip of a floor-heating pipe starts the one for single coils.
inline constexpr char kSingleCoilCommand[] = "OrvoHandDrawSingleCoils";
void DrawDoubleCoilsByHand();
void DrawSingleCoilsByHand();
void DrawTrench();
void DrawPool();

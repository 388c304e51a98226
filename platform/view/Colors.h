#pragma once

// Colours are 0xRRGGBB.

inline constexpr int kBackgroundRgb = 0x1e242c;
inline constexpr int kHighlightRgb = 0x5cb3ff;

// The colour of an index from 1 to 255; white for any other.
int RgbOfColorIndex(int index);

// The colour as it is painted: one that would vanish on the background is lightened.
int LegibleOnBackground(int rgb);

#pragma once

#include <numbers>

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kHalfPi = kPi / 2;
inline constexpr double kTwoPi = kPi * 2;

inline constexpr double g_fZero = 1e-6;      // plain numbers
inline constexpr double g_distZero = 1e-3;   // lengths, mm
inline constexpr double g_angleZero = 1e-5;  // radians

// How far two points, or two unit vectors, may lie apart and still count as equal.
struct AcGeTol {
    constexpr AcGeTol(double both) : equalPoint(both), equalVector(both) {}
    constexpr AcGeTol(double point, double vector) : equalPoint(point), equalVector(vector) {}

    double equalPoint;
    double equalVector;
};

struct AcGeContext {
    static constexpr AcGeTol gTol{1e-7, 1e-9};
};

constexpr double ToRadians(double degrees) {
    return degrees * kPi / 180;
}

constexpr double ToDegrees(double radians) {
    return radians * 180 / kPi;
}

// The same direction as an angle in [0, 2 pi).
double GetStdAngle(double radians);

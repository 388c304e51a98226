/*
 * Works out water's density from its temperature by a fitted formula, and the speed of a mass flow
 * through a round bore.
 */
#include "platform/catalog/Water.h"

#include <numbers>

// Kell's equation, which holds from 0 to 150 °C.
double NT::GetDensity(double celsius) {
    constexpr double kFromHighestPower[] = {-280.54253e-12, 105.56302e-9, -46.170461e-6,
                                            -7.9870401e-3,  16.945176,    999.83952};
    // Horner's scheme: at 0 °C each product vanishes and the last coefficient, 999.83952, is the
    // result.
    double numerator = 0;
    for (const double coefficient : kFromHighestPower)
        numerator = numerator * celsius + coefficient;
    return numerator / (1 + 16.879850e-3 * celsius);
}

double NT::GetVelocity(double flow, double density, double diameter) {
    constexpr double kSecondsPerHour = 3600;
    return flow / kSecondsPerHour / density / (std::numbers::pi * diameter * diameter / 4);
}

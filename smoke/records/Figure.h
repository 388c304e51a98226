#pragma once

#include <algorithm>
#include <cmath>

#include "platform/base/CString.h"
#include "platform/geometry/Tolerance.h"

// A computed number that remembers why it cannot be trusted. Arithmetic passes the first flaw on, so a flawed input
// marks every figure that depends on it. The value is always what the plain formula gives.
struct Figure {
    enum class Flaw { None, BadInput, NoSolution, NotInTable };

    double value = 0;
    Flaw flaw = Flaw::None;
    const char* input = nullptr;  // with BadInput: which, and what is wrong with it

    Figure(double number = 0) : value(number) {
        if (!std::isfinite(number))
            *this = Flawed(number, Flaw::BadInput, "计算结果不是有限的数，请检查各项参数");
    }
    static Figure Flawed(double number, Flaw flaw, const char* input = nullptr) {
        Figure figure;
        figure.value = number;
        figure.flaw = flaw;
        figure.input = input;
        return figure;
    }

    bool IsSound() const { return flaw == Flaw::None; }
    // Another number that depends on this one.
    Figure Giving(const Figure& result) const { return IsSound() ? result : Flawed(result.value, flaw, input); }
    Figure Requiring(bool condition, const char* complaint) const {
        return condition ? *this : Flawed(value, Flaw::BadInput, complaint);
    }
};

inline Figure operator+(const Figure& a, const Figure& b) {
    return a.Giving(b.Giving(a.value + b.value));
}

inline Figure operator-(const Figure& a, const Figure& b) {
    return a.Giving(b.Giving(a.value - b.value));
}

inline Figure operator*(const Figure& a, const Figure& b) {
    return a.Giving(b.Giving(a.value * b.value));
}

inline Figure operator/(const Figure& a, const Figure& b) {
    return a.Giving(b.Giving(a.value / b.value));
}

inline Figure Power(const Figure& base, const Figure& exponent) {
    return base.Giving(exponent.Giving(std::pow(base.value, exponent.value)));
}

inline Figure Larger(const Figure& a, const Figure& b) {
    return a.Giving(b.Giving(a.value < b.value ? b.value : a.value));
}

// a > b by more than the tolerance.
inline bool Exceeds(double a, double b) {
    return a - b > g_fZero;
}

inline Figure PositiveInput(double value, const char* complaint) {
    return Figure(value).Requiring(Exceeds(value, 0), complaint);
}

inline Figure NonNegativeInput(double value, const char* complaint) {
    return Figure(value).Requiring(value >= 0, complaint);
}

// Adds the figure's bad input to the list, once.
inline void NoteBadInput(CStringArray& inputs, const Figure& figure) {
    if (figure.input && std::find(inputs.begin(), inputs.end(), CString(figure.input)) == inputs.end())
        inputs.push_back(figure.input);
}

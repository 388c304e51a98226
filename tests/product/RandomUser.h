#pragma once

#include <random>

#include "platform/base/CString.h"
#include "platform/geometry/Point.h"

class KyUiDialog;

// Answers whatever is asked with something plausible, or with something awkward. The same seed gives the same lines.
class RandomUser {
public:
    explicit RandomUser(unsigned seed) : m_random(seed) {}

    CString NextLine();

private:
    int Below(size_t count) { return static_cast<int>(m_random() % count); }
    bool Chance(int percent) { return Below(100) < percent; }
    CString OneOf(const CStringArray& texts) { return texts[Below(texts.size())]; }

    CString Value();
    AcGePoint3d Point();
    CString ControlLine(const KyUiDialog& dialog);
    CString PromptLine(const CString& prompt);

    std::mt19937 m_random;
    AcGePoint3d m_last;
};

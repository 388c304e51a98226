/*
 * Turns the stored order number into a sequence of label parts and decides which of them are
 * shown.
 */
#include "tools/label/size/PipeLabelSettings.h"

namespace {

using enum LabelPart;

constexpr const char* kPartNames[] = {"代号", "管径", "标高"};
// The index of a row is the value of m_nOrder, and OrderNames lists the rows in this sequence, so
// moving one changes the meaning of stored numbers.
constexpr std::array<LabelPart, 3> kOrders[] = {
    {Code, Diameter, Elevation}, {Code, Elevation, Diameter}, {Diameter, Code, Elevation},
    {Diameter, Elevation, Code}, {Elevation, Code, Diameter}, {Elevation, Diameter, Code},
};

}  // namespace

CStringArray PipeLabelSettings::OrderNames() {
    CStringArray names;
    for (const auto& order : kOrders) {
        CStringArray parts;
        for (const LabelPart part : order)
            parts.push_back(kPartNames[static_cast<int>(part)]);
        names.push_back(Join(parts, "+"));
    }
    return names;
}

const std::array<LabelPart, 3>& PipeLabelSettings::Order() const {
    return kOrders[m_nOrder];
}

// The diameter is shown whatever the options say.
bool PipeLabelSettings::Shows(LabelPart part, const CString& code) const {
    return part == Diameter || (part == Code ? m_bAddCode && !code.IsEmpty() : m_bAddElevation);
}

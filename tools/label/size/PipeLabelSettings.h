#pragma once

#include <array>

#include "platform/base/CString.h"

enum class LabelPart { Code, Diameter, Elevation };

// What a size label says and how it stands. Distances are used as drawing units, without the output scale.
struct PipeLabelSettings {
    double m_dTextLineGap = 0.625;
    bool m_bBelowLine = false;
    bool m_bAutoRead = true;  // else the prefix and the diameter given here
    CString m_strPrefix = "DN";
    CString m_strDiameter = "25";
    int m_nOrder = 0;
    bool m_bAddCode = false;
    bool m_bAddElevation = false;
    CString m_strElevationPrefix = "h";
    int m_nElevationPrecision = 3;
    bool m_bFixedDistance = false;
    double m_dFixedDistance = 0;
    bool m_bSlash = false;
    double m_dLeaderGap = 100;
    double m_dMinLength = 700;

    static CStringArray OrderNames();
    const std::array<LabelPart, 3>& Order() const;
    bool Shows(LabelPart part, const CString& code) const;

    bool operator==(const PipeLabelSettings&) const = default;
};

/*
 * Gives the label tests one fixture, with matchers for centred texts and for pipe labels and a
 * builder for custom pipes. Tests draw, run a command and then read the results through Texts and
 * Labels, whose elements they compare by index.
 */
#pragma once

#include "platform/catalog/SystemLayers.h"
#include "platform/hvac/Hvac.h"
#include "tests/tools/shell/PlainPlan.h"

// A centred text.
inline testing::Matcher<const AcDbText*> Says(const CString& text, const AcGePoint3d& centre, double degrees = 0) {
    // The text is compared whole, so a trailing blank counts. A centred text is placed by its
    // alignmentPoint, not by its position.
    return AllOf(testing::Property(&AcDbText::textString, text),
                 testing::Property(&AcDbText::alignmentPoint, IsAt(centre)),
                 testing::Property(&AcDbText::rotation, DoubleNear(ToRadians(degrees), g_angleZero)));
}

inline testing::Matcher<const KyDbHvacPipeLabel*> Reads(const CString& text, const AcGePoint3d& attach,
                                                        const AcGePoint3d& location) {
    return AllOf(testing::Property(&KyDbHvacPipeLabel::GetText, text),
                 testing::Property(&KyDbHvacPipeLabel::GetPtAttach, IsAt(attach)),
                 testing::Property(&KyDbHvacPipeLabel::GetLocation, IsAt(location)));
}

class LabelPlan : public PlainPlan {
protected:
    static constexpr char kLabelLayer[] = "分户-平面图供水干管标注";
    static constexpr char kCustomLabelLayer[] = "暖-分户-平面图-供水-管线标注";

    static AcDbObjectId CustomPipe(const AcGePoint3d& start, const AcGePoint3d& end, double diameter = 32,
                                   const CString& name = "供水") {
        auto pipe = std::make_unique<KyDbHvacPipe>(start, end);
        pipe->SetSystemId(SystemId::HouseholdHeating);
        pipe->SetSystemName(name);
        pipe->SetMaterial("镀锌钢管");
        pipe->SetDiameter(diameter);
        // The layer is derived from the system, so this call gets the same name and system id as
        // the pipe itself. The drawing then takes the pipe over, and later changes go through the
        // returned id.
        HVAC::SetHvacEntLayer(*pipe, name, true, SystemId::HouseholdHeating);
        return AddToCurrentSpace(std::move(pipe));
    }

    static std::vector<const AcDbText*> Texts() { return All<AcDbText>(); }
    static std::vector<const KyDbHvacPipeLabel*> Labels() { return All<KyDbHvacPipeLabel>(); }
};

/*
 * Composes, draws and adds the size label of one plain pipe. The constructor reads code, diameter
 * and elevation once, so Compose and Draw can be repeated during a drag without reading them
 * again. Create is a separate step, because the layer and the link to the pipe matter only for a
 * label that is kept.
 */
#include "tools/label/size/CNTPipeLabel.h"

#include "companions/pipekeeper/CNTPipe.h"
#include "kernel/nt/NT.h"
#include "platform/catalog/Materials.h"
#include "tools/label/common/LabelLayers.h"

namespace {

// A text along a pipe that runs in a direction between these two is turned over.
constexpr double kFirstTurnedAngle = ToRadians(120) + 0.001;
// Not itself in the range: a pipe at 300 degrees keeps its text unturned, as does one at exactly
// 120.
constexpr double kFirstUprightAngle = ToRadians(300);

// Needs both the nominal diameter and the material name. A material that the catalogue does not
// know still gives the bare number.
std::optional<CString> GetDiameterText(const CNTPipe& pipe) {
    double diameter = 0;
    CString name;
    if (!pipe.GetDN(diameter) || !pipe.GetMaterial(name))
        return std::nullopt;
    const CNTPipeMaterial* material = CNTPipeMaterialManager::GetInstance().GetPipeMaterial(name);
    return material ? material->GetLabelText(NT::ftoa(diameter)) : NT::ftoa(diameter);
}

}  // namespace

CNTPipeLabel::CNTPipeLabel(CNTLabelPipe pipe) : m_pipe(std::move(pipe)), m_code(GetPipeCode(m_pipe.Id())) {
    const CNTMainPipe record(m_pipe.Id());
    m_diameter = GetDiameterText(record);
    if (double elevation = 0; record.GetElevation(elevation))
        m_elevation = NT::ftoa(elevation) + "m";
}

std::vector<CNTPipeLabel> CNTPipeLabel::ForPipes(const AcDbObjectIdArray& ids) {
    std::vector<CNTPipeLabel> labels;
    for (const AcDbObjectId id : ids) {
        // Pipes that cannot be opened are skipped, so positions in the result need not match those
        // in ids.
        if (auto pipe = CNTLabelPipe::Open(id))
            labels.emplace_back(std::move(*pipe));
    }
    return labels;
}

CString CNTPipeLabel::Compose(const PipeLabelSettings& settings) const {
    // The typed size also steps in when automatic reading is on but the pipe gave no diameter.
    const CString diameter =
        settings.m_bAutoRead && m_diameter ? *m_diameter : settings.m_strPrefix + settings.m_strDiameter;
    CString text;
    for (const LabelPart part : settings.Order()) {
        if (!settings.Shows(part, m_code))
            continue;
        text += part == LabelPart::Code ? m_code : part == LabelPart::Elevation ? m_elevation : diameter;
        // With the order code, diameter, elevation and the last one hidden, "J" and "DN20" give "J
        // DN20 ".
        if (part != settings.Order().back())
            text += u' ';
    }
    return text;
}

std::unique_ptr<AcDbText> CNTPipeLabel::Draw(const AcGePoint3d& point, const PipeLabelSettings& settings,
                                             const LabelFont& font) const {
    const PipeSegment segment = m_pipe.GetSegment(point);
    const bool turned = segment.Angle() >= kFirstTurnedAngle && segment.Angle() < kFirstUprightAngle;
    // perpVector points left of the pipe, which is above an unturned one and below a turned one.
    // Comparing the two flags therefore picks the side as the reader sees it.
    const AcGeVector3d side = segment.Along().perpVector() * (turned == settings.m_bBelowLine ? 1 : -1);
    // Half the text height is added so that the gap lies between the pipe and the text's edge, not
    // its centre. A pipe at 180 degrees gets its text at 0.
    return font.CentredAt(segment.Foot(point) + side * (font.Height() / 2 + settings.m_dTextLineGap), Compose(settings),
                          turned ? GetStdAngle(segment.Angle() - kPi) : segment.Angle());
}

bool CNTPipeLabel::Create(std::unique_ptr<AcDbEntity> part) const {
    CString layerId;
    const bool inScheme = CNTMainPipe(m_pipe.Id()).GetLayerId(layerId);
    if (inScheme) {
        // Without such a layer the part keeps the layer it has, but it is still tagged.
        if (const CString layer = LayerByKey(layerId + kLabelLayerSuffix); !layer.IsEmpty())
            part->setLayer(layer);
        NT::SetXdata(part.get(), plain::kLabelledPipe, HandleToText(m_pipe.Id().handle()));
    }
    AddToCurrentSpace(std::move(part));
    return inScheme;
}

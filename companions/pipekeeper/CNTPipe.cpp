/*
 * Reads and writes the data of plain pipes and risers, and translates between drawing layers and
 * the ids of the layer scheme. Getters report through their result whether there was something to
 * read.
 */
#include "companions/pipekeeper/CNTPipe.h"

#include "kernel/nt/CNTManagerLayer.h"
#include "kernel/nt/NT.h"
#include "kernel/nt/PlanSettings.h"
#include "platform/hvac/core/HvacGeometry.h"

namespace {

constexpr double kPipeWidth = 0.3;  // paper mm

}  // namespace

// False for an entity that is no curve, such as a riser's block; the length is then left as it
// was.
bool CNTPipe::GetLength(double& length) const {
    const auto* curve = Entity() ? Peek<AcDbCurve>(m_id) : nullptr;
    if (curve)
        length = curve->getLength() * NT::GetDrawingScale() / kMmPerMetre;
    return curve != nullptr;
}

bool CNTPipe::GetLayerId(CString& id) const {
    return Entity() && NT::GetKNtLayer(Entity()->layer(), id);
}

bool CNTPipe::SetLayerId(const CString& idOrName) {
    CString id;
    // A known layer name is turned into its id; other text is taken to be an id already.
    if (!NT::GetKNtLayer(idOrName, id))
        id = idOrName;
    const auto entity = OpenForWrite<AcDbEntity>(Entity() ? m_id : AcDbObjectId());
    return entity && entity->setLayer(NT::GetUserLayer(id)) == Acad::eOk;
}

bool CNTPipe::GetOrZero(const CString& key, double& number) const {
    // A missing number still counts as success; only a missing entity gives false.
    if (Entity() && !GetNumber(key, number))
        number = 0;
    return Entity() != nullptr;
}

bool CNTRiserPipe::GetCodeText(CString& text) const {
    return GetText(plain::kRiserNumber, text) || GetText(plain::kOldRiserNumber, text);
}

bool CNTRiserPipe::GetCode(int& number) const {
    CString text;
    if (!GetCodeText(text))
        return false;
    number = RoundToInt(NT::GetCStringRightNumber(text));
    return true;
}

// The prefix depends on the layer, so set the layer first.
bool CNTRiserPipe::SetCode(int number) {
    return SetText(plain::kRiserNumber, CodePrefix() + NT::itoa(number));
}

CString CNTRiserPipe::CodePrefix() const {
    SRHSPlanSettings settings;
    CRHSSystemSettings::GetInstance()->GetPlanSettingsData(settings, false);
    CString layerId;
    GetLayerId(layerId);
    // A layer without "供", or none, gets the return prefix.
    return layerId.Contains("供") ? settings.supplyPrefix : settings.returnPrefix;
}

double NT::GetElevation(AcDbObjectId pipe) {
    double elevation = 0;
    CNTMainPipe(pipe).GetElevation(elevation);
    return elevation;
}

bool NT::GetKNtLayer(const CString& layer, CString& id) {
    return CNTManagerLayer::GetInstance()->GetKntLayer(layer, id);
}

bool NT::SetPolyLineWidth(AcDbObjectId pipe) {
    const auto polyline = OpenForWrite<AcDbPolyline>(pipe);
    if (polyline)
        polyline->setConstantWidth(kPipeWidth * GetOutDwgScale());
    return static_cast<bool>(polyline);
}

// "DN25" has its first digit at index 2, which leaves "25". Without a digit the result is empty.
CString NT::GetDNFromPreDN(const CString& sizeName) {
    const int firstDigit = sizeName.FindOneOf("0123456789");
    return firstDigit < 0 ? CString() : sizeName.Mid(firstDigit);
}

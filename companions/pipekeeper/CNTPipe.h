#pragma once

#include "companions/pipekeeper/PlainRecord.h"

// What plain pipes and risers share, on whatever layer they lie.
class CNTPipe : public PlainRecord {
public:
    using PlainRecord::PlainRecord;

    // A curve counts as a pipe exactly when it has a diameter.
    bool GetDN(double& diameter) const { return GetNumber(plain::kDiameter, diameter); }
    bool SetDN(double diameter) { return SetNumber(plain::kDiameter, diameter); }
    bool GetMaterial(CString& material) const { return GetText(plain::kMaterial, material); }
    bool SetMaterial(const CString& material) { return SetText(plain::kMaterial, material); }
    // Of a curve, in metres.
    bool GetLength(double& length) const;

    // The id of its layer in the layer scheme. The setter also takes that layer's name, and makes the layer.
    bool GetLayerId(CString& id) const;
    bool SetLayerId(const CString& idOrName);

    // These four read as 0 when they are absent.
    bool GetFlowRate(double& flow) const { return GetOrZero(plain::kFlowRate, flow); }
    bool GetFlowVelocity(double& velocity) const { return GetOrZero(plain::kFlowVelocity, velocity); }
    bool GetBMZ(double& pascalsPerMetre) const { return GetOrZero(plain::kSpecificFriction, pascalsPerMetre); }
    bool GetYcZl(double& pascals) const { return GetOrZero(plain::kFrictionLoss, pascals); }
    bool SetFlowRate(double flow) { return SetNumber(plain::kFlowRate, flow); }
    bool SetFlowVelocity(double velocity) { return SetNumber(plain::kFlowVelocity, velocity); }
    bool SetBMZ(double pascalsPerMetre) { return SetNumber(plain::kSpecificFriction, pascalsPerMetre); }
    bool SetYcZl(double pascals) { return SetNumber(plain::kFrictionLoss, pascals); }

private:
    bool GetOrZero(const CString& key, double& number) const;
};

// A level pipe. Elevations are in metres.
class CNTMainPipe : public CNTPipe {
public:
    using CNTPipe::CNTPipe;

    bool GetElevation(double& elevation) const { return GetNumber(plain::kElevation, elevation); }
    bool SetElevation(double elevation) { return SetNumber(plain::kElevation, elevation); }
};

// A riser, or the mark of a change of level.
class CNTRiserPipe : public CNTPipe {
public:
    using CNTPipe::CNTPipe;

    bool GetStartElevation(double& elevation) const { return GetNumber(plain::kStartElevation, elevation); }
    bool SetStartElevation(double elevation) { return SetNumber(plain::kStartElevation, elevation); }
    bool GetEndElevation(double& elevation) const { return GetNumber(plain::kEndElevation, elevation); }
    bool SetEndElevation(double elevation) { return SetNumber(plain::kEndElevation, elevation); }

    // "G3", and its 3.
    bool GetCodeText(CString& text) const;
    bool GetCode(int& number) const;
    bool SetCode(int number);
    // The heating plan's prefix for a supply or a return riser, as the layer says.
    CString CodePrefix() const;
};

namespace NT {

// In metres; 0 when the pipe has none.
double GetElevation(AcDbObjectId pipe);
// The id that a layer of the drawing has in the layer scheme.
bool GetKNtLayer(const CString& layer, CString& id);
// Gives a pipe that is a polyline the width with which pipes are drawn.
bool SetPolyLineWidth(AcDbObjectId pipe);
// "25" of "DN25".
CString GetDNFromPreDN(const CString& sizeName);

}  // namespace NT

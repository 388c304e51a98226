#pragma once

#include "platform/hvac/fittings/KyDbFittingBase.h"

// Added to the subtype of a round duct fitting.
inline constexpr int kRoundSubtype = 100;
// Added to the subtype of a transition whose port B has the other shape.
inline constexpr int kShapeChange = 1;

// How a transition gets its length.
enum class TransitionLength { BySizes, ByAngle, Fixed };

struct SHvacDuctElbowData {
    CString name;
    int elbowType = 0;
    double radiusRatio = 1;
    int segmentCount = 1;
};

struct SHvacDuctTransData {
    CString name;
    int midLineType = 0;
    TransitionLength lengthMode = TransitionLength::BySizes;
    double eccentricity = 0;  // 0: both sides taper
    double length = 0;
    double angle = 30;  // degrees
};

struct SHvacDuctOffsetData {
    CString name;
    int offsetType = 0;
    double width = 0;
    double height = 0;
    int calculationMode = 0;
    double length = 0;
    double offset = 0;
    double radiusRatio = 1;
    double angle = 60;  // degrees
};

class KyDbHvacDuctFitting : public KyDbFittingBase {
    DB_CLASS(KyDbHvacDuctFitting)

    using ETeeType = int;
    using ECrossType = int;
    static constexpr char kDxfName[] = "ORVO_DUCTFITTING";

    struct SAttachFlangeData {
        AcDbObjectId flangeId;
        int branchIndex = -1;

        void VisitFields(FieldTable& fields);
    };

    KyDbHvacDuctFitting() : KyDbFittingBase(SystemId::Air) {}

    bool IsRound() const { return GetSubtype() >= kRoundSubtype; }

    // These flanges are erased with the fitting, as are those that stand at its ports.
    const std::vector<SAttachFlangeData>& GetAttachFlangeData() const { return m_flanges; }
    void SetAttachFlangeData(const std::vector<SAttachFlangeData>& flanges) { Set(m_flanges, flanges); }

    void SetDrawBaseLine(bool draw) { Set(m_drawBaseLine, draw); }
    void SetSegmentationNum(int count) { Set(m_segmentCount, count); }
    double GetElbowLength() const { return GetTeeLengthA(); }

    void SetMidLineType(int type) { Set(m_midLineType, type); }
    // A length that is not positive leaves it to the sizes.
    void SetTransCalType(TransitionLength mode, double length);

    // The centre line of an offset from port A to port B, and how far the two ducts lie apart sideways.
    KyGePolyline2d GetBaseLine() const;
    double GetHoriOffsetLength() const;

    bool CarriesAir() const override { return true; }
    void Explode2d(EntityList& parts) const override;
    void VisitFields(FieldTable& fields) override;

protected:
    void CompleteBranches(KyHvacBranchDefList& branches) const override;
    double GetCollarLength(const KyHvacBranchDef& branch) const override;
    bool ShowsAxis() const override { return m_drawBaseLine; }
    void OnCloned() override { m_flanges.clear(); }

private:
    void DrawOffset(EntityList& parts) const;

    std::vector<SAttachFlangeData> m_flanges;
    bool m_drawBaseLine = true;
    int m_segmentCount = 1;
    int m_midLineType = 0;
    double m_transitionLength = 0;
};

#pragma once

#include "platform/hvac/fittings/KyDbFittingBase.h"

// A pipe fitting.
class KyDbHvacFitting : public KyDbFittingBase {
    DB_CLASS(KyDbHvacFitting)

    static constexpr char kDxfName[] = "ORVO_PIPEFITTING";

    // A refrigerant branch joint. Port A points along the main; port C lies beside the main and points back.
    struct BranchJoint {
        double length = 0;        // from the location along A
        double branchLength = 0;  // from the location back to ports B and C
        double breakOffset = 0;
        int style = 0;
        bool filled = false;
        int flipType = 0;  // 1: port C lies to the right of A, else to the left
        bool flipped = false;

        void VisitFields(FieldTable& fields);
    };

    KyDbHvacFitting() : KyDbFittingBase(SystemId::Water) {}

    // A bridge spans its diameter and rises by its height.
    double GetBridgeDiameter() const { return m_bridgeDiameter; }
    void SetBridgeDiameter(double diameter) { Set(m_bridgeDiameter, diameter); }
    double GetBridgeHeight() const { return m_bridgeHeight; }
    void SetBridgeHeight(double height) { Set(m_bridgeHeight, height); }

    const BranchJoint& GetBranchJoint() const { return m_joint; }
    void SetVRVBifurcatedPipeLength(double length) { Set(m_joint.length, length); }
    void SetVRVBifurcatedPipeBranchLength(double length) { Set(m_joint.branchLength, length); }
    void SetVRVBifurcatedPipeBreakOffset(double offset) { Set(m_joint.breakOffset, offset); }
    void SetVRVBifurcatedPipeStyle(int style) { Set(m_joint.style, style); }
    void SetVRFBifurcatedPipeISFillUp(bool filled) { Set(m_joint.filled, filled); }
    void SetVRFBifurcatedPipeFlipType(int type) { Set(m_joint.flipType, type); }
    void SetVRFBifurcatedPipeFlipTime(bool flipped) { Set(m_joint.flipped, flipped); }

    void Explode2d(EntityList& parts) const override;
    void VisitFields(FieldTable& fields) override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;

protected:
    void CompleteBranches(KyHvacBranchDefList& branches) const override;
    double GetCollarLength(const KyHvacBranchDef& branch) const override { return branch.GetWidth() / 2; }

private:
    void DrawBridge(EntityList& parts) const;

    double m_bridgeDiameter = 100;
    double m_bridgeHeight = 0;
    BranchJoint m_joint;
};

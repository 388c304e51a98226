#pragma once

#include "platform/hvac/core/KyDbPipeEquipmentBase.h"
#include "platform/hvac/core/KyHvacBranchDef.h"

enum class FittingType { Elbow, Transition, Offset, Tee, Cross, Cap, Bridge, MultiWay, BranchJoint };

// The index of a branch.
enum FittingPort { kPortA, kPortB, kPortC, kPortD };

// What the reactor gives the elbows that it makes: the radius of the centre line, in widths.
struct KyDbHvacDefaultFitData {
    double rectElbowRadius = 1;
    double roundElbowRadius = 1;
};

extern KyDbHvacDefaultFitData g_HvacFitAndDisplayData;

// SetWidthA, GetVectorB and their like.
#define FITTING_PORT(X)                               \
    void SetWidth##X(double width) {                  \
        SetWidth(kPort##X, width);                    \
    }                                                 \
    void SetHeight##X(double height) {                \
        SetHeight(kPort##X, height);                  \
    }                                                 \
    void SetVector##X(const AcGeVector3d& vector) {   \
        SetVector(kPort##X, vector);                  \
    }                                                 \
    void SetNormal##X(const AcGeVector3d& normal) {   \
        SetNormalPort(kPort##X, normal);              \
    }                                                 \
    void SetLocation##X(const AcGePoint3d& point) {   \
        SetLocationPort(kPort##X, point);             \
    }                                                 \
    void SetBackLength##X(double length) {            \
        SetBackLength(kPort##X, length);              \
    }                                                 \
    double GetWidth##X() const {                      \
        return GetWidth(kPort##X);                    \
    }                                                 \
    AcGeVector3d GetVector##X() const {               \
        return GetVector(kPort##X);                   \
    }                                                 \
    AcGePoint3d GetLocation##X() const {              \
        return GetLocationPort(kPort##X);             \
    }                                                 \
    double GetTeeLength##X() const {                  \
        return GetBranch(kPort##X).GetBackLength();   \
    }                                                 \
    AcGePoint3d GetCrossEndPoint##X() const {         \
        return GetBranch(kPort##X).GetBackEndPoint(); \
    }

// What pipe and duct fittings share. Set the type first: it decides how many ports there are.
class KyDbFittingBase : public KyDbPipeNodeBase {
    DB_BASE_CLASS(KyDbFittingBase)

    FittingType GetFittingType() const { return m_type; }
    void SetFittingType(FittingType type);
    // The variant of the type: one field under five names.
    int GetSubtype() const { return m_subtype; }
    void SetSubtype(int subtype) { Set(m_subtype, subtype); }
    int GetElbowType() const { return m_subtype; }
    void SetElbowType(int subtype) { SetSubtype(subtype); }
    void SetTransitionType(int subtype) { SetSubtype(subtype); }
    void SetOffsetType(int subtype) { SetSubtype(subtype); }
    int GetTeeType() const { return m_subtype; }
    void SetTeeType(int subtype) { SetSubtype(subtype); }
    int GetCrossType() const { return m_subtype; }
    void SetCrossType(int subtype) { SetSubtype(subtype); }
    double GetRadiusOfCur() const { return m_radius; }  // of the centre line of bends, in widths
    void SetRadiusOfCur(double ratio) { Set(m_radius, ratio); }

    const AcGePoint3d& GetMainLocation() const { return GetLocation(); }
    void SetMainLocation(const AcGePoint3d& location) { SetLocation(location); }

    // With locations and back lengths worked out.
    KyHvacBranchDefList GetBranchList() const;
    void SetBranchList(const KyHvacBranchDefList& branches) { Set(m_branches, branches); }
    // The connected member at each branch, in the order of the branches; a null id where there is none.
    std::vector<AcDbObjectId> GetBranchMembers() const;

    // For a port that the fitting lacks, getters give defaults and setters do nothing. Vectors point outward.
    KyHvacBranchDef GetBranch(int port) const;
    double GetWidth(int port) const { return GetBranch(port).GetWidth(); }
    double GetHeight(int port) const { return GetBranch(port).GetHeight(); }
    AcGeVector3d GetVector(int port) const { return GetBranch(port).GetBranchVector(); }
    AcGeVector3d GetNormalPort(int port) const { return GetBranch(port).GetNormalVector(); }
    AcGePoint3d GetLocationPort(int port) const;  // of a bridge: where it cuts its pipe
    void SetWidth(int port, double width);
    void SetHeight(int port, double height);
    void SetVector(int port, const AcGeVector3d& vector);
    void SetNormalPort(int port, const AcGeVector3d& normal);
    void SetLocationPort(int port, const AcGePoint3d& location);
    void SetBackLength(int port, double length);
    FITTING_PORT(A)
    FITTING_PORT(B)
    FITTING_PORT(C)
    FITTING_PORT(D)

    bool ConnectsTo(const KyDbPipeEntity& other) const override;
    std::vector<CurvePath> GetBranchCurves() const override;
    void Explode2d(EntityList& parts) const override;
    void VisitFields(FieldTable& fields) override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;

protected:
    explicit KyDbFittingBase(SystemId id);

    std::optional<int> GetFilterKind() const override { return static_cast<int>(m_type); }
    // Gives the branches what follows from the fitting's own values; they are at its location to begin with.
    virtual void CompleteBranches(KyHvacBranchDefList& branches) const = 0;
    // The straight piece at each port.
    virtual double GetCollarLength(const KyHvacBranchDef& branch) const = 0;
    virtual bool ShowsAxis() const { return true; }

private:
    template <class Value, class Argument>
    void SetPort(int port, void (KyHvacBranchDef::*setter)(Argument), const Value& value);
    bool HasPort(int port) const { return port >= 0 && port < std::ssize(m_branches); }
    double GetDefaultBackLength(const KyHvacBranchDef& branch) const;

    FittingType m_type = FittingType::Elbow;
    int m_subtype = 0;
    double m_radius = 1;
    KyHvacBranchDefList m_branches;
};

#undef FITTING_PORT

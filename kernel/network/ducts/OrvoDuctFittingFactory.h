#pragma once

#include "platform/base/Export.h"
#include "platform/drawing/Open.h"
#include "platform/hvac/fittings/KyDbHvacDuctFitting.h"
#include "platform/hvac/members/KyDbHvacDuct.h"

// Makes the fittings at which ducts meet. Where they meet in space, it leads them to the junction and adopts the
// fitting that the reactor puts there. Where they do not, it builds a "special" one and leads them to its ports.
//
// On success the fitting is in the drawing and open for write. A failure keeps what it has done to the ducts.
// The main duct is one of the ducts, and port A points to the side on which it was picked.
class TALMIRO_EXPORT OrvoDuctFittingFactory {
public:
    using Fitting = Opened<KyDbHvacDuctFitting>;
    using Ducts = AcDbObjectIdArray;
    using ETeeType = KyDbHvacDuctFitting::ETeeType;

    virtual ~OrvoDuctFittingFactory() = default;

    // Of the crosses that are built from branches.
    void SetRadiusOfCur(double ratio) { m_dRadiusOfCur = ratio; }

    bool CreateElbow(AcDbObjectId first, AcDbObjectId second, Fitting& elbow);
    bool CreateTransition(AcDbObjectId first, AcDbObjectId second, Fitting& transition);

    bool CreateTee(const Ducts& ducts, AcDbObjectId main, const AcGePoint3d& pick, Fitting& tee, ETeeType type,
                   double radius);
    bool CreateTeeFromTwoDuct(const Ducts& ducts, AcDbObjectId main, const AcGePoint3d& pick, Fitting& tee,
                              ETeeType type, double radius);
    bool CreateTeeFromThreeDuct(const Ducts& ducts, AcDbObjectId main, const AcGePoint3d& pick, Fitting& tee,
                                ETeeType type, double radius);
    bool CreateSpecialTeeFromTwoDuct(const Ducts& ducts, AcDbObjectId main, const AcGePoint3d& pick, Fitting& tee,
                                     ETeeType type, double radius);
    bool CreateSpecialTeeFromThreeDuct(const Ducts& ducts, AcDbObjectId main, Fitting& tee, ETeeType type,
                                       double radius);
    // Adopts the tee of a junction.
    bool GetCreateTee(const AcGePoint3d& junction, const AcGePoint3d& pick, Fitting& tee, ETeeType type, double radius);

    // The type also holds for the crosses that the other operations make afterwards.
    bool CreateCross(const Ducts& ducts, AcDbObjectId main, const AcGePoint3d& pick, Fitting& cross,
                     KyDbHvacDuctFitting::ECrossType type);
    bool CreateCrossFromTwoDuct(const Ducts& ducts, AcDbObjectId main, const AcGePoint3d& pick, Fitting& cross);
    bool CreateCrossFromThreeDuct(const Ducts& ducts, AcDbObjectId main, const AcGePoint3d& pick, Fitting& cross);
    bool CreateCrossFromFourDuct(const Ducts& ducts, AcDbObjectId main, const AcGePoint3d& pick, Fitting& cross);
    bool CreateSpecialCrossFromTwoDuct(const Ducts& ducts, AcDbObjectId main, const AcGePoint3d& pick, Fitting& cross);
    bool CreateSpecialCrossFromThreeDuct(const Ducts& ducts, AcDbObjectId main, const AcGePoint3d& pick,
                                         Fitting& cross);
    bool CreateSpecialCrossFromFourDuct(const Ducts& ducts, AcDbObjectId main, const AcGePoint3d& pick, Fitting& cross);
    bool GetCreateCross(const AcGePoint3d& junction, const AcGePoint3d& pick, Fitting& cross);
    // These three are false unless there are four branches. The first replaces a fitting at the junction; the second
    // also takes their back lengths; the third is for side branches that meet the main's line at two points.
    bool CreateCross(const AcGePoint3d& junction, const KyHvacBranchDefList& branches, Fitting& cross);
    bool CreateSpecialCross(const KyHvacBranchDefList& branches, Fitting& cross);
    bool CreateNoInterCross(KyHvacBranchDefList& branches, Fitting& cross);
    // Turns the vectors of the ports, and only those, until A is the one nearest to the given vector.
    static void ChangeDuctCrossMainVector(KyDbHvacDuctFitting& cross, const AcGeVector3d& main);
    // Leads a duct to its port. With `onCurve` that port must lie on the duct already.
    static void ChangeDuctEndPointToCrossEndPoint(AcDbObjectId duct, const KyDbHvacDuctFitting& cross, bool onCurve,
                                                  bool cut);
    // Breaks the duct at the point, and leads both pieces to their ports.
    static void ChangeDuctEndPointToCrossEndPoint(AcDbObjectId duct, const KyDbHvacDuctFitting& cross,
                                                  const AcGePoint3d& point);

    // Leads ducts to a junction. One that runs through it is broken with `split`; else with `cut` it keeps its longer
    // part, or the shorter one when another duct already leaves in that direction.
    static void ChangeDuctEndPointToLocation(AcDbObjectId duct, const AcGePoint3d& junction, bool split, bool cut);
    static void ChangeDuctEndPointToLocation(Ducts ducts, const AcGePoint3d& junction, bool split, bool cut);
    static void ChangeDuctEndPointToLocation(AcDbObjectId duct, const AcGePoint3d& junction,
                                             std::vector<AcGeVector3d>& taken, bool split, bool cut);
    // Erases the fittings at a junction, after drawing the ducts that end there back to their ports.
    static void DeletePreFitting(const AcGePoint3d& junction);
    static void BackFittingOfDuctEndPoint(const KyDbHvacDuctFitting& fitting);
    // Asks for ends B and C of a tee whose end A was picked, and cuts off or erases what else runs into the junction.
    static void RemoveDupDuct(const Ducts& ducts, AcDbObjectId ductA, const AcGePoint3d& pickA,
                              const AcGePoint3d& junction);

    // Nearest to the point at the duct's own height.
    static AcGePoint3d GetClosestPoint(const AcGePoint3d& point, AcDbObjectId duct);
    static bool IsParallelDuct(AcDbObjectId first, AcDbObjectId second);
    // The points of the two unbounded axes that lie over each other, seen along the first duct's normal.
    static Acad::ErrorStatus GetDuctInter(AcDbObjectId first, AcDbObjectId second, AcGePoint3d& onFirst,
                                          AcGePoint3d& onSecond);
    // The point of the extended duct that lies behind the given one, seen along the normal.
    static bool GetTeePortStartPoint(const KyDbHvacDuct& duct, const AcGePoint3d& point, const AcGeVector3d& normal,
                                     AcGePoint3d& onDuct);
    // From coordinates in the plane through `onPlane`, whose origin lies behind `origin`.
    static AcGePoint3d Get3DPointFromShadow(const AcGePoint3d& inPlane, const AcGePoint3d& onPlane,
                                            const AcGePoint3d& origin, const AcGeVector3d& normal);

protected:
    // Three or four branches, counter-clockwise in plan from the first.
    static void SortBranchData(KyHvacBranchDefList& branches);
    // Whether the axes of all branches pass through one point; with `flat`, in plan. The point is set, and with
    // `adjust` the branches are turned away from it, as soon as the first meets another.
    static bool CalIntersection(std::optional<AcGePoint3d>& point, KyHvacBranchDefList& branches, bool flat,
                                bool adjust);

private:
    KyDbHvacDuctFitting::ECrossType m_nCrossType = 0;
    double m_dRadiusOfCur = 1;
};

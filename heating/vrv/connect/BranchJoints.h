#pragma once

#include "heating/vrv/connect/JointSizes.h"
#include "platform/hvac/members/KyDbHvacPipe.h"

// Where a branch meets its main by way of a joint.
struct JointSite {
    AcGePoint3d crossing;   // of the lines of the branch and the main
    AcGeVector3d upstream;  // along the main
    AcGePoint3d entry;      // beside the crossing: the branch ends here, and the joint's stub starts
};

// The branch joints that one run of the connection command places.
class BranchJoints {
public:
    BranchJoints();

    const JointSizes& Sizes() const { return m_sizes; }
    // For a branch that comes from `from`. The joint points towards `source`.
    JointSite SiteFor(const KyDbHvacPipe& main, const AcGePoint3d& crossing, const AcGePoint3d& from,
                      const AcGePoint3d& source) const;
    // Adds the joint and its stub, a copy of the model, which it returns. A main that ends before them is lengthened.
    AcDbObjectId PlaceBranchJoint(KyDbHvacPipe& main, const JointSite& site, const KyDbHvacPipe& model);

    // The last branch of a line needs no joint. These two take it out, after the reactor has split the line at its
    // joints. A group's stub starts at its last branch; a main is cut off there.
    void TidyPairStub(const CurveSegment& stub);
    void MergeConnectedRefrigerantPipes(const CurveSegment& main);

private:
    struct Joint {
        AcDbObjectId id;
        AcDbObjectId stub;
        JointSite site;
    };

    AcGePoint3d LocationOf(const JointSite& site) const { return site.crossing + site.upstream * m_sizes.ToLocation(); }
    // In the order of placing.
    std::vector<Joint> JointsOn(const CurveSegment& line) const;
    // The piece that runs from the point into the joint, from behind.
    static AcDbObjectId TailFrom(const Joint& joint, const AcGePoint3d& end);
    // Leads its branch straight to the main. False, and no change, when its stub has more than that branch.
    static bool Remove(const Joint& joint);

    JointSizes m_sizes;
    std::unordered_map<AcDbObjectId, Joint> m_joints;
};

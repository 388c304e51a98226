#pragma once

#include <numbers>

// In drawing units. Seen from a branch, the straight run comes first, then the joint's legs, then its body.
struct JointSizes {
    double length;
    double branchLength;
    double straightLength;

    // How far beside the main a branch enters its joint.
    double Offset() const { return length / (2 * std::numbers::sqrt3); }
    // Along the main: from a branch to its joint's location, and to the joint's tip.
    double ToLocation() const { return straightLength + branchLength; }
    double ToTip() const { return ToLocation() + length; }
    // A branch meets a stub at least this far from the main, or its joint has no room.
    double RoomOnStub() const { return Offset() + ToTip(); }
    // Between two branches that would otherwise leave the main at one point.
    double Margin() const { return ToLocation() + kClearance; }

    static constexpr double kClearance = 300;
};

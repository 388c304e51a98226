#pragma once

#include "platform/base/Export.h"
#include "platform/drawing/Open.h"
#include "platform/hvac/equipment/KyDbHvacPipeEquipment.h"
#include "platform/hvac/members/KyDbHvacPipe.h"

// The names and the parts of which radiator groups are made.

inline constexpr char kSupplyName[] = "供水";
inline constexpr char kReturnName[] = "回水";
inline constexpr char kBranchName[] = "支管";
inline constexpr char kBranchMaterial[] = "镀锌钢管";
inline constexpr char kFirstLinkPort[] = "连接水管1";  // between two radiators
inline constexpr char kSecondLinkPort[] = "连接水管2";

// Named fields. A household riser is a branch pipe by name, so the first tells its side. The second marks the pipe
// from a main to a group.
inline constexpr char kRiserTypeField[] = "RISERTYPE";
inline constexpr char kBranchPipeField[] = "BRANCHPIPE";

// Of a bottom connection: from the radiator's end to a port and on to the next, and the pipe below the first port.
inline constexpr double kUnderPortSpace = 100;
inline constexpr double kUnderPipeDrop = 50;

enum class FlowSide { Supply, Return };

inline constexpr FlowSide kFlowSides[] = {FlowSide::Supply, FlowSide::Return};

constexpr const char* NameOf(FlowSide side) {
    return side == FlowSide::Supply ? kSupplyName : kReturnName;
}

template <class T>
struct PerSide {
    T supply{};
    T back{};

    T& operator[](FlowSide side) { return side == FlowSide::Supply ? supply : back; }
    const T& operator[](FlowSide side) const { return side == FlowSide::Supply ? supply : back; }
};

// Open for read; closed for anything but a radiator.
TALMIRO_EXPORT Opened<KyDbHvacPipeEquipment> OpenRadiator(AcDbObjectId id);

// A port named as its side is in that side's system, any other among the branch pipes.
TALMIRO_EXPORT KyHvacEquipPortDef RadiatorPort(const CString& name, const AcGePoint3d& start,
                                               const AcGeVector3d& direction, double length = 0);

// With its system name and its layer.
TALMIRO_EXPORT KyDbHvacPipe BranchPipe(const AcGePoint3d& start, const AcGePoint3d& end, SystemId system);

// Appends a copy of the pipe between two other points, unless they coincide.
TALMIRO_EXPORT AcDbObjectId AddPieceOf(const KyDbHvacPipe& pipe, const AcGePoint3d& start, const AcGePoint3d& end);

/*
 * Gathers the keys under which design values are kept as text on plain entities, so that readers
 * and writers share one spelling. The strings are stored in drawings: a changed key no longer
 * finds the values saved under the old one.
 */
#pragma once

// The names of the one-string XData on plain entities; see docs/formats/plain-entities.md.
namespace plain {

// The buckle bend mark copies this and the material from the lower of its two pipes.
inline constexpr char kDiameter[] = "管径";
inline constexpr char kMaterial[] = "管材";
inline constexpr char kElevation[] = "相对标高";
inline constexpr char kFlowRate[] = "流量";
inline constexpr char kFlowVelocity[] = "流速";
inline constexpr char kSpecificFriction[] = "比摩阻";
inline constexpr char kFrictionLoss[] = "沿程阻力";
inline constexpr char kLabelledPipe[] = "管线句柄";

inline constexpr char kStartElevation[] = "起始标高";
inline constexpr char kEndElevation[] = "终点标高";
inline constexpr char kRiserNumber[] = "编号";
inline constexpr char kOldRiserNumber[] = "LGBH";
inline constexpr char kLabelledRiser[] = "立管句柄";

inline constexpr char kRadiatorType[] = "散热器类型";
// Rooms.cpp reads the heating load and the room temperature of a room under the same two texts,
// from constants of its own; keep them equal.
inline constexpr char kHeatingLoad[] = "热负荷";
inline constexpr char kRoomTemperature[] = "室内温度";
inline constexpr char kPieces[] = "片数";
inline constexpr char kUnit[] = "单位";
// Stands on the label, not on the radiator, and holds the radiator's handle as text. LabelRad
// finds the earlier labels by it.
inline constexpr char kLabelledRadiator[] = "散热器句柄";

inline constexpr char kFactory[] = "厂家";
inline constexpr char kModel[] = "型号";
inline constexpr char kLength[] = "长";
inline constexpr char kWidth[] = "宽";
inline constexpr char kHeight[] = "高";
inline constexpr char kTotalCoolingLoad[] = "全热冷负荷";
inline constexpr char kSensibleCoolingLoad[] = "显热冷负荷";
inline constexpr char kWaterPressureDrop[] = "水压降";

inline constexpr char kValveName[] = "阀门名称";
inline constexpr char kValveDiameter[] = "阀门管径";
inline constexpr char kDiameterPrefix[] = "管径前缀";
inline constexpr char kSymbolScale[] = "比例";
inline constexpr char kObliqueAngle[] = "轴测角度";
inline constexpr char kObliqueScale[] = "轴测X轴比例";

inline constexpr char kPortPairs[] = "PORTPAIR";

inline constexpr char kRiserLink[] = "立管连接";
inline constexpr char kLinkMaterial[] = "立管管材";
inline constexpr char kLinkSize[] = "立管管径";
inline constexpr char kElbowCount[] = "弯头数";
inline constexpr char kInletValve[] = "进口阀门";
inline constexpr char kOutletValve[] = "出口阀门";
inline constexpr char kBypass[] = "跨越管";
inline constexpr char kBranchLength[] = "支管长度";
// This and the outlet are read as points, where the radiator's branches meet the riser.
inline constexpr char kInlet[] = "进水口";
inline constexpr char kOutlet[] = "出水口";

}  // namespace plain

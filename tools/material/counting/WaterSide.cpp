/*
 * Turns the pipes, fittings, valves and equipment of water, refrigerant and heating systems into
 * items of a Tally. The two entry points at the end open the ids one by one, filter them by system
 * type and pass the entity to StatPipePart, which picks a counter by class. SizeNames is shared by
 * pipes and by the fittings that are sized by their pipes, so that both are listed with the same
 * names. The Tally merges equal items, so the order of the ids decides the order of the lines.
 */
#include "tools/material/counting/WaterSide.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/catalog/PipeFlanges.h"
#include "platform/drawing/Open.h"
#include "platform/hvac/Hvac.h"
#include "tools/material/counting/PipeSizes.h"

namespace {

// Values of GetElbowType and GetSubtype. Other values are listed as a segmented elbow (分段) and an
// ordinary branch (普通).
constexpr int kArcElbow = 0;
constexpr int kWeldedBranch = 1;

// Serves both as the filter of StatHeatingSystem and as the choice of the remark's prefix in
// StatPipe.
bool IsHeating(SystemId type) {
    return type == SystemId::FloorHeating || type == SystemId::HouseholdHeating || type == SystemId::BuildingHeating;
}

// In mm. In a diagram a sloped pipe counts with its length in plan.
double CountedLength(const KyDbHvacPipe& pipe) {
    // A course of (3000, 0, 4000) is 5000 long and 3000 in plan, so the factor is 0.6 and an
    // actual length of 5000 counts as 3000. A vertical pipe of a diagram counts as 0. The division
    // is reached only when z is not zero, so the course has a length there.
    const AcGeVector3d course = pipe.GetEndPoint() - pipe.GetStartPoint();
    const bool flatten = HVAC::IsHvacSysDiagramID(pipe.GetSystemId()) && !NT::IsEqual(course.z, 0);
    return pipe.GetActualLength() * (flatten ? course.inPlan().length() / course.length() : 1);
}

// One name, or two for a refrigerant pair whose lines are counted apart.
CStringArray SizeNames(const KyDbHvacPipe& pipe, const SMaterialListOptions& options) {
    // The name must be exactly 冷媒 here, while IsRefrigerant also accepts names that merely contain
    // it. A pipe with such a longer name keeps the single size of its material and diameter.
    const bool isPair = pipe.GetSystemType() == SystemId::Refrigerant && pipe.GetSystemName() == "冷媒";
    const bool hasSizes = pipe.GetVrvWtPipeDiameter() || pipe.GetVrvAirPipeDiameter();
    if (!isPair || !hasSizes || options.pipes.countType != CountType::Length)
        return {GetSizeName(pipe.GetMaterial(), pipe.GetDiameter())};
    // One known diameter is enough to get here, and the missing one is then written as 0.
    // Diameters 10 and 16 give "φ10" and "φ16" when pairs are split, or else the one name
    // "φ10/16".
    const CString liquid = NT::ftoa(pipe.GetVrvWtPipeDiameter().value_or(0));
    const CString gas = NT::ftoa(pipe.GetVrvAirPipeDiameter().value_or(0));
    if (options.splitRefrigerantPairs)
        return {"φ" + liquid, "φ" + gas};
    return {"φ" + liquid + "/" + gas};
}

void StatPipe(const KyDbHvacPipe& pipe, const SMaterialListOptions& options, Tally& tally) {
    // Skips a pipe without counted length altogether, so a vertical pipe of a diagram gives
    // neither a line nor insulation.
    if (NT::IsEqual(CountedLength(pipe), 0))
        return;
    const double length = CountedLength(pipe) / kMmPerMetre;
    // Each line of a split pair gets the full length: 5 m of the pair is passed on as 5 m of "φ10"
    // and 5 m of "φ16".
    for (const CString& size : SizeNames(pipe, options)) {
        SMaterialList item = PipeItem(pipe.GetMaterial(), size, pipe.GetDiameter(), length, options);
        // AddMaterial compares remarks by default, so pipes of one size in two systems stay on
        // separate lines.
        if (options.pipes.bySystemName)
            item.remark = (IsHeating(pipe.GetSystemType()) ? "采暖-" : "空调水-") + pipe.GetSystemName();
        tally.AddMaterial(std::move(item));
    }
    // Stands outside the loop so that a split pair is insulated once. The area is that of the
    // bore, without the thickness: a diameter of 100 over 10 m gives about 3.14 m². The thickness
    // is part of the specification, which keeps different thicknesses apart.
    if (options.pipes.insulation && pipe.IsHaveInsulationLayer())
        tally.AddMaterial(Pieces("水管保温层", NT::ftoa(pipe.GetInsulationThickness()) + "厚",
                                 Bore{true, pipe.GetDiameter()}.Surface(length), "m2"));
}

void StatCoilPipe(const KyDbHvacCoilPipe& coil, const SMaterialListOptions& options, Tally& tally) {
    // Counted by length, a coil is named like a pipe of its material. For the other types of count
    // the name is the plain diameter, such as "DN20".
    const CString size = options.pipes.countType == CountType::Length
                             ? GetSizeName(coil.GetMaterial(), coil.GetDiameter())
                             : "DN" + NT::ftoa(coil.GetDiameter());
    SMaterialList item =
        PipeItem(coil.GetMaterial(), size, coil.GetDiameter(), coil.GetLength() / kMmPerMetre, options);
    // Only the unit is filled in here; the quantity stays as PipeItem left it.
    if (item.unit.IsEmpty())
        item.unit = "米";
    tally.AddMaterial(std::move(item));
}

// Empty for an angle in which no elbows are made. A diagram shows a right angle as 45°.
CString ElbowAngleName(const KyDbHvacFitting& elbow) {
    // The bend is what the angle between the two port vectors lacks to 180°: vectors 135° apart
    // make a 45° elbow, and opposite vectors make no bend at all.
    const double bend = kPi - elbow.GetVector(kPortA).angleTo(elbow.GetVector(kPortB));
    for (const double degrees : {22.5, 30.0, 45.0, 60.0, 90.0}) {
        if (NT::IsEqual(bend, ToRadians(degrees), g_angleZero))
            return NT::ftoa(degrees == 45 && HVAC::IsHvacSysDiagramID(elbow.GetSystemId()) ? 90 : degrees) + "°";
    }
    return {};
}

// Used for fittings, whose system name may say more than 冷媒.
bool IsRefrigerant(const KyDbPipeEntity& part) {
    return part.GetSystemType() == SystemId::Refrigerant && part.GetSystemName().Contains("冷媒");
}

// A refrigerant fitting is bought in the sizes of its pipes as they are listed: a pair in its two lines, never by the
// width that it is drawn with. So is a fitting of copper tube, whose sizes rounded to the millimetre are not made.
// Other fittings go by their widths.
bool SizedByPipes(const KyDbHvacFitting& fitting) {
    // Must come before the refrigerant test. FittingItem lists a branch joint by its own name, so
    // it needs no pipe sizes, and two lines of sizes would count it twice.
    if (fitting.GetFittingType() == FittingType::BranchJoint)
        return false;
    if (IsRefrigerant(fitting) || IsMadeInFractionalSizes(fitting.GetMaterial()))
        return true;
    // The fitting's own material may not tell, so one connected pipe of such a material is enough.
    // Members that do not open as a pipe are passed over.
    return std::ranges::any_of(fitting.GetBranchMembers(), [](AcDbObjectId member) {
        const auto pipe = OpenForRead<KyDbHvacPipe>(member);
        return pipe && IsMadeInFractionalSizes(pipe->GetMaterial());
    });
}

// The size of each branch, once for each item that the fitting gives: twice for a refrigerant fitting whose pair is
// counted line by line.
std::vector<CStringArray> BranchSizes(const KyDbHvacFitting& fitting, const SMaterialListOptions& options) {
    // Each inner array holds one size per branch in branch order, which lets FittingItem look
    // sizes up by port.
    const KyHvacBranchDefList branches = fitting.GetBranchList();
    CStringArray widths;
    for (const KyHvacBranchDef& branch : branches)
        widths.push_back(NT::ftoa(branch.GetWidth(), 0));
    if (!SizedByPipes(fitting))
        return {widths};

    // SizeNames names the lines of a pair only in a count by length. The copy forces that, so a
    // fitting keeps its pair sizes even while the pipes are counted by weight or volume.
    SMaterialListOptions byLength = options;
    byLength.pipes.countType = CountType::Length;
    // members[i] is taken for the pipe on branches[i]. The two lists must therefore run in the
    // same order, with at least as many members as branches.
    const std::vector<AcDbObjectId> members = fitting.GetBranchMembers();
    std::vector<CStringArray> lines(1);
    for (size_t i = 0; i < branches.size(); ++i) {
        const auto pipe = OpenForRead<KyDbHvacPipe>(members[i]);
        // A branch without a readable pipe is named by the fitting's material and the branch's own
        // width.
        const CStringArray names = pipe ? SizeNames(*pipe, byLength)
                                        : CStringArray{GetSizeName(fitting.GetMaterial(), branches[i].GetWidth())};
        // The first branch with two names doubles the lines, and both start with the sizes found
        // so far. With "φ12" on the first branch and "φ10", "φ16" on the second, {φ12} becomes
        // {φ12, φ10} and {φ12, φ16}.
        if (names.size() > lines.size()) {
            const CStringArray sizesSoFar = lines.front();
            lines.resize(names.size(), sizesSoFar);
        }
        // A branch with a single name repeats it in both lines, so that the lines stay equally
        // long.
        for (size_t line = 0; line < lines.size(); ++line)
            lines[line].push_back(names[std::min(line, names.size() - 1)]);
    }
    return lines;
}

// A fitting that joins two sizes names them both. One line of a refrigerant pair reduces only where its own size does,
// whatever the widths of the pairs.
SMaterialList FittingItem(const KyDbHvacFitting& fitting, const CStringArray& sizes) {
    // A fitting without branches still arrives with one empty array of sizes, hence the check
    // before front().
    const CString all = Join(sizes, "-"), first = sizes.empty() ? CString() : sizes.front();
    // Widths of 100.2 and 100.4 both read "100", so for fittings named by width the widths
    // themselves are compared too. For those sized by pipes the names alone decide: a pair may
    // change its width while its liquid line stays "φ10", and that line does not reduce.
    const auto reduces = [&] {
        const bool sizesDiffer = sizes.size() > 1 && sizes[kPortA] != sizes[kPortB];
        return SizedByPipes(fitting) ? sizesDiffer
                                     : sizesDiffer || !NT::IsEqual(fitting.GetWidth(kPortA), fitting.GetWidth(kPortB));
    };
    const char* make = fitting.GetSubtype() == kWeldedBranch ? "焊接" : "普通";

    switch (fitting.GetFittingType()) {
        case FittingType::Elbow: {
            const CString angle = ElbowAngleName(fitting), form = fitting.GetElbowType() == kArcElbow ? "圆弧" : "分段";
            SMaterialList item =
                reduces() ? Pieces(angle + "异径弯头", form + all) : Pieces(angle + "弯头", form + first);
            // The name is then a bare 弯头 or 异径弯头, and the remark tells the reader why no angle is
            // given.
            if (angle.IsEmpty())
                item.remark = "非常规角度弯头";
            return item;
        }
        // A transition between equal sizes is listed as a coupling, with its size given once.
        case FittingType::Transition: return reduces() ? Pieces("变径", all) : Pieces("管箍", first);
        case FittingType::Offset: return Pieces("乙字弯", all);
        case FittingType::Tee: return Pieces("三通", make + all);
        case FittingType::Cross: return Pieces("四通", make + all);
        case FittingType::Cap: return Pieces("管帽", first);
        case FittingType::Bridge: return Pieces("过桥弯", all + "-" + NT::ftoa(fitting.GetBridgeHeight(), 0));
        case FittingType::MultiWay: return Pieces("多通", all);
        case FittingType::BranchJoint: return Pieces("分歧管", fitting.GetName(), 1, "组");
    }
    // A type that the switch does not list is still counted, with its sizes but without a name.
    return Pieces("", all);
}

void StatPipeFitting(const KyDbHvacFitting& fitting, const SMaterialListOptions& options, Tally& tally) {
    for (const CStringArray& sizes : BranchSizes(fitting, options))
        tally.AddMaterial(FittingItem(fitting, sizes));
    // Flanges are counted for flanged fittings that are drawn with two lines.
    if (fitting.IsDrawToSingleLine() || fitting.GetConnectType() != ConnectType::Flanged)
        return;
    // One pair of flanges per branch, outside the loop over the sizes, so a split refrigerant pair
    // does not double them. A width of 100 with an extrusion of 50 on each side gives "φ200".
    for (const KyHvacBranchDef& branch : fitting.GetBranchList()) {
        const double width = branch.GetWidth();
        const CString size = "φ" + NT::ftoa(width + 2 * g_HvacPipeGBData.GetFlangeExtrude(width)) +
                             " 厚:" + NT::ftoa(g_HvacPipeGBData.GetFlangeThickness(width));
        tally.AddMaterial({.name = "法兰", .specification = size, .unit = "对", .quantity = 1, .remark = "水管法兰"});
    }
}

void StatValve(const KyDbHvacValve& valve, Tally& tally) {
    // A valve takes the size of the first pipe that it connects to. Without a readable pipe it is
    // still counted, with an empty specification.
    const AcDbObjectIdArray pipes = valve.GetConnectEnt(KyDbHvacPipe::desc());
    const auto pipe = OpenForRead<KyDbHvacPipe>(pipes.empty() ? AcDbObjectId() : pipes.front());
    tally.AddMaterial(Pieces(valve.GetValveName(), pipe ? GetSizeName(pipe->GetMaterial(), pipe->GetDiameter()) : ""));
}

// Both kinds of radiator share one name. Types not listed give an empty name, and
// StatPipeEquipment counts them all the same.
CString EquipmentName(EquipType type) {
    switch (type) {
        case EquipType::Manifold: return "分集水器";
        case EquipType::FanCoil: return "风机盘管";
        case EquipType::IndoorUnit: return "室内机";
        case EquipType::OutdoorUnit: return "室外机";
        case EquipType::HeatExchanger: return "全热交换机";
        case EquipType::Radiator:
        case EquipType::DiagramRadiator: return "散热器";
        case EquipType::RiserJoint: return "立管接头";
        case EquipType::AirConditioner: return "空调器";
        case EquipType::WaterPump: return "水泵";
    }
    return {};
}

void StatPipeEquipment(const KyDbHvacPipeEquipment& equipment, Tally& tally) {
    SMaterialList item = Pieces(EquipmentName(equipment.GetEquipType()), equipment.GetModel());
    if (equipment.GetEquipType() == EquipType::Radiator) {
        item.unit = "组";
        // The text holds parts separated by & with two fields separated by $. From "a$x&b$y" the
        // remark becomes "y", as each later part replaces the one before. Parts without exactly
        // two fields are skipped.
        for (const CString& part : equipment.GetRadValue().Split("&")) {
            if (const CStringArray nameAndText = part.Split("$"); nameAndText.size() == 2)
                item.remark = nameAndText[1];
        }
    }
    tally.AddMaterial(std::move(item));
}

// An entity of none of these classes adds nothing.
void StatPipePart(const KyDbPipeSysEntity* entity, const SMaterialListOptions& options, Tally& tally) {
    if (const auto* pipe = KyDbHvacPipe::cast(entity))
        StatPipe(*pipe, options, tally);
    else if (const auto* fitting = KyDbHvacFitting::cast(entity))
        StatPipeFitting(*fitting, options, tally);
    else if (const auto* valve = KyDbHvacValve::cast(entity))
        StatValve(*valve, tally);
    else if (const auto* equipment = KyDbHvacPipeEquipment::cast(entity))
        StatPipeEquipment(*equipment, tally);
}

}  // namespace

void StatWaterSystem(const AcDbObjectIdArray& ids, const SMaterialListOptions& options, Tally& tally) {
    for (const AcDbObjectId id : ids) {
        const auto entity = OpenForRead<KyDbPipeEntity>(id);
        if (!entity)
            continue;
        const SystemId type = entity->GetSystemType();
        // Entities of SystemId::Water give no item, whatever the options say; they only raise the
        // number of uncountable ones.
        if ((type == SystemId::AirConditioningWater && options.water) ||
            (type == SystemId::Refrigerant && options.multiSplit))
            StatPipePart(entity.get(), options, tally);
        else if (type == SystemId::Water)
            ++tally.uncountable;
    }
}

// Does not read options.heating: a call counts the heating parts even if that option is off.
void StatHeatingSystem(const AcDbObjectIdArray& ids, const SMaterialListOptions& options, Tally& tally) {
    for (const AcDbObjectId id : ids) {
        const auto entity = OpenForRead<KyDbPipeSysEntity>(id);
        if (!entity || !IsHeating(entity->GetSystemType()))
            continue;
        // Only casings of the type Sleeve become sleeves here, named like "D100_L300" for a
        // diameter of 100 and a length of 300. Other casings go on to StatPipePart.
        const auto* casing = KyDbHvacTelescopeCase::cast(entity.get());
        if (const auto* coil = KyDbHvacCoilPipe::cast(entity.get()))
            StatCoilPipe(*coil, options, tally);
        else if (casing && casing->GetTelescopeType() == TelescopeType::Sleeve)
            tally.AddMaterial(
                Pieces("伸缩套管", "D" + NT::ftoa(casing->GetDiameter()) + "_L" + NT::ftoa(casing->GetLength())));
        else
            StatPipePart(entity.get(), options, tally);
    }
}

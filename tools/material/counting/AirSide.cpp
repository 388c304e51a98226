/*
 * Counts the parts of the air system and their insulation into a tally. StatDuctSystem opens the
 * entities one by one, and AirCounter offers each to its handlers, where a cast to the handler's
 * class decides who takes it. A handler describes the part as a material line, sets its remark and
 * passes it to the tally. Lengths are read in millimetres and turned into metres before surfaces
 * are worked out, and insulation is derived from those surfaces.
 */
#include "tools/material/counting/AirSide.h"

#include "platform/base/Numbers.h"
#include "platform/catalog/Materials.h"
#include "platform/drawing/Open.h"
#include "platform/hvac/Hvac.h"
#include "platform/hvac/air/AirDevices.h"
#include "platform/hvac/air/KyDbHvacDuctValve.h"

namespace {

// "0.75mm", when the catalogue has a sheet for a duct of this size.
std::optional<CString> SheetThickness(const CString& material, double size) {
    const CNTDuctMaterial* found = CNTDuctMaterialManager::GetInstance().GetDuctMaterial(material);
    // Empty both for a material that the catalogue lacks and for a size that the material has no
    // sheet for.
    const std::optional<double> thickness = found ? found->GetThickness(size) : std::nullopt;
    return thickness ? std::optional(NT::ftoa(*thickness) + "mm") : std::nullopt;
}

// A round bore has its diameter in the width, so its height is not looked at.
double LongerSide(const Bore& bore) {
    return bore.isRound ? bore.width : std::max(bore.width, bore.height);
}

// An oval duct is counted as a round one.
Bore BoreOf(const KyDbHvacDuct& duct) {
    return {duct.GetSectionShape() != SectionShape::Rectangular, duct.GetWidth(), duct.GetHeight()};
}

bool IsRound(const KyDbHvacDuctFitting& fitting) {
    // Relies on the order of FittingType: a type after Cross is measured as rectangular even if
    // the fitting calls itself round.
    return fitting.IsRound() && fitting.GetFittingType() <= FittingType::Cross;
}

// In m²: every branch from the fitting's location to its port.
double SurfaceOf(const KyDbHvacDuctFitting& fitting) {
    double surface = 0;
    for (const KyHvacBranchDef& branch : fitting.GetBranchList()) {
        const double length = fitting.GetLocation().distanceTo(branch.GetBackEndPoint()) / kMmPerMetre;
        surface += Bore{IsRound(fitting), branch.GetWidth(), branch.GetHeight()}.Surface(length);
    }
    return surface;
}

// The sizes of its ports, or one of them when they are all alike.
CString PortsText(const KyDbHvacDuctFitting& fitting) {
    // Types after Cross get no sizes, which leaves the material alone as their specification.
    if (fitting.GetFittingType() > FittingType::Cross)
        return {};
    CStringArray ports;
    for (const KyHvacBranchDef& branch : fitting.GetBranchList()) {
        Bore bore{IsRound(fitting), branch.GetWidth(), branch.GetHeight()};
        // A branch whose normal is not parallel to the fitting's has its width and height
        // exchanged, so 500 by 300 is written as 300 by 500. This is done only for rectangular
        // branches of the types before Tee.
        const bool onEdge = !branch.GetNormalVector().isParallelTo(fitting.GetNormal(), HVAC::GetGeTol());
        if (onEdge && !bore.isRound && fitting.GetFittingType() < FittingType::Tee)
            std::swap(bore.width, bore.height);
        ports.push_back(bore.Text());
    }
    // The check for an empty list comes first because front() needs an element. Three equal ports
    // give their size once; if one differs, all three are written, with a backslash between them.
    const bool alike = !ports.empty() && std::ranges::count(ports, ports.front()) == std::ssize(ports);
    return alike ? ports.front() : Join(ports, "\\");
}

CString SheetText(const KyDbHvacDuctFitting& fitting) {
    double size = 0;
    // The largest side of all branches chooses the sheet: with branches of 500 by 300 and 320 by
    // 200, the thickness is looked up for 500.
    for (const KyHvacBranchDef& branch : fitting.GetBranchList())
        size = std::max(size,
                        LongerSide({branch.GetShape() == SectionShape::Round, branch.GetWidth(), branch.GetHeight()}));
    const auto thickness = SheetThickness(fitting.GetMaterial(), size);
    return thickness ? " " + *thickness : "";
}

// An unlisted type gives an empty name, which StatDuctFlange takes as the sign that the flange
// cannot be counted.
CString FlangeName(const KyDbHvacDuctFlange& flange) {
    switch (flange.GetFlangeType()) {
        case FlangeType::SingleLine: return "单线法兰";
        case FlangeType::DoubleLine: return flange.GetSealerType() ? "双线封口法兰" : "双线开口法兰";
        case FlangeType::TripleLine: return flange.GetSealerType() ? "三线封口法兰" : "三线开口法兰";
    }
    return {};
}

// Unlike an unlisted flange, unlisted equipment still gets a general name and is counted.
CString PlantName(PlantType type) {
    switch (type) {
        case PlantType::AxialFan: return "轴流风机";
        case PlantType::AirConditioner: return "空调器";
        case PlantType::Plenum: return "静压箱";
        case PlantType::Fan: return "风机";
        case PlantType::Pump: return "水泵";
        case PlantType::CoolingTower: return "冷却塔";
        case PlantType::Chiller: return "冷水机组";
        case PlantType::AirHandler: return "空气机组";
        default: return "普通设备";
    }
}

class AirCounter {
public:
    AirCounter(const SMaterialListOptions& options, Tally& tally) : m_options(options), m_tally(tally) {}

    // The equipment option governs two classes, general equipment and axial fans, so it appears
    // twice.
    void Count(const AcDbEntity* entity) {
        const SMaterialListOptions::AirParts& wanted = m_options.airParts;
        CountAs(entity, wanted.ducts, &AirCounter::StatDuct);
        CountAs(entity, wanted.fittings, &AirCounter::StatDuctFitting);
        CountAs(entity, wanted.flanges, &AirCounter::StatDuctFlange);
        CountAs(entity, wanted.equipment, &AirCounter::StatEquipment);
        CountAs(entity, wanted.terminals, &AirCounter::StatTerminal);
        CountAs(entity, wanted.valves, &AirCounter::StatDuctValve);
        CountAs(entity, wanted.equipment, &AirCounter::StatAxialFan);
    }

private:
    // Part is deduced from the handler's parameter, so the class that is cast to and the class
    // that is handled cannot differ.
    template <class Part>
    void CountAs(const AcDbEntity* entity, bool wanted, void (AirCounter::*count)(const Part&)) {
        if (const Part* part = Part::cast(entity); part && wanted)
            (this->*count)(*part);
    }

    // When counting by system name, that name replaces the usual remark instead of being added to
    // it.
    CString RemarkOf(const KyDbPipeSysEntity& part, const CString& usual = {}) const {
        return m_options.ducts.bySystemName ? part.GetSystemName() : usual;
    }

    void AddDevice(const KyDbPipeEquipmentBase& device, SMaterialList item, const CString& remark = {}) {
        item.remark = remark;
        // Without this option the source ids stay empty, so the entity gets no number label from
        // its line.
        if (m_options.labelEquipment)
            item.sourceIds = {device.objectId()};
        m_tally.AddMaterial(std::move(item));
    }

    // The surface is in m².
    void AddInsulation(const KyDbPipeEntity& part, double surface, const CString& unknownMaterial = "材料") {
        if (!m_options.ducts.insulation || !part.IsHaveInsulationLayer())
            return;
        const CString name = "保温材料:" + part.GetFieldsValue(kInsulationMaterialField).value_or(unknownMaterial);
        const double thickness = part.GetInsulationThickness();
        // By volume, 2 m² at 30 mm gives 0.06 m³. By surface, the quantity is the 2 m² and the
        // thickness becomes the specification. Any other stored number gives the bare surface
        // without a unit.
        if (m_options.ductInsulation == InsulationCountType::Volume)
            m_tally.AddMaterial(Pieces(name, "", surface * thickness / kMmPerMetre, "m3"));
        else if (m_options.ductInsulation == InsulationCountType::Surface)
            m_tally.AddMaterial(Pieces(name, NT::ftoa(thickness) + "mm", surface, "m2"));
        else
            m_tally.AddMaterial(Pieces(name, "", surface, ""));
    }

    void StatDuct(const KyDbHvacDuct& duct) {
        const Bore bore = BoreOf(duct);
        const CString& material = duct.GetMaterial();
        const double length = duct.GetActualLength() / kMmPerMetre;
        SMaterialList item{bore.isRound ? "圆形风管" : "风管", material + " " + bore.Text()};
        // Returning here leaves out the insulation as well as the duct.
        if (!duct.HasLength() || !Measure(item, bore, length, m_options.ducts))
            return;
        // By surface, ducts are listed by material and sheet thickness instead of shape and size.
        // If no sheet is found, the specification keeps the material and size set above.
        if (m_options.ducts.countType == CountType::Surface) {
            item.name = material.IsEmpty() ? "未知材料" : material;
            item.specification = SheetThickness(material, LongerSide(bore)).value_or(item.specification);
            item.remark = "按壁厚统计";
        }
        // Has to follow the block above, whose remark is the usual one that a system name may
        // replace.
        item.remark = RemarkOf(duct, item.remark);
        m_tally.AddMaterial(std::move(item));
        // The item has been moved from by now, so this uses only the duct and its bore. The
        // surface serves for insulation however the duct itself was measured.
        AddInsulation(duct, bore.Surface(length));
    }

    void StatDuctFitting(const KyDbHvacDuctFitting& fitting) {
        const CString name = fitting.GetName() + (fitting.GetFittingType() == FittingType::Elbow ? "弯头" : "");
        // Needed even when fittings are counted by the piece, since their insulation goes by
        // surface.
        const double surface = SurfaceOf(fitting);
        SMaterialList item = m_options.ductFittings == FittingCountType::Pieces
                                 ? Pieces(name, fitting.GetMaterial() + PortsText(fitting))
                                 : Pieces(name, fitting.GetMaterial() + SheetText(fitting), surface, "m2");
        item.remark = RemarkOf(fitting, "风管管件");
        m_tally.AddMaterial(std::move(item));
        AddInsulation(fitting, surface, "未知");
    }

    void StatDuctFlange(const KyDbHvacDuctFlange& flange) {
        const Bore bore{flange.GetSectionShape() == SectionShape::Round, flange.GetDuctWidth(), flange.GetDuctHeight()};
        SMaterialList item = Pieces(FlangeName(flange), flange.GetMaterial() + " " + bore.Text(), 1, "对");
        item.remark = "风管法兰";
        // The flange then only raises the number of uncountable entities that DoStatistics reports
        // at the end.
        if (item.name.IsEmpty())
            ++m_tally.uncountable;
        else
            m_tally.AddMaterial(std::move(item));
    }

    // It is insulated as its duct is.
    void StatDuctValve(const KyDbHvacDuctValve& valve) {
        Bore bore{valve.GetSectionShape() == SectionShape::Round, valve.GetWidth(), valve.GetHeight()};
        AddDevice(valve, Pieces(valve.GetValveName(), bore.Text()), RemarkOf(valve));
        // Only the first connected duct is used. If there is none, a null id is passed on, and the
        // valve is counted without insulation.
        const AcDbObjectIdArray ducts = valve.GetConnectEnt(KyDbHvacDuct::desc());
        if (const auto duct = OpenForRead<KyDbHvacDuct>(ducts.empty() ? AcDbObjectId() : ducts.front())) {
            // The specification above keeps the valve's own shape. For the insulation the duct's
            // shape takes over, so a valve on an oval duct is measured as round, like the duct,
            // but with its own width, height and length.
            bore.isRound = BoreOf(*duct).isRound;
            AddInsulation(*duct, bore.Surface(valve.GetLength() / kMmPerMetre));
        }
    }

    void StatEquipment(const KyDbHvacEquipment& plant) {
        const PlantType type = plant.GetEquipmentType();
        // An axial fan drawn as general equipment has its specification in another property than
        // the rest. It gets the same name as in StatAxialFan.
        AddDevice(plant, Pieces(PlantName(type), type == PlantType::AxialFan ? plant.GetFanSpec() : plant.GetSpec()));
    }

    void StatTerminal(const KyDbHvacTerminal& terminal) {
        const Bore neck{terminal.IsRound(), terminal.GetLength(), terminal.GetWidth()};
        AddDevice(terminal, Pieces(terminal.GetTerminalModel(), neck.Text()), RemarkOf(terminal));
    }

    void StatAxialFan(const KyDbHvacAxialFan& fan) {
        AddDevice(fan, Pieces(PlantName(PlantType::AxialFan), fan.GetSpec()));
    }

    // Held by reference: both must outlive the counter, which is why it exists only within
    // StatDuctSystem.
    const SMaterialListOptions& m_options;
    Tally& m_tally;
};

}  // namespace

void StatDuctSystem(const AcDbObjectIdArray& ids, const SMaterialListOptions& options, Tally& tally) {
    AirCounter counter(options, tally);
    // The opened entity is held by a temporary that lasts to the end of the statement, so the raw
    // pointer is valid throughout Count but must not be kept.
    for (const AcDbObjectId id : ids)
        counter.Count(OpenForRead<AcDbEntity>(id).get());
}

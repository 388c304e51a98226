/*
 * Builds the pipes and radiators of heating diagrams and finds the valve symbols for them. The
 * makers pass each new entity through PutInDiagram and return it without adding it to a drawing.
 * LayoutPorts reads the port positions that SetUpDiagramRadiator sets, so it comes after it.
 */
#include "heating/common/DiagramParts.h"

#include "kernel/network/Blocks.h"
#include "platform/base/Paths.h"
#include "platform/catalog/EquipLibrary.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/hvac/core/HvacGeometry.h"

void PutInDiagram(KyDbPipeSysEntity& entity, const CString& systemName, SystemId system) {
    entity.SetSystemId(HVAC::GetSysDiagramID(system));
    entity.SetSysDrawingEnt(true);
    entity.SetSystemName(systemName);
    HVAC::SetHvacEntLayer(entity, systemName, false, HVAC::GetHvacSystemType(system));
}

std::unique_ptr<KyDbHvacPipe> DiagramPipe(const AcGePoint3d& start, const AcGePoint3d& end, const CString& systemName,
                                          SystemId system) {
    auto pipe = std::make_unique<KyDbHvacPipe>(start, end);
    PutInDiagram(*pipe, systemName, system);
    return pipe;
}

std::unique_ptr<KyDbHvacPipeEquipment> DiagramRadiatorAt(const AcGePoint3d& location, const DiagramRadiator& data,
                                                         SystemId system) {
    auto radiator = std::make_unique<KyDbHvacPipeEquipment>();
    radiator->SetEquipType(EquipType::DiagramRadiator);
    radiator->SetName("散热器");
    radiator->SetLength(kDiagramRadiatorLength);
    radiator->SetHeight(kDiagramRadiatorHeight);
    radiator->SetLocation(location);
    radiator->SetDiagramRadiator(data);
    PutInDiagram(*radiator, "", system);
    return radiator;
}

void SetUpDiagramRadiator(DiagramRadiator& radiator, const STHDrawRiserRadPairSet& settings) {
    radiator.inlet.position = settings.inPosition;
    radiator.inlet.hasValve = settings.drawInletValve;
    radiator.inlet.valveBlock = settings.inValveBlockId;
    radiator.inlet.valvePath = settings.inValvePath;
    radiator.outlet.position = settings.OutletPosition();
    radiator.outlet.hasValve = settings.drawOutletValve;
    radiator.outlet.valveBlock = settings.outValveBlockId;
    radiator.outlet.valvePath = settings.outValvePath;
    radiator.hasAirVent = settings.drawAirVent;
    radiator.hasCrossover = settings.drawCrossover;
    radiator.valveScale = settings.valveScale;
    // `betweenRisers` must be set before this call; such a radiator has one body whatever the
    // settings count.
    radiator.bodyCount = radiator.betweenRisers ? 1 : settings.radCount;
}

void LayoutPorts(DiagramRadiator& radiator, double floorY) {
    using enum RadiatorPortPosition;
    // The pipe with the longer way goes round the other.
    const auto way = [](RadiatorPortPosition position) {
        // A port at the right end counts as its partner, so that both ends are compared by the
        // same order of the enum.
        return position == RightUpper || position == RightLower ? PartnerOf(position) : position;
    };
    const double elevation = radiator.elevation * kMmPerMetre;
    const auto levelOf = [&](RadiatorPortPosition position) {
        return RadiatorPortLevel(position, kDiagramRadiatorHeight, elevation);
    };
    const auto place = [&](DiagramRadiator::Connection& connection, RadiatorPortPosition other) {
        double level = levelOf(connection.position);
        // The two calls swap their arguments, so at most one of two pipes at the same level moves,
        // and with equal ways neither does. copysign moves it away from the radiator's elevation:
        // a level above 0 goes further up, one below 0 further down.
        if (level == levelOf(other) && way(connection.position) > way(other))
            level += std::copysign(DiagramRadiator::kClearance * elevation, level);
        // The level counts from the radiator's elevation: a floor at 3000, an elevation of 0.5 m
        // and a level of 300 give 3800. Only y is set; x stays with the caller.
        connection.point.y = floorY + elevation + level;
    };
    place(radiator.inlet, radiator.outlet.position);
    place(radiator.outlet, radiator.inlet.position);
}

const CStringArray& PortPositionNames() {
    static const CStringArray kNames{"左端上侧", "左端下侧", "下端左侧", "下端右侧",
                                     "右端上侧", "右端下侧", "上端左侧", "上端右侧"};
    return kNames;
}

AcDbObjectId LoadValveBlock(const CString& symbol) {
    // A symbol that leads out of the library gives a null id, which LoadValve takes as a failure.
    const std::optional<CString> path = JoinInside(GetSymbolLibraryDir(), symbol);
    return path ? HVAC::InsertBlockFromDWGPath(*path) : AcDbObjectId();
}

void LoadValve(const CString& symbol, AcDbObjectId& block, CString& path) {
    if (const AcDbObjectId loaded = LoadValveBlock(symbol)) {
        block = loaded;
        path = GetSymbolLibraryDir() + symbol;
    }
}

CString SymbolNameIn(const CString& path) {
    const CString folder = "DWGLIB\\QVNTLIB\\NTDWGLIB\\";
    // The search runs on a copy in capitals with backslashes. Both changes keep the length, so the
    // place found there also fits `path`, and the name keeps its own spelling:
    // D:/Old/dwglib/qvntlib/ntdwglib/SysLib/a.dwg gives SysLib/a.dwg.
    CString plain = path.Upper();
    plain.Replace("/", "\\");
    const int at = plain.ReverseFind(folder);
    return at < 0 ? CString() : path.Mid(at + folder.GetLength());
}

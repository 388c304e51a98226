#include "heating/floor/manifold/ManifoldPorts.h"

#include "kernel/equipment/radiator/RadiatorParts.h"
#include "platform/base/Numbers.h"
#include "platform/hvac/core/HvacGeometry.h"

namespace {

using Ports = std::vector<SFhFjSqPipeData>;

struct Templates {
    Ports outlets;
    Ports mains;

    // Zero without two outlets apart.
    AcGeVector3d RowDirection() const {
        return outlets.size() < 2 ? AcGeVector3d() : (outlets[1].startPoint - outlets[0].startPoint).inPlan().normal();
    }
};

SFhFjSqPipeData Port(const CString& systemName, const AcGeVector3d& direction) {
    SFhFjSqPipeData port;
    port.systemName = port.portName = systemName;
    port.direction = direction;
    return port;
}

CString OutletName(const CString& systemName, int index) {
    return systemName + NT::itoa(index / 2 + 1);
}

// Like the template of the delivered port file.
Templates StandardTemplates() {
    constexpr int kOutlets = 8;
    Templates templates;
    for (int index = 0; index < kOutlets; ++index) {
        SFhFjSqPipeData outlet = Port(NameOf(kFlowSides[index % 2]), AcGeVector3d::kYAxis);
        outlet.portName = OutletName(outlet.systemName, index);
        outlet.startPoint.x = -index;
        templates.outlets.push_back(outlet);
    }
    for (const FlowSide side : kFlowSides)
        templates.mains.push_back(Port(NameOf(side), -AcGeVector3d::kXAxis));
    return templates;
}

Templates SortTemplates(const ManifoldPorts& ports) {
    Templates templates;
    for (const SFhFjSqPipeData& port : ports)
        (IsMainPort(port) ? templates.mains : templates.outlets).push_back(port);
    return templates.RowDirection().isZeroLength() ? StandardTemplates() : templates;
}

// A shorter row is the middle of the templates, with their names. A longer one goes on alternating.
Ports ChooseOutlets(const Ports& templates, int count) {
    const int known = static_cast<int>(templates.size());
    if (count < known) {
        const auto first = templates.begin() + (known - count) / 2;
        return {first, first + count};
    }
    const int leading = (count - known) / 2;
    Ports outlets;
    for (int index = 0; index < count; ++index) {
        const int beyond = index % 2 == 1 ? known - 1 : index < leading ? known - 2 : 0;
        SFhFjSqPipeData& outlet = outlets.emplace_back(templates[index < known ? index : beyond]);
        outlet.portName = OutletName(outlet.systemName, index);
    }
    return outlets;
}

// A new row, and a row of as many outlets as templates, is laid anew, centred on the face. An edited row keeps what it
// can of the manifold's own outlets: fewer keep their places and lengths, and more keep the first one's place along the
// face, so that coils connected there stay connected, with the new outlets before and after them.
void PlaceOutlets(Ports& outlets, const Templates& templates, const SFhFjSqData& data, OutletRow row) {
    const int known = static_cast<int>(templates.outlets.size());
    const int count = static_cast<int>(outlets.size());
    if (row == OutletRow::Keep && count < known) {
        for (SFhFjSqPipeData& outlet : outlets)
            outlet.startPoint.z = 0;
        return;
    }
    const AcGeVector3d along = templates.RowDirection();
    const AcGePoint3d face = AcGePoint3d::kOrigin + along.crossProduct(AcGeVector3d::kZAxis) * (data.width / 2);
    const double firstPlace =
        row == OutletRow::New || count == known
            ? (0.5 - data.pairs) * data.outletSpacing
            : (templates.outlets.front().startPoint - AcGePoint3d::kOrigin).inPlan().dotProduct(along) -
                  (count - known) / 2 * data.outletSpacing;
    for (int index = 0; SFhFjSqPipeData & outlet : outlets) {
        outlet.startPoint = face + along * (firstPlace + index++ * data.outletSpacing);
        outlet.minLength = data.outletLength;
    }
}

}  // namespace

bool IsMainPort(const SFhFjSqPipeData& port) {
    return port.direction.isParallelTo(AcGeVector3d::kXAxis);
}

ManifoldPorts BuildManifoldPorts(const SFhFjSqData& data, OutletRow row) {
    const Templates templates = SortTemplates(data.modelData.ports);
    const AcGeVector3d along = templates.RowDirection();
    const AcGeVector3d front = along.crossProduct(AcGeVector3d::kZAxis);

    Ports ports = ChooseOutlets(templates.outlets, 2 * data.pairs);
    PlaceOutlets(ports, templates, data, row);
    const double diameter = ports.front().diameter;
    for (bool first = true; const SFhFjSqPipeData& pattern : templates.mains) {
        SFhFjSqPipeData main = Port(first ? kSupplyName : kReturnName, along);
        const double aside = (first ? 1 : -1) * data.mainsDistance * kMmPerMetre / 2;
        const double height = pattern.systemName.Contains(kSupplyName) ? data.supplyHeight : data.returnHeight;
        main.startPoint = AcGePoint3d(0, 0, height * kMmPerMetre) + along * (data.length / 2) + front * aside;
        main.diameter = diameter;
        main.minLength = data.outletLength;
        ports.push_back(main);
        first = false;
    }
    return {ports.begin(), ports.end()};
}

CString SystemNamePrefix(const CString& name) {
    const int end = name.FindOneOf("0123456789.");
    return end < 0 ? name : name.Left(end);
}

#include "heating/floor/manifold/ManifoldPorts.h"

#include "kernel/equipment/radiator/RadiatorParts.h"
#include "platform/base/Numbers.h"
#include "platform/hvac/core/HvacGeometry.h"

namespace {

// A port, with its place among the templates when it takes one over.
struct Laid {
    SFhFjSqPipeData port;
    std::optional<int> source;
};
using Row = std::vector<Laid>;

struct Templates {
    Row outlets;
    Row mains;

    // Zero without two outlets apart.
    AcGeVector3d RowDirection() const {
        return outlets.size() < 2 ? AcGeVector3d()
                                  : (outlets[1].port.startPoint - outlets[0].port.startPoint).inPlan().normal();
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
        templates.outlets.push_back({outlet, std::nullopt});
    }
    for (const FlowSide side : kFlowSides)
        templates.mains.push_back({Port(NameOf(side), -AcGeVector3d::kXAxis), std::nullopt});
    return templates;
}

Templates SortTemplates(const ManifoldPorts& ports) {
    Templates templates;
    for (int index = 0; const SFhFjSqPipeData& port : ports)
        (IsMainPort(port) ? templates.mains : templates.outlets).push_back({port, index++});
    return templates.RowDirection().isZeroLength() ? StandardTemplates() : templates;
}

// A new row takes the systems of the templates from the first on and goes on alternating past them; its outlets are
// named by pair in row order, whatever the templates were named.
Row NewOutlets(const Row& templates, int count) {
    const int known = static_cast<int>(templates.size());
    const int leading = (count - known) / 2;
    Row outlets;
    for (int index = 0; index < count; ++index) {
        const int beyond = index % 2 == 1 ? known - 1 : index < leading ? known - 2 : 0;
        SFhFjSqPipeData& outlet = outlets.emplace_back(templates[index < known ? index : beyond].port).port;
        outlet.portName = OutletName(outlet.systemName, index);
    }
    return outlets;
}

// An edited row keeps its outlets with their systems, lengths and sizes, so that the coils on them stay where they
// belong. Fewer drop outlets at both ends and keep their names; more add outlets before and after them, which go on
// alternating outwards and take the record's length, and the whole row is named again by pair.
Row KeptOutlets(const Row& templates, int count, const SFhFjSqData& data) {
    const int known = static_cast<int>(templates.size());
    if (count <= known) {
        const auto first = templates.begin() + (known - count) / 2;
        Row outlets(first, first + count);
        if (count == known) {
            for (int index = 0; Laid & outlet : outlets)
                outlet.port.portName = OutletName(outlet.port.systemName, index++);
        }
        return outlets;
    }
    const int leading = (count - known) / 2;
    Row outlets(count);
    std::copy(templates.begin(), templates.end(), outlets.begin() + leading);
    const auto continueFrom = [&](int index, int from) {
        outlets[index].port = outlets[from].port;
        outlets[index].port.minLength = data.outletLength;
    };
    for (int index = leading - 1; index >= 0; --index)
        continueFrom(index, index + 2);
    for (int index = leading + known; index < count; ++index)
        continueFrom(index, index - 2);
    for (int index = 0; Laid & outlet : outlets)
        outlet.port.portName = OutletName(outlet.port.systemName, index++);
    return outlets;
}

// A new row, and a row of as many outlets as templates, is laid anew, centred on the face, with the record's length.
// Fewer kept outlets stay where they were; more keep the first one's place along the face, with the new outlets before
// and after them, all at the record's spacing.
void PlaceOutlets(Row& outlets, const Templates& templates, const SFhFjSqData& data, OutletRow row) {
    const int known = static_cast<int>(templates.outlets.size());
    const int count = static_cast<int>(outlets.size());
    if (row == OutletRow::Keep && count < known) {
        for (Laid& outlet : outlets)
            outlet.port.startPoint.z = 0;
        return;
    }
    const bool anew = row == OutletRow::New || count == known;
    const AcGeVector3d along = templates.RowDirection();
    const AcGePoint3d face = AcGePoint3d::kOrigin + along.crossProduct(AcGeVector3d::kZAxis) * (data.width / 2);
    const double firstPlace =
        anew ? (0.5 - data.pairs) * data.outletSpacing
             : (templates.outlets.front().port.startPoint - AcGePoint3d::kOrigin).inPlan().dotProduct(along) -
                   (count - known) / 2 * data.outletSpacing;
    for (int index = 0; Laid & outlet : outlets) {
        outlet.port.startPoint = face + along * (firstPlace + index++ * data.outletSpacing);
        if (anew)
            outlet.port.minLength = data.outletLength;
    }
}

}  // namespace

bool IsMainPort(const SFhFjSqPipeData& port) {
    return port.direction.isParallelTo(AcGeVector3d::kXAxis);
}

LaidPorts BuildManifoldPorts(const SFhFjSqData& data, OutletRow row) {
    const Templates templates = SortTemplates(data.modelData.ports);
    const AcGeVector3d along = templates.RowDirection();
    const AcGeVector3d front = along.crossProduct(AcGeVector3d::kZAxis);

    Row ports = row == OutletRow::New ? NewOutlets(templates.outlets, 2 * data.pairs)
                                      : KeptOutlets(templates.outlets, 2 * data.pairs, data);
    PlaceOutlets(ports, templates, data, row);
    const double diameter = ports.front().port.diameter;
    for (bool first = true; const Laid& pattern : templates.mains) {
        SFhFjSqPipeData main = Port(first ? kSupplyName : kReturnName, along);
        const double aside = (first ? 1 : -1) * data.mainsDistance * kMmPerMetre / 2;
        const double height = pattern.port.systemName.Contains(kSupplyName) ? data.supplyHeight : data.returnHeight;
        main.startPoint = AcGePoint3d(0, 0, height * kMmPerMetre) + along * (data.length / 2) + front * aside;
        main.diameter = diameter;
        main.minLength = data.outletLength;
        ports.push_back({main, pattern.source});
        first = false;
    }
    LaidPorts laid;
    for (Laid& port : ports) {
        laid.ports.Append(port.port);
        laid.takenOver.push_back(row == OutletRow::Keep ? port.source : std::nullopt);
    }
    return laid;
}

CString SystemNamePrefix(const CString& name) {
    const int end = name.FindOneOf("0123456789.");
    return end < 0 ? name : name.Left(end);
}

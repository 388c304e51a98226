/*
 * Keeps port definitions in a dictionary tree that is loaded on construction, read from memory and
 * saved whole after a change. SizeFields, PipeFields and DuctFields pair stored names with
 * references to members, and the same pairs serve for loading and for saving, so a name added
 * there takes effect both ways. The layout decides which pairs take part. Pipes and ducts lie
 * below a definition as numbered groups counted from 0.
 */
#include "kernel/equipment/ports/PortFile.h"

#include "platform/base/Paths.h"

namespace {

const char* const kPipeGroup = "PIPE%d";
const char* const kDuctGroup = "DUCT%d";

// The path among the delivered data, so that a write goes to the user's copy.
CString PathOf(const CString& fileName) {
    // A file found in the install folder wins over one in the data folder.
    const CString inRoot = NT::GetInstallPath() + fileName;
    return ResolveFile(inRoot) ? inRoot : NT::GetDataPath() + fileName;
}

void AppendLeadFields(StoredFields& fields, EquipmentPort& port) {
    fields.insert(fields.end(), {{"MINLENGTH", port.minLength},
                                 {"STARTX", port.startPoint.x},
                                 {"STARTY", port.startPoint.y},
                                 {"STARTZ", port.startPoint.z},
                                 {"DIRECTIONX", port.direction.x},
                                 {"DIRECTIONY", port.direction.y},
                                 {"DIRECTIONZ", port.direction.z}});
}

// The shape is stored as text, so the caller converts it: after loading in Read, before saving in
// Write.
StoredFields DuctFields(DuctPort& port, CString& shape) {
    StoredFields fields{
        {"SYSNAME", port.systemName}, {"SHAPE", shape}, {"WIDTH", port.ductWidth}, {"HEIGHT", port.ductHeight}};
    AppendLeadFields(fields, port);
    return fields;
}

// A gap in the numbering ends the run, here and in RemoveGroups.
std::vector<const KyDtDictionary*> FindGroups(const KyDtDictionary& definition, const char* format) {
    // With PIPE0, PIPE1 and PIPE3 stored, the third lookup fails and two groups are returned.
    std::vector<const KyDtDictionary*> groups;
    while (const KyDtDictionary* group = definition.FindChild(Format(format, groups.size())))
        groups.push_back(group);
    return groups;
}

void RemoveGroups(KyDtDictionary& definition, const char* format) {
    for (int index = 0; definition.RemoveChild(Format(format, index));)
        ++index;
}

}  // namespace

// m_path and m_root must stay declared before m_status, whose initializer uses both to load the
// tree.
PortFile::PortFile(const CString& fileName, Layout layout)
    : m_path(PathOf(fileName)), m_layout(layout), m_status(m_root.Load(m_path)) {}

bool PortFile::Read(const CString& group, const CString& name, PortSet& ports) const {
    const KyDtDictionary* definition = m_root.FindPath({group, name});
    if (!definition)
        return false;
    definition->GetFields(SizeFields(ports));
    ports.pipePorts.RemoveAll();
    for (const KyDtDictionary* stored : FindGroups(*definition, kPipeGroup)) {
        PipePort port;
        // Only the MultiSplit layout loads these two; elsewhere the default of 3.175 would remain.
        port.liquidDiameter = port.gasDiameter = 0;
        stored->GetFields(PipeFields(port));
        ports.pipePorts.Append(port);
    }
    ports.ductPorts.RemoveAll();
    for (const KyDtDictionary* stored : FindGroups(*definition, kDuctGroup)) {
        DuctPort port;
        CString shape;
        stored->GetFields(DuctFields(port, shape));
        port.shape = ShapeNamed(shape);
        ports.ductPorts.Append(port);
    }
    return true;
}

bool PortFile::Write(const CString& group, const CString& name, PortSet ports) {
    if (m_status != ReadStatus::Ok)
        return false;
    KyDtDictionary& definition = m_root.FindOrAddPath({group, name});
    // Without this, going from three pipes to two would leave PIPE2 behind, to be read back as a
    // port.
    RemoveGroups(definition, kPipeGroup);
    RemoveGroups(definition, kDuctGroup);
    definition.SetFields(SizeFields(ports));
    for (int index = 0; PipePort & port : ports.pipePorts) {
        // A refrigerant port is stored with a plain diameter of 0, any other with 0 for liquid and
        // gas.
        if (m_layout == Layout::MultiSplit)
            port.ClearUnusedDiameters();
        definition.FindOrAddChild(Format(kPipeGroup, index++)).SetFields(PipeFields(port));
    }
    for (int index = 0; DuctPort & port : ports.ductPorts) {
        CString shape = ShapeName(port.shape);
        definition.FindOrAddChild(Format(kDuctGroup, index++)).SetFields(DuctFields(port, shape));
    }
    return m_root.SaveToXML(m_path);
}

StoredFields PortFile::SizeFields(PortSet& ports) const {
    // A manifold has no stored size, so Read leaves the caller's sizes as they were.
    if (m_layout == Layout::Manifold)
        return {};
    return {{"实际长", ports.portLength}, {"实际宽", ports.portWidth}, {"实际高", ports.portHeight}};
}

StoredFields PortFile::PipeFields(PipePort& port) const {
    StoredFields fields{{"SYSNAME", port.systemName}, {"DIAMETER", port.diameter}};
    AppendLeadFields(fields, port);
    if (m_layout == Layout::Manifold)
        fields.insert(fields.begin(), {"PORTNAME", port.portName});
    else
        fields.push_back({"PIPEDISTANCE", port.pipeDistance});
    if (m_layout == Layout::MultiSplit)
        fields.insert(fields.end(), {{"LMWTDIAMETER", port.liquidDiameter}, {"LMAIRDIAMETER", port.gasDiameter}});
    return fields;
}

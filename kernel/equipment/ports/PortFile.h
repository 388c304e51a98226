#pragma once

#include "kernel/equipment/ports/Ports.h"
#include "platform/base/KyDtDictionary.h"

// A file of port definitions, each under a group and a name. It prints nothing: its owner reports the status.
class TALMIRO_EXPORT PortFile {
public:
    enum class Layout {
        FanCoil,     // the size, pipe ports with their spacing, duct ports
        MultiSplit,  // the same, with liquid and gas diameters
        Manifold,    // named pipe ports only
    };

    // Reads the delivered file of that bare name, or the user's copy of it.
    PortFile(const CString& fileName, Layout layout);

    ReadStatus Status() const { return m_status; }

    // Names are compared exactly. False, with the ports left alone, when there is no such definition.
    bool Read(const CString& group, const CString& name, PortSet& ports) const;
    // Replaces the definition and saves the user's copy in one step. Refused unless the file could be read.
    bool Write(const CString& group, const CString& name, PortSet ports);

private:
    StoredFields SizeFields(PortSet& ports) const;
    StoredFields PipeFields(PipePort& port) const;

    CString m_path;
    Layout m_layout;
    KyDtDictionary m_root;
    ReadStatus m_status;
};

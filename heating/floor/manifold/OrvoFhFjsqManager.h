#pragma once

#include "heating/floor/manifold/SFhFjSqData.h"
#include "kernel/equipment/ports/PortFile.h"

inline constexpr char kManifoldClass[] = "SubCatchment\\分集水器";

// The manifolds of the equipment library, and the file of their ports.
class OrvoFhFjsqManager {
public:
    static OrvoFhFjsqManager* GetInstance();

    // Appends the models' names. False when the library lacks the class.
    bool GetAllFjsqName(CStringArray& names) const;
    // False, with the record left alone, for an unknown model.
    bool GetFjsqData(const CString& model, SFhFjSqModelData& data) const;

    // The ports stay as they are when the file has no such definition.
    void GetFjsqConnectData(const CString& group, const CString& model, ManifoldPorts& ports) const;
    // False when the file is missing, could not be read or cannot be saved.
    bool AddOrModifyFjsqConnectData(const SFhFjSqModelData& data);

private:
    OrvoFhFjsqManager();

    PortFile m_ports;
};

// Saves the record's ports under its equipment name.
void StoreManifoldPorts(const SFhFjSqData& data);

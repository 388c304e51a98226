#pragma once

#include <optional>

#include "platform/hvac/core/KyDbPipeSysEntity.h"
#include "platform/hvac/core/KyHvacEntProperty.h"

class KyDbHvacCoilPipe;

// The layers of the custom entities are named by rule, for any system name: 暖-地板-平面图-供水-管线.
// Data/HvacLayers.xml gives their looks. Whatever hands out a layer adds it to the working drawing when it is missing.

// `plan` is false for a system diagram.
namespace HVAC {

KyHvacEntProperty GetPropPipeLayer(const CString& systemName, bool plan, SystemId system);
KyHvacEntProperty GetPropBucklebendLayer(const CString& systemName, bool plan, SystemId system);  // level changes
KyHvacEntProperty GetPropDuctLayer(const CString& systemName, bool plan);
KyHvacEntProperty GetPropEndlineLayer(const CString& systemName, bool plan, SystemId system);
KyHvacEntProperty GetPropAxislineLayer(const CString& systemName, bool plan, SystemId system);
KyHvacEntProperty GetPropVRVFQGLayer(bool plan);  // refrigerant branch joints
KyHvacEntProperty GetPropGGLayer();               // trenches and pools
KyHvacEntProperty GetPropCommonLabel();
KyHvacEntProperty GetPropMaterialLayer();

// Gives an entity the layer and the looks of its class in that system.
void SetHvacEntLayer(KyDbPipeSysEntity& entity, const CString& systemName, bool plan, SystemId system = SystemId::Air);
// The layers of floor heating's supply and return pipes, for its two halves.
void SetHvacEntLayer(KyDbHvacCoilPipe& coil);

// The system's word in history paths, such as "DBCN".
CString GetSysLayerKey(SystemId system);

}  // namespace HVAC

// Each of these layers also has an internal name, such as HVAC-DBCN-PLAN-供水-NT_MODEL_PIPE. Its label layer has its
// name followed by "标注", and its internal name followed by "LABEL".
struct KyHvacDuctLayerManager {
    // Any other layer's name is returned as it is.
    static CString TransUserLayerToSys(const CString& layer);
    static bool IsSystemLayer(const CString& layer) { return TransUserLayerToSys(layer) != layer; }
    static std::optional<KyHvacEntProperty> GetLayerProp(const CString& internalName);
    // The pipe code, such as "NG"; empty when there is none.
    static CString GetLayerComment(const CString& internalName);
    static CStringArray GetAllSystemName(SystemId system);
};

// The layer of that name, added to the working drawing when it is missing. Null for a name that is not allowed.
AcDbObjectId KyDtInitLayer(const CString& name);

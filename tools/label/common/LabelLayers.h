#pragma once

#include "platform/hvac/core/KyHvacEntProperty.h"

// A pipe's labels lie on the layer that has its layer's name, or id, followed by this.
inline constexpr char kLabelLayerSuffix[] = "标注";
inline constexpr char kCommonLabelLayerId[] = "公用标注";

// The drawing's layer for an id of the layer scheme, made when it is missing. Empty for an unknown id.
CString LayerByKey(const CString& id);
// For labels of a custom pipe that lies on this layer.
KyHvacEntProperty CustomLabelLook(const CString& pipeLayer);
// For marks on a pipe of either kind; the common label layer when the pipe's has none.
CString LabelLayerOf(AcDbObjectId pipe);

// The pipe code, such as "RG", that goes with the pipe's layer; empty when there is none.
CString GetPipeCode(AcDbObjectId pipe);

// With no layer named they come onto the current one.
AcDbObjectIdArray AddOnLayer(EntityList parts, const CString& layer);

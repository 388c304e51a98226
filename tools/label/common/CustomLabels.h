#pragma once

#include "platform/hvac/Hvac.h"
#include "tools/label/common/CNTLabelPipe.h"

// What the labels of custom pipes share.

// Without text or place, with the label styles, and on the label layer of the pipe's system name.
std::unique_ptr<KyDbHvacPipeLabel> NewPipeLabel(const KyDbHvacPipe& pipe, PipeLabelType type, bool plan,
                                                SystemId system);

// Between -90 and 90 degrees; 0 for a riser.
double SlopeAngle(const PipeSegment& segment);

// Lets the label follow the pipe, if its attach point lies on it.
bool AttachLabelToPipe(KyDbHvacPipeLabel& label, const CNTLabelPipe& pipe);

void AddCustomLabels(EntityList labels);

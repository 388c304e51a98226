#pragma once

class KyDbHvacPipeLabel;

namespace HVAC {

// The drawing's current dimension style, and the text style and height of labels.
void SetLabelStyles(KyDbHvacPipeLabel& label);

}  // namespace HVAC

#pragma once

#include "kernel/equipment/radiator/RadiatorShape.h"
#include "platform/ui/Ui.h"

// Offers layout types, each with its picture.
class RadiatorTypeCombo : public ui::Combo {
public:
    RadiatorTypeCombo(KyUiDialog& dialog, int id, const std::vector<EHvacRadType>& types, bool exchanged);
};

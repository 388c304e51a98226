#pragma once

#include "tools/material/SMaterialListOptions.h"
#include "tools/material/counting/Tally.h"

// One count of the drawing.
class CMaterialListStatistics {
public:
    enum class Scope { Picked, WholeDrawing };

    explicit CMaterialListStatistics(const SMaterialListOptions& options) : m_options(options) {}

    // False when the user picked nothing.
    bool DoStatistics(Scope scope);
    const MaterialList& GetMaterialList() const { return m_tally.items; }

private:
    SMaterialListOptions m_options;
    Tally m_tally;
};

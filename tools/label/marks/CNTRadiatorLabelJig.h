#pragma once

// KNT_SRQBZ: writes the piece counts of radiators that are plain blocks. Nothing is dragged.
struct CNTRadiatorLabelJig {
    static void Go();
};

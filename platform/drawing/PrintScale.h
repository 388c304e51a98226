#pragma once

// Drawing units to a millimetre of paper: symbols, texts and line widths are sized for a plot at 1:100.
constexpr double KyDbGetPrintScale() {
    return 100;
}

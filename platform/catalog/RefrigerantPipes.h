#pragma once

#include <vector>

// The diameters of refrigerant lines, in mm, from Data/RefrigerantPipes.xml.
struct OrvoVRVPipeDiameterManager {
    enum class Line { Liquid, Gas };

    static const std::vector<double>& GetListData(Line line);
    // The nearest one that is listed; the number itself when the list is empty.
    static double GetValidDiameter(double diameter, Line line);
};

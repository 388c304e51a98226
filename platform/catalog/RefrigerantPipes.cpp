/*
 * Reads the listed diameters of liquid and gas lines and picks the nearest one for a calculated
 * diameter.
 */
#include "platform/catalog/RefrigerantPipes.h"

#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
#include "platform/catalog/CatalogFile.h"

namespace {

std::vector<double> ReadDiameters(const CString& key) {
    static const CatalogFile file(NT::GetDataPath() + "RefrigerantPipes.xml");
    CString list;
    file.GetValue(key, list);
    std::vector<double> diameters;
    // Several spaces in a row do not produce a zero entry: "6.35  9.52" gives two diameters.
    for (const CString& text : list.SplitSkippingEmpty(" "))
        diameters.push_back(LeadingDouble(text));
    return diameters;
}

}  // namespace

const std::vector<double>& OrvoVRVPipeDiameterManager::GetListData(Line line) {
    // Both lists are read on the first call and live until the program ends, so the returned
    // references stay valid.
    static const std::vector<double> liquid = ReadDiameters("液管"), gas = ReadDiameters("气管");
    return line == Line::Liquid ? liquid : gas;
}

double OrvoVRVPipeDiameterManager::GetValidDiameter(double diameter, Line line) {
    const std::vector<double>& listed = GetListData(line);
    // With 9.52 and 12.7 listed, 10 gives 9.52. On a tie the one listed first wins.
    return listed.empty() ? diameter : std::ranges::min(listed, {}, [&](double d) { return std::abs(d - diameter); });
}

/*
 * Looks up flange measurements by pipe size in a table that is read once and kept. Both getters go
 * through FlangeFor.
 */
#include "platform/catalog/PipeFlanges.h"

#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
#include "platform/catalog/CatalogFile.h"

namespace {

struct Flange {
    double extrusion = 0;
    double thickness = 0;
};

Flange FlangeFor(double pipeSize) {
    static const CatalogFile file(NT::GetDataPath() + "PipeFlanges.xml");
    Flange flange;
    // Each entry overwrites the last until one is large enough, so the table must ascend. With 50
    // and 100 listed, 80 and 150 both end at 100; an empty table gives zeros.
    for (const KyDtDictionary& entry : file.Children()) {
        const double size = LeadingDouble(entry.GetName());
        flange = {(entry.GetAttributeDoubleValue("outer") - size) / 2, entry.GetAttributeDoubleValue("thickness")};
        if (NT::LessOrEqual(pipeSize, size))
            break;
    }
    return flange;
}

}  // namespace

double OrvoPipeGBData::GetFlangeExtrude(double pipeSize) const {
    return FlangeFor(pipeSize).extrusion;
}

double OrvoPipeGBData::GetFlangeThickness(double pipeSize) const {
    return FlangeFor(pipeSize).thickness;
}

/*
 * Turns a material and a size into size texts, wall thicknesses and measured pipe items by way of
 * the catalogue. Each lookup goes through Find, whose null result for an unknown material gets a
 * fallback: no prefix, a DN label or a thickness of 0.
 */
#include "tools/material/counting/PipeSizes.h"

#include <algorithm>
#include <cmath>

#include "companions/pipekeeper/CNTPipe.h"
#include "platform/base/Numbers.h"
#include "platform/catalog/Materials.h"

namespace {

const CNTPipeMaterial* Find(const CString& material) {
    return CNTPipeMaterialManager::GetInstance().GetPipeMaterial(material);
}

// Of the largest size that is not above this one, or else of the smallest.
double GetWallThickness(const CString& material, double size) {
    const CNTPipeMaterial* found = Find(material);
    if (!found)
        return 0;
    SNTPipeDNData chosen = found->sizes.empty() ? SNTPipeDNData() : found->sizes.front();
    // The last size that fits wins, so the list has to ascend. With 15, 20 and 25 listed, 22 takes
    // the wall of 20, and 10 that of 15.
    for (const SNTPipeDNData& candidate : found->sizes) {
        if (NT::LessOrEqual(candidate.size, size))
            chosen = candidate;
    }
    return chosen.wallThickness;
}

}  // namespace

CString GetSizePrefix(const CString& material) {
    const CNTPipeMaterial* found = Find(material);
    return found && !found->sizes.empty() ? found->prefix : CString();
}

CString GetSizeLabelText(const CString& material, double size) {
    const CNTPipeMaterial* found = Find(material);
    return found ? found->GetLabelText(NT::ftoa(size)) : "DN" + NT::ftoa(size);
}

CString GetSizeName(const CString& material, double size) {
    return GetSizePrefix(material) + PipeSizeNumber(material, size);
}

bool IsMadeInFractionalSizes(const CString& material) {
    const CNTPipeMaterial* found = Find(material);
    // One fractional size, such as 19.05, is enough.
    return found && std::ranges::any_of(found->sizes, [](const SNTPipeDNData& listed) {
               return !NT::IsEqual(listed.size, std::round(listed.size));
           });
}

CString PlainPipeSize(AcDbObjectId pipe) {
    const CNTPipe record(pipe);
    double diameter = 0;
    record.GetDN(diameter);
    return GetSizePrefix(record.TextOf(plain::kMaterial)) + NT::ftoa(diameter);
}

SMaterialList PipeItem(const CString& material, const CString& sizeName, double diameter, double length,
                       const SMaterialListOptions& options) {
    SMaterialList item{.name = material};
    if (Measure(item, {true, diameter}, length, options.pipes)) {
        // Counted by surface, pipes of different sizes but equal walls get the same specification.
        // If Measure refuses the count type, the specification stays empty.
        const bool byWall = options.pipes.countType == CountType::Surface;
        item.specification = byWall ? NT::ftoa(GetWallThickness(material, diameter)) : sizeName;
    }
    return item;
}

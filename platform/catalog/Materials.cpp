/*
 * Loads pipe and duct materials from XML catalogues once, on first use, and answers lookups by
 * material name and size from memory. Pipe materials can also be replaced: Store rebuilds the same
 * file object that the constructor read, saves it, and only then swaps the list in memory. Loading
 * and storing both pass through SortSizes, so the lookups can count on ascending sizes and a
 * derived inner diameter. Duct materials are only read.
 */
#include "platform/catalog/Materials.h"

#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
#include "platform/catalog/CatalogFile.h"
#include "platform/catalog/NamedItems.h"

namespace {

CatalogFile& PipeFile() {
    static CatalogFile file(NT::GetDataPath() + "PipeMaterials.xml");
    return file;
}

void SortSizes(CNTPipeMaterial& material) {
    // The inner diameter is derived here and is not kept in the file: an outer diameter of 20 with
    // a wall of 0.5 gives 19.
    for (SNTPipeDNData& size : material.sizes)
        size.innerDiameter = size.outerDiameter - 2 * size.wallThickness;
    // Sizes with the same number keep their order, so lookups that take the first match keep
    // finding the same record.
    std::stable_sort(material.sizes.begin(), material.sizes.end(),
                     [](const auto& a, const auto& b) { return a.size < b.size; });
}

}  // namespace

std::optional<SNTPipeDNData> CNTPipeMaterial::NearestSize(double size) const {
    if (sizes.empty())
        return std::nullopt;
    // std::ranges::min needs a range that is not empty, hence the check above. On a tie it returns
    // the first, which is the smaller size: with 20 and 25 listed, 22.5 gives 20.
    return std::ranges::min(sizes, {}, [&](const SNTPipeDNData& listed) { return std::abs(listed.size - size); });
}

bool CNTPipeMaterial::HasSize(double size) const {
    const std::optional<SNTPipeDNData> nearest = NearestSize(size);
    // If some listed size equals the wanted one within tolerance, the nearest one does, so one
    // comparison is enough.
    return nearest && NT::IsEqual(nearest->size, size);
}

CString CNTPipeMaterial::SizeName(double size) const {
    return prefix + NT::ftoa(size);
}

CStringArray CNTPipeMaterial::GetAllPipeName() const {
    CStringArray names;
    for (const SNTPipeDNData& data : sizes)
        names.push_back(SizeName(data.size));
    return names;
}

bool CNTPipeMaterial::GetPipeDNData(const CString& sizeName, SNTPipeDNData& data) const {
    // Compares the written names, not numbers: "25" does not match "DN25", and the prefix must be
    // this material's own.
    const auto found =
        std::find_if(sizes.begin(), sizes.end(), [&](const SNTPipeDNData& d) { return SizeName(d.size) == sizeName; });
    if (found != sizes.end())
        data = *found;
    return found != sizes.end();
}

CString CNTPipeMaterial::GetLabelText(const CString& sizeText) const {
    // Drops whatever stands before the first digit, so "De32" becomes "DN32" under the prefix
    // "DN". Text without a digit is kept whole behind the prefix.
    return prefix + sizeText.Mid(std::max(sizeText.FindOneOf("0123456789"), 0));
}

CNTPipeMaterialManager& CNTPipeMaterialManager::GetInstance() {
    static CNTPipeMaterialManager instance;
    return instance;
}

CNTPipeMaterialManager::CNTPipeMaterialManager() {
    for (const KyDtDictionary& entry : PipeFile().Children()) {
        CNTPipeMaterial material{entry.GetName(), entry.GetAttributeValue("prefix")};
        // The 0 holds the place of the inner diameter until SortSizes fills it in.
        for (const KyDtDictionary& size : entry.Children())
            material.sizes.push_back({LeadingDouble(size.GetName()), size.GetAttributeDoubleValue("outer"), 0,
                                      size.GetAttributeDoubleValue("wall")});
        SortSizes(material);
        m_materials.push_back(std::move(material));
    }
}

CString PipeSizeNumber(const CString& material, double size) {
    const CNTPipeMaterial* found = CNTPipeMaterialManager::GetInstance().GetPipeMaterial(material);
    // Writes the catalogue's number, not the caller's, so a difference within the tolerance does
    // not show.
    return found && found->HasSize(size) ? NT::ftoa(found->NearestSize(size)->size) : NT::ftoa(size, 0);
}

CStringArray CNTPipeMaterialManager::GetAllPipeMaterialName() const {
    return NamesOf(m_materials);
}

const CNTPipeMaterial* CNTPipeMaterialManager::GetPipeMaterial(const CString& name) const {
    return FindNamed(m_materials, name);
}

bool CNTPipeMaterialManager::Store(std::vector<CNTPipeMaterial> materials) {
    // The tree is built anew on each call, so nothing of an earlier save that failed is left in
    // it.
    PipeFile().RemoveAll();
    for (CNTPipeMaterial& material : materials) {
        SortSizes(material);
        KyDtDictionary& entry = PipeFile().AddChild(material.name);
        entry.SetAttributeValue("prefix", material.prefix);
        for (const SNTPipeDNData& data : material.sizes) {
            KyDtDictionary& size = entry.AddChild(ExactText(data.size));
            size.SetAttributeValue("outer", data.outerDiameter);
            size.SetAttributeValue("wall", data.wallThickness);
        }
    }
    if (!PipeFile().Save())
        return false;
    // Pointers from GetPipeMaterial into the old list end here.
    m_materials = std::move(materials);
    return true;
}

std::optional<double> CNTDuctMaterial::GetThickness(double size) const {
    for (const Step& step : steps) {
        // The first step that reaches the size wins, so the file must list its steps in ascending
        // order. With steps up to 300 and 600, a size of 300 takes the first, 301 the second, and
        // 601 none.
        if (size <= step.upTo)
            return step.thickness;
    }
    return std::nullopt;
}

const CNTDuctMaterialManager& CNTDuctMaterialManager::GetInstance() {
    static const CNTDuctMaterialManager instance;
    return instance;
}

CNTDuctMaterialManager::CNTDuctMaterialManager() {
    const CatalogFile file(NT::GetDataPath() + "DuctMaterials.xml");
    for (const KyDtDictionary& entry : file.Children()) {
        m_materials.push_back({entry.GetName()});
        for (const KyDtDictionary& step : entry.Children())
            m_materials.back().steps.push_back(
                {LeadingDouble(step.GetName()), step.GetAttributeDoubleValue("thickness")});
    }
}

CStringArray CNTDuctMaterialManager::GetAllDuctMaterialName() const {
    return NamesOf(m_materials);
}

const CNTDuctMaterial* CNTDuctMaterialManager::GetDuctMaterial(const CString& name) const {
    return FindNamed(m_materials, name);
}

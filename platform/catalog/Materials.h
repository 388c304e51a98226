#pragma once

#include <optional>

#include "platform/base/CString.h"

// In mm. The defaults stand for a size that is not in the catalogue.
struct SNTPipeDNData {
    double size = 20;  // the number in the size's name
    double outerDiameter = 20;
    double innerDiameter = 19;
    double wallThickness = 0.5;
};

struct CNTPipeMaterial {
    CString name;
    CString prefix;                    // "DN" or "De"
    std::vector<SNTPipeDNData> sizes;  // ascending

    const CString& GetName() const { return name; }
    // Nothing when the material lists no size.
    std::optional<SNTPipeDNData> NearestSize(double size) const;
    bool HasSize(double size) const;
    CString SizeName(double size) const;
    CStringArray GetAllPipeName() const;  // "DN15", "DN20", ...
    // False, with the record left alone, for a name that is not there.
    bool GetPipeDNData(const CString& sizeName, SNTPipeDNData& data) const;
    // "DN25" for both "25" and "DN25".
    CString GetLabelText(const CString& sizeText) const;
};

// Data/PipeMaterials.xml.
class CNTPipeMaterialManager {
public:
    static CNTPipeMaterialManager& GetInstance();

    const std::vector<CNTPipeMaterial>& Materials() const { return m_materials; }
    CStringArray GetAllPipeMaterialName() const;
    CString FirstMaterialName() const { return m_materials.empty() ? CString() : m_materials.front().name; }
    // Null when it is unknown. Valid until the catalogue is edited.
    const CNTPipeMaterial* GetPipeMaterial(const CString& name) const;
    // Changes nothing when the file cannot be saved.
    bool Store(std::vector<CNTPipeMaterial> materials);

private:
    CNTPipeMaterialManager();

    std::vector<CNTPipeMaterial> m_materials;
};

// The number of a pipe's size as lists and labels write it: that of the catalogue for a size that the material lists,
// "19.05"; any other rounded to the millimetre, "25".
CString PipeSizeNumber(const CString& material, double size);

struct CNTDuctMaterial {
    struct Step {
        double upTo;
        double thickness;
    };

    CString name;
    std::vector<Step> steps;

    // For a duct's longer side or diameter; nothing beyond the table.
    std::optional<double> GetThickness(double size) const;
};

// Data/DuctMaterials.xml.
class CNTDuctMaterialManager {
public:
    static const CNTDuctMaterialManager& GetInstance();

    CStringArray GetAllDuctMaterialName() const;
    const CNTDuctMaterial* GetDuctMaterial(const CString& name) const;

private:
    CNTDuctMaterialManager();

    std::vector<CNTDuctMaterial> m_materials;
};

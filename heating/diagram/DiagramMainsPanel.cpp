/*
 * Edits which mains to draw, their spacing, material and diameter, and keeps these values in the
 * history between uses. The controls write straight into m_settings, which a drawing tool reads
 * through Data(). A change of material first fits the diameter to the new material and then lists
 * its sizes.
 */
#include "heating/diagram/DiagramMainsPanel.h"

#include "platform/base/History.h"
#include "platform/base/Numbers.h"
#include "platform/catalog/Materials.h"

namespace {

enum { kSupplyCheck = 100, kReturnCheck, kSpacingEdit, kMaterialCombo, kDiameterCombo };

constexpr char kHistoryGroup[] = "HVAC\\CZCN\\MAINSDIAGRAM";

}  // namespace

DiagramMainsPanel::DiagramMainsPanel() : KyUiDialog("手绘干管系统图") {
    LoadHistory(kHistoryGroup, Fields());
    // Stored values may have both sides off. The supply is then turned on, because at least one
    // main must be drawn.
    m_settings.drawn.supply = m_settings.drawn.supply || !m_settings.drawn.back;
}

DiagramMainsPanel::~DiagramMainsPanel() {
    SaveHistory(kHistoryGroup, Fields());
}

// One table serves both loading and saving, so the two can't drift apart. The keys name the stored
// values: a renamed key no longer finds what was saved under the old one.
StoredFields DiagramMainsPanel::Fields() {
    return {{"SUPPLY", m_settings.drawn.supply},
            {"RETURN", m_settings.drawn.back},
            {"SPACING", m_settings.spacing},
            {"DIAMETER", m_settings.diameter},
            {"MATERIAL", m_settings.material}};
}

void DiagramMainsPanel::OnInitDialog() {
    using namespace ui;
    // Clearing the only tick gives it to the other side.
    const auto side = [this](int id, const char* text, bool& own, bool& other) -> Item {
        return AddCheck(id, text).Bind(own).OnChange([this, &own, &other] {
            // If the supply is cleared while the return is off, the return becomes true; if both
            // were on, the other side just stays on. UpdateData then shows the result in the
            // ticks.
            other = other || !own;
            UpdateData(false);
        });
    };
    PerSide<bool>& drawn = m_settings.drawn;
    SetLayout({Form({
        {side(kSupplyCheck, "供水干管", drawn.supply, drawn.back),
         side(kReturnCheck, "回水干管", drawn.back, drawn.supply)},
        {"供回水间距(mm)：", AddNumber(kSpacingEdit, kPositive).Bind(m_settings.spacing)},
        {"管材：", AddCombo(kMaterialCombo, CNTPipeMaterialManager::GetInstance().GetAllPipeMaterialName())
                       .Bind(m_settings.material)
                       .OnChange([this] {
                           SuitDiameterToMaterial();
                           ListSizes();
                       })},
        {"管径(mm)：", AddCombo(kDiameterCombo).Numeric(kPositive).Bind(m_settings.diameter)},
    })});
    ListSizes();
}

void DiagramMainsPanel::ListSizes() {
    CStringArray sizes;
    // A material that isn't found leaves the list empty.
    if (const CNTPipeMaterial* material = CNTPipeMaterialManager::GetInstance().GetPipeMaterial(m_settings.material)) {
        for (const SNTPipeDNData& size : material->sizes)
            sizes.push_back(NT::ftoa(size.size));
    }
    Get<ui::Combo>(kDiameterCombo).SetItems(sizes);
}

// A pipe is bought in the sizes of its material: one that the material lacks gives way to its nearest.
void DiagramMainsPanel::SuitDiameterToMaterial() {
    const CNTPipeMaterial* material = CNTPipeMaterialManager::GetInstance().GetPipeMaterial(m_settings.material);
    // With sizes 20, 25 and 32, a diameter of 40 becomes 32. Without a material or a size to
    // compare, the diameter stays as it is.
    const std::optional<SNTPipeDNData> nearest = material ? material->NearestSize(m_settings.diameter) : std::nullopt;
    if (!nearest || NT::IsEqual(nearest->size, m_settings.diameter))
        return;
    m_settings.diameter = nearest->size;
    UpdateData(false);
}

// The spacing has a meaning only between two mains. Testing it here covers each way in which the
// ticks can change, by hand or by the rule above.
void DiagramMainsPanel::OnIdle() {
    Enable({kSpacingEdit}, m_settings.drawn.supply && m_settings.drawn.back);
}

void DiagramMainsPanel::EnableSides(bool enabled) {
    Enable({kSupplyCheck, kReturnCheck}, enabled);
}

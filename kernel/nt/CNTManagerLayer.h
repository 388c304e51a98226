#pragma once

#include <optional>
#include <unordered_map>

#include "kernel/nt/CNTLayer.h"

// The active layer scheme, which maps the fixed layer ids to the office's layers. It starts with the plan 默认方案.
class TALMIRO_EXPORT CNTManagerLayer : public LayerParent<CNTSystemLayer> {
public:
    static CNTManagerLayer* GetInstance();

    const CString& GetPlanName() const { return m_planName; }
    void SetPlanName(const CString& name) { m_planName = name; }

    // A missing or malformed plan gives false, one of another version true; both leave the tree as it was.
    bool ReadData(const CString& planName);
    // Saves into the user's data folder, but not over a plan that ReadData found damaged.
    bool SaveData() const;

    // The first layer that matches exactly, or null.
    CNTLayer* GetLayer(const CString& id) const;
    CNTLayer* GetLayerFromUserLayer(const CString& userLayer) const;
    bool IsExist(const CString& id) const { return GetLayer(id) != nullptr; }
    bool GetKntLayer(const CString& userLayer, CString& id) const;

private:
    struct Index {
        std::unordered_map<CString, CNTLayer*> byId;
        std::unordered_map<CString, CNTLayer*> byUserLayer;
    };

    CNTManagerLayer();
    void LayersChanged() override { m_index.reset(); }
    const Index& CurrentIndex() const;

    CString m_planName;
    CString m_damagedPlan;
    mutable std::optional<Index> m_index;
};

#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/CString.h"
#include "platform/base/Export.h"

// One row of the layer scheme.
struct SNTLayerData {
    CString id;  // the fixed name by which the code asks for the layer
    CString userLayer = "0";
    int colorIndex = 256;
    CString lineType = "ByLayer";
    double lineTypeScale = 1;
    double lineWeight = -0.03;  // mm; -0.03 is the drawing's default weight
    CString code;
    CString remarks;

    bool operator==(const SNTLayerData&) const = default;
};

// A node of the layer scheme: systems contain groups, groups contain layers.
class TALMIRO_EXPORT CNTLayerObject {
public:
    CNTLayerObject() = default;
    CNTLayerObject(const CNTLayerObject&) = delete;
    CNTLayerObject& operator=(const CNTLayerObject&) = delete;
    virtual ~CNTLayerObject() = default;

    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    bool IsAllowModify() const { return m_allowModify; }
    void SetAllowModify(bool allow) { m_allowModify = allow; }
    CNTLayerObject* GetParent() const { return m_parent; }
    void SetParent(CNTLayerObject* parent) { m_parent = parent; }

protected:
    // Layers came, went or were renamed at or below this node.
    virtual void LayersChanged() {
        if (m_parent)
            m_parent->LayersChanged();
    }

private:
    CString m_name;
    CNTLayerObject* m_parent = nullptr;
    bool m_allowModify = true;
};

class TALMIRO_EXPORT CNTLayer : public CNTLayerObject {
public:
    explicit CNTLayer(SNTLayerData data = {}) : m_data(std::move(data)) {}

    const SNTLayerData& Data() const { return m_data; }
    const CString& GetKntLayer() const { return m_data.id; }
    const CString& GetUserLayer() const { return m_data.userLayer; }
    int GetColorIndex() const { return m_data.colorIndex; }
    const CString& GetLineType() const { return m_data.lineType; }
    double GetLineTypeScale() const { return m_data.lineTypeScale; }
    double GetLineWeight() const { return m_data.lineWeight; }
    const CString& GetLayerCode() const { return m_data.code; }
    const CString& GetRemarks() const { return m_data.remarks; }

    void SetKntLayer(const CString& id) {
        m_data.id = id;
        LayersChanged();
    }
    void SetUserLayer(const CString& name) {
        m_data.userLayer = name;
        LayersChanged();
    }
    void SetColorIndex(int index) { m_data.colorIndex = index; }
    void SetLineType(const CString& name) { m_data.lineType = name; }
    void SetLineTypeScale(double scale) { m_data.lineTypeScale = scale; }
    void SetLineWeight(double millimetres) { m_data.lineWeight = millimetres; }
    void SetLayerCode(const CString& code) { m_data.code = code; }
    void SetRemarks(const CString& remarks) { m_data.remarks = remarks; }

    // Takes the other's row but keeps its own id.
    bool Copy(const CNTLayer* other) {
        if (!other)
            return false;
        const CString id = m_data.id;
        m_data = other->m_data;
        SetKntLayer(id);
        return true;
    }

private:
    SNTLayerData m_data;
};

template <class Child>
class TALMIRO_EXPORT LayerParent : public CNTLayerObject {
public:
    const std::vector<std::unique_ptr<Child>>& Children() const { return m_children; }

    // Takes the child over. False for null and for a child that has a parent already.
    bool Add(Child* child) {
        if (!child || child->GetParent())
            return false;
        m_children.emplace_back(child)->SetParent(this);
        LayersChanged();
        return true;
    }

    // Deletes the child.
    bool Remove(const Child* child) {
        LayersChanged();
        return std::erase_if(m_children, [&](const auto& owned) { return owned.get() == child; }) > 0;
    }

    void RemoveAll() {
        LayersChanged();
        m_children.clear();
    }

private:
    std::vector<std::unique_ptr<Child>> m_children;
};

using CNTGroupLayer = LayerParent<CNTLayer>;
using CNTSystemLayer = LayerParent<CNTGroupLayer>;

#pragma once

#include "tools/res/KeyedDrag.h"

// The drag of the label commands. A label stays outside the drawing until it is placed.
class LabelJig : public AcEdJig {
protected:
    // Brings the shown entities up to date with m_point and the panel. It runs for each move and for the pick.
    using Layout = std::function<void()>;

    static constexpr char kPlacePrompt[] = "\n指定标注位置 <确定>:";

    KeyedDrag Drag(const CString& prompt, const EntityList& shown, Layout layOut, const CString& keywords = {},
                   const CString& hotKeys = {});
    // A drag in which S negates `reversed`. True when a point was picked.
    bool DragWithDirection(const EntityList& shown, const Layout& layOut, bool& reversed);
    // Hands over one picked pipe after the other.
    static void ForEachPickedPipe(const CString& prompt, const std::function<void(AcDbObjectId)>& label);

    AcGePoint3d m_point;

private:
    DragStatus sampler() override { return acquirePoint(m_point); }
    bool update() override;
    AcDbEntity* entity() const override { return m_preview; }

    Layout m_layOut;
    AcDbEntity* m_preview = nullptr;
};

template <class T>
EntityList ListOf(std::unique_ptr<T> entity) {
    EntityList list;
    list.push_back(std::move(entity));
    return list;
}

#pragma once

#include "platform/drawing/AcDbEntity.h"
#include "platform/ui/controls/Control.h"

class QPainter;

namespace ui {

// Shows entities, fitted to its frame.
class Picture : public Chained<Picture> {
public:
    Picture(KyUiDialog& dialog, int id);

    Picture& OnClick(Handler handler) { return With(m_onChange, std::move(handler)); }
    // From the scene towards the viewer; +Z at first.
    Picture& From(const AcGeVector3d& direction);
    // One of several small pictures among which the user chooses. The chosen one is marked with a red frame.
    Picture& AsSlot();
    void SetMarked(bool marked);

    void ShowEntities(EntityList entities);  // with the working drawing's layers
    void ShowDrawing(std::shared_ptr<const AcDbDatabase> drawing);
    // A name ending in .slb means the drawing of the same stem. False, and empty, when it cannot be read.
    bool ShowLibraryDrawing(const CString& path);
    void Clear();

    CString Text() const override { return m_path; }  // of the library drawing
    Refusal Play(const ControlAction& action) override;

private:
    void Paint(QPainter& device) const;

    EntityList m_entities;
    std::shared_ptr<const AcDbDatabase> m_drawing;
    CString m_path;
    AcGeVector3d m_direction = AcGeVector3d::kZAxis;
    bool m_marked = false;
};

}  // namespace ui

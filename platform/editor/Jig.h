#pragma once

#include <functional>
#include <optional>

#include "platform/drawing/AcDbEntity.h"

// A drag: while the cursor moves, sampler() reads the input, update() applies it, and entity() is shown. Both run
// when the drag starts and once more for the accepted input; for Enter, Esc and a keyword only sampler() runs.
// Points are in world coordinates.
class AcEdJig {
public:
    enum DragStatus : int {
        kNoChange = -6,
        kCancel = -4,
        kOther = -3,
        kNull = -1,
        kNormal = 0,
        kKW1,
        kKW2,
        kKW3,
        kKW4,
        kKW5,
        kKW6,
        kKW7,
        kKW8,
        kKW9
    };
    // Enter ends a drag in any case. Without 3D coordinates a point lies in the plane of the UCS.
    enum UserInputControls { kNullResponseAccepted = 2, kAccept3dCoordinates = 128 };

    virtual ~AcEdJig() = default;

    DragStatus drag();
    void setDispPrompt(const CString& prompt) { m_prompt = prompt; }
    void setKeywordList(const CString& keywords) { m_keywords = keywords; }
    void setUserInputControls(int controls) { m_controls = controls; }

protected:
    virtual DragStatus sampler() = 0;
    virtual bool update() = 0;
    virtual AcDbEntity* entity() const = 0;  // may be null, and need not be in the drawing

    // For sampler(). The result is set only with kNormal.
    DragStatus acquirePoint(AcGePoint3d& result, const std::optional<AcGePoint3d>& base = {});
    DragStatus acquireAngle(double& radians, const AcGePoint3d& base);  // from the X axis of the UCS
    DragStatus acquireDist(double& distance, const AcGePoint3d& base);

private:
    struct Drag;

    DragStatus Sample(Drag& drag);

    Drag* m_drag = nullptr;
    CString m_prompt;
    CString m_keywords;
    int m_controls = 0;
};

// The base of the modules' jigs.
class PelkEdJig : public AcEdJig {
protected:
    virtual bool Update() = 0;
    bool update() override { return Update(); }
};

// Drags entities of the drawing without changing them. `place` gets each cursor point, and the final one, in the UCS
// and answers how the entities are to be shown. Returns a prompt status. A base point gives a rubber band.
int acedDragGen(const AcDbObjectIdArray& entities, const CString& prompt,
                const std::function<AcGeMatrix3d(const AcGePoint3d&)>& place, AcGePoint3d& result,
                const std::optional<AcGePoint3d>& base = {});

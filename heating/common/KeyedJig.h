#pragma once

#include "platform/editor/Jig.h"

// A jig that places equipment, and is steered by letters.
class KeyedJig : public PelkEdJig {
protected:
    static constexpr int kLayoutSnaps =
        SnapPoint::kEnd | SnapPoint::kMiddle | SnapPoint::kNode | SnapPoint::kIntersection;

    // How a drag ended: with a keyword or a hot key, else with its status.
    struct Answer {
        DragStatus status;
        CString key;
    };

    KeyedJig() { setUserInputControls(kAccept3dCoordinates | kNullResponseAccepted); }

    Answer DragWithKeys(const CString& prompt, const CString& keywords, const CString& hotKeys);
};

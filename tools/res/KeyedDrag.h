#pragma once

#include "kernel/select/OrvoSelect.h"
#include "platform/editor/Jig.h"

struct KeyedDrag {
    AcEdJig::DragStatus status;
    CString key;  // the hot key or the keyword that ended the drag, if one did
};

// One drag whose keywords are single letters. Those among `hotKeys` act without Enter.
inline KeyedDrag DragWithKeys(AcEdJig& jig, const CString& prompt, const CString& keywords = {},
                              const CString& hotKeys = {}) {
    jig.setDispPrompt(prompt);
    jig.setKeywordList(keywords);
    jig.setUserInputControls(AcEdJig::kAccept3dCoordinates | AcEdJig::kNullResponseAccepted);
    const HotKeyCapture capture(hotKeys);
    const AcEdJig::DragStatus status = jig.drag();
    if (status >= AcEdJig::kKW1)
        return {status, keywords.Split(" ").at(status - AcEdJig::kKW1)};
    return {status, OrvoSelect::GetInstance()->GetPressKey()};
}

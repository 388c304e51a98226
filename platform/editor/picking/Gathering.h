#pragma once

#include <functional>

#include "platform/editor/EntitySet.h"
#include "platform/editor/input/ActivePrompt.h"

// The entities that the user has selected so far, in order. They are highlighted while it lives.
class GatheredEntities {
public:
    GatheredEntities() = default;
    GatheredEntities(const GatheredEntities&) = delete;
    ~GatheredEntities() { Take(); }

    const AcDbObjectIdArray& Ids() const { return m_entities.Ids(); }
    void Add(const AcDbObjectIdArray& ids);
    void Remove(const AcDbObjectIdArray& ids);
    AcDbObjectIdArray Take();

private:
    EntitySet m_entities;
};

// What the prompt that selects takes as typed text besides a way of selecting, and the message for any other text.
struct TypedAnswers {
    std::function<bool(const CString& text)> takes;
    CString wanted;
};

// What an event selects; nothing if it is no way of selecting. A click on empty space opens a window and waits for
// its other corner, unless `picksOnly`. A text that the prompt takes, or any input that the program sends, ends the
// window with nothing selected and is the prompt's next input; any other text is refused, and the window goes on.
std::optional<AcDbObjectIdArray> SelectionBy(const ReceivedInput& input, const ActivePrompt& prompt,
                                             const ResBufList& filter, bool picksOnly, const TypedAnswers& typed);

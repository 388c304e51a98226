#pragma once

#include "tests/support/CommandTest.h"

// Plays the examples, in a working folder of its own.
class Building : public CommandTest {
protected:
    struct Example {
        const char* plan;  // null for an empty drawing
        const char* script;
    };
    static const std::vector<Example>& Examples();

    Building();

    // Side by side in one drawing.
    void DrawEveryExample();
    void PlayExample(const CString& script);

    // All that the model space holds, a line for each entity.
    static CStringArray Contents(const AcDbDatabase& drawing = WorkingDatabase());
    // The commands that work on the drawing alone.
    static CStringArray DrawingCommands();
};

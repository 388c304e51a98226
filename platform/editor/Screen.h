#pragma once

#include <functional>
#include <optional>

#include "platform/drawing/AcDbEntity.h"
#include "platform/editor/EntitySet.h"
#include "platform/editor/input/Keywords.h"
#include "platform/view/Viewport.h"

// What the editor shows besides the drawing. All points are in world coordinates.

struct TemporaryVector {
    AcGePoint3d from;
    AcGePoint3d to;
    int colorIndex = kColorForeground;
    bool highlighted = false;
};

// What the waiting prompt wants of the mouse.
enum class CursorShape { CrosshairAndPickBox, Crosshair, PickBox };

struct SelectionBox {
    AcDbExtents box;
    bool crossing;
};

// Belongs to the waiting prompt and changes as the cursor moves.
struct PromptDisplay {
    CString text;              // empty while no prompt waits, as during long work
    bool takesBlanks = false;  // Space is a character here, not Enter
    CString hotKeys;           // letters that answer at once, as their keyword typed with Enter would
    Keywords keywords;         // which a hot key's letter may go on spelling
    CursorShape cursorShape = CursorShape::CrosshairAndPickBox;
    std::optional<AcGePoint3d> rubberBandBase;
    std::optional<SelectionBox> selectionBox;
    std::optional<SnapPoint> snap;
    std::vector<const AcDbEntity*> preview;  // shown through `previewTransform`
    AcGeMatrix3d previewTransform;
};

struct Screen {
    Viewport view;
    AcGePoint3d cursor;         // after snap and ortho: where a rubber band ends
    bool cursorIsExact = true;  // it was typed, or an object snap holds it
    PromptDisplay prompt;
    EntitySet highlighted;
    AcDbObjectIdSet hidden;
    AcDbObjectIdArray blinking;
    std::vector<TemporaryVector> vectors;
    AcGePoint3dArray grips;
};

// The window changes `view` itself when the user zooms, pans or resizes.
Screen& CurrentScreen();
// Shows all of the current drawing, or a sheet of paper while it has no extent.
void FitViewToDrawing();

// The program's window, as the editor knows it.
class EditorWindow {
public:
    virtual ~EditorWindow() = default;

    // The screen, the drawing or a system variable may have changed: schedule a repaint. Called before each wait.
    virtual void ScreenChanged() = 0;
    // Paint now, in the middle of a command.
    virtual void Repaint() = 0;
    // Another drawing is current. The former one is destroyed after this call.
    virtual void DrawingReplaced() = 0;
};

// Null, as at the start, lets input come from a script.
void SetEditorWindow(EditorWindow* window);
bool HasEditorWindow();

// Receives the command line's history: messages, and each prompt with its answer. Lines are ended by "\n", and a
// piece of text may stop in the middle of one.
void SetTranscriptSink(std::function<void(const CString& text)> sink);
// Adds a whole line to it.
void PrintLine(const CString& line);

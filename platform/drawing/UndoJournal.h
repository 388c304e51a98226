#pragma once

#include "platform/drawing/AcDbObject.h"

// Keeps the former state of each object that changes. The outermost group is one step for Undo and Redo; marks
// work inside it.
class UndoJournal {
public:
    explicit UndoJournal(AcDbDatabase& database) : m_database(database) {}

    // Off in a new database. Switching it forgets everything.
    void SetRecording(bool recording);

    void BeginGroup();
    void EndGroup();  // without an open group, nothing
    int GroupDepth() const { return m_depth; }

    void Mark();
    // Takes back what followed the last mark, and the mark; false without one. A mark set inside a group ends with
    // the outermost group.
    bool Back();
    // Takes back the last step; inside a group, what the group has changed so far, or else the step before it.
    bool Undo();
    bool Redo();

    // Differs whenever the drawing does, and returns to its old value with an undo: for "unsaved changes". A step
    // that left nothing behind but what it prepared for itself (see LeftNothingBehind) does not count, nor an object
    // that was opened for write and never changed.
    std::uint64_t StateNumber() const;

private:
    friend class AcDbDatabase;

    struct Change {
        AcDbStub* stub;
        std::unique_ptr<AcDbObject> state;  // null when only `erased` differs
        bool erased;
        std::uint64_t number;
        bool leftNothing = false;  // of a step that left nothing behind
        bool changed = true;       // false while the object has only been opened for write
    };

    struct MarkAt {
        size_t position;
        bool inGroup;
    };

    void RecordState(AcDbStub& stub, bool changing);
    void RecordErased(AcDbStub& stub, bool wasErased);
    void Record(AcDbStub& stub, std::unique_ptr<AcDbObject> state, bool erased);
    void EndStep();
    bool LeftNothingBehind(size_t start) const;
    void Swap(Change& change);
    std::vector<Change> RollBackTo(size_t position);

    AcDbDatabase& m_database;
    bool m_recording = false;
    int m_depth = 0;
    std::uint64_t m_epoch = 1;  // an object's state is kept once an epoch
    std::uint64_t m_lastNumber = 0;
    std::vector<Change> m_changes;
    std::vector<size_t> m_stepEnds;
    std::vector<MarkAt> m_marks;
    std::vector<std::vector<Change>> m_redo;
};

#include "platform/drawing/UndoJournal.h"

#include <unordered_set>

#include "platform/drawing/DatabaseState.h"
#include "platform/drawing/SymbolTables.h"

void UndoJournal::SetRecording(bool recording) {
    m_recording = recording;
    m_changes.clear();
    m_stepEnds.clear();
    m_marks.clear();
    m_redo.clear();
    ++m_epoch;
}

void UndoJournal::BeginGroup() {
    if (m_depth++ == 0)
        EndStep();
}

void UndoJournal::EndGroup() {
    if (m_depth == 0 || --m_depth > 0)
        return;
    std::erase_if(m_marks, [](const MarkAt& mark) { return mark.inGroup; });
    EndStep();
}

void UndoJournal::Mark() {
    m_marks.push_back({m_changes.size(), m_depth > 0});
    ++m_epoch;
}

bool UndoJournal::Back() {
    if (m_marks.empty())
        return false;
    const size_t position = m_marks.back().position;
    m_marks.pop_back();
    if (!RollBackTo(position).empty())
        m_redo.clear();
    return true;
}

bool UndoJournal::Undo() {
    EndStep();
    if (m_stepEnds.empty())
        return false;
    m_stepEnds.pop_back();
    m_redo.push_back(RollBackTo(m_stepEnds.empty() ? 0 : m_stepEnds.back()));
    return true;
}

bool UndoJournal::Redo() {
    if (m_redo.empty())
        return false;
    std::vector<Change> step = std::move(m_redo.back());
    m_redo.pop_back();
    AcDbObjectIdArray restored;
    for (auto change = step.rbegin(); change != step.rend(); ++change) {
        Swap(*change);
        restored.emplace_back(change->stub);
        m_changes.push_back(std::move(*change));
    }
    EndStep();
    m_database.NoteRestored(restored);
    return true;
}

std::uint64_t UndoJournal::StateNumber() const {
    const auto last =
        std::find_if(m_changes.rbegin(), m_changes.rend(), [](const Change& change) { return !change.leftNothing; });
    return last == m_changes.rend() ? 0 : last->number;
}

void UndoJournal::RecordState(AcDbStub& stub) {
    if (!m_recording)
        return;
    if (std::exchange(stub.savedEpoch, m_epoch) != m_epoch)
        Record(stub, std::unique_ptr<AcDbObject>(stub.object->NewCopy()), stub.erased);
    else if (!m_changes.empty())
        m_changes.back().number = ++m_lastNumber;
}

void UndoJournal::RecordErased(AcDbStub& stub, bool wasErased) {
    if (m_recording)
        Record(stub, nullptr, wasErased);
}

void UndoJournal::Record(AcDbStub& stub, std::unique_ptr<AcDbObject> state, bool erased) {
    m_redo.clear();
    m_changes.push_back({&stub, std::move(state), erased, ++m_lastNumber});
}

void UndoJournal::EndStep() {
    const size_t start = m_stepEnds.empty() ? 0 : m_stepEnds.back();
    if (m_changes.size() > start) {
        const bool leftNothing = LeftNothingBehind(start);
        for (size_t i = start; i < m_changes.size(); ++i)
            m_changes[i].leftNothing = leftNothing;
        m_stepEnds.push_back(m_changes.size());
    }
    ++m_epoch;
}

// True when the step changed nothing that was there before it, and what it made is erased again or is what a command
// prepares before it draws: layers, linetypes, block definitions and their contents. A command that was cancelled at
// its first prompt leaves such steps.
bool UndoJournal::LeftNothingBehind(size_t start) const {
    std::unordered_set<const AcDbStub*> touched;
    for (size_t i = start; i < m_changes.size(); ++i) {
        const Change& change = m_changes[i];
        const AcDbStub& stub = *change.stub;
        if (!touched.insert(&stub).second)
            continue;
        if (!change.erased)
            return false;  // it was there before the step
        if (stub.erased)
            continue;
        if (const auto* record = AcDbSymbolTableRecord::cast(stub.object.get())) {
            if (const auto* block = AcDbBlockTableRecord::cast(record); block && block->isLayout())
                return false;
            continue;
        }
        const AcDbBlockTableRecord* owner =
            stub.isEntity && stub.owner ? AcDbBlockTableRecord::cast(stub.owner.stub()->object.get()) : nullptr;
        if (!owner || owner->isLayout())
            return false;
    }
    return true;
}

// Exchanges the object's state with the recorded one, which turns the change into its own reverse.
void UndoJournal::Swap(Change& change) {
    std::swap(change.erased, change.stub->erased);
    if (change.state) {
        std::unique_ptr<AcDbObject> current(change.stub->object->NewCopy());
        change.stub->object->AssignFrom(*change.state);
        change.state = std::move(current);
    }
}

std::vector<UndoJournal::Change> UndoJournal::RollBackTo(size_t position) {
    std::vector<Change> reversed;
    AcDbObjectIdArray restored;
    for (; m_changes.size() > position; m_changes.pop_back()) {
        Swap(m_changes.back());
        restored.emplace_back(m_changes.back().stub);
        reversed.push_back(std::move(m_changes.back()));
    }
    std::erase_if(m_stepEnds, [&](size_t end) { return end > position; });
    std::erase_if(m_marks, [&](const MarkAt& mark) { return mark.position > position; });
    ++m_epoch;
    m_database.NoteRestored(restored);
    return reversed;
}

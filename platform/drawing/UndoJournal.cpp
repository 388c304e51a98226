#include "platform/drawing/UndoJournal.h"

#include <algorithm>
#include <unordered_set>

#include "platform/base/Progress.h"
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
    restored.reserve(step.size());
    ProgressMeter progress("正在重做", step.size());
    for (auto change = step.rbegin(); change != step.rend(); ++change) {
        progress.Advance();
        Swap(*change);
        restored.emplace_back(change->stub);
        m_changes.push_back(std::move(*change));
    }
    EndStep();
    m_database.NoteRestored(restored);
    return true;
}

// Numbers grow with each change, and only the step being recorded renumbers its own, so the highest number counted
// lies in the last step that has one.
std::uint64_t UndoJournal::StateNumber() const {
    const auto counts = [](const Change& change) { return change.changed && !change.leftNothing; };
    const auto last = std::find_if(m_changes.rbegin(), m_changes.rend(), counts);
    if (last == m_changes.rend())
        return 0;
    const size_t at = static_cast<size_t>(m_changes.rend() - last) - 1;
    const auto stepEnd = std::upper_bound(m_stepEnds.begin(), m_stepEnds.end(), at);
    std::uint64_t highest = 0;
    for (size_t i = stepEnd == m_stepEnds.begin() ? 0 : *std::prev(stepEnd); i <= at; ++i) {
        if (counts(m_changes[i]))
            highest = std::max(highest, m_changes[i].number);
    }
    return highest;
}

void UndoJournal::RecordState(AcDbStub& stub, bool changing) {
    if (!m_recording)
        return;
    if (std::exchange(stub.savedEpoch, m_epoch) != m_epoch) {
        Record(stub, std::unique_ptr<AcDbObject>(stub.object->NewCopy()), stub.erased);
        m_changes.back().changed = changing;
        stub.savedAt = m_changes.size() - 1;
    } else if (changing && stub.savedAt < m_changes.size() && m_changes[stub.savedAt].stub == &stub) {
        Change& kept = m_changes[stub.savedAt];
        kept.changed = true;
        kept.number = ++m_lastNumber;
    } else if (changing && !m_changes.empty()) {
        m_changes.back().number = ++m_lastNumber;
    }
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
    // Objects that were only opened for write are as they were: such a step is no step, and Undo passes it by.
    if (std::all_of(m_changes.begin() + static_cast<std::ptrdiff_t>(start), m_changes.end(),
                    [](const Change& change) { return !change.changed; })) {
        m_changes.erase(m_changes.begin() + static_cast<std::ptrdiff_t>(start), m_changes.end());
        for (MarkAt& mark : m_marks)
            mark.position = std::min(mark.position, start);
    }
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
        if (!change.changed || !touched.insert(&stub).second)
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
    const size_t count = m_changes.size() - std::min(position, m_changes.size());
    // Reserved at once: a vector that grows by doubling touches twice the memory, all of it fresh for a large step.
    std::vector<Change> reversed;
    reversed.reserve(count);
    AcDbObjectIdArray restored;
    restored.reserve(count);
    ProgressMeter progress("正在放弃", count);
    for (; m_changes.size() > position; m_changes.pop_back()) {
        progress.Advance();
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

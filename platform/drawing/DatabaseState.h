#pragma once

#include <memory>
#include <new>
#include <vector>

#include "platform/drawing/AcDbDatabase.h"
#include "platform/drawing/AcDbStub.h"
#include "platform/drawing/EntityIndex.h"

// Keeps stubs where they were made, for as long as the database lives. They lie side by side in blocks that grow with
// the drawing, so that going over many of them in the order they were made reads memory in order. A block's memory is
// taken from the system as its stubs are made.
class StubStore {
public:
    StubStore() = default;
    StubStore(const StubStore&) = delete;
    StubStore& operator=(const StubStore&) = delete;
    ~StubStore() {
        for (const Block& block : m_blocks) {
            for (size_t i = 0; i < block.used; ++i)
                block.stubs[i].~AcDbStub();
            ::operator delete(block.stubs, kAlignment);
        }
    }

    AcDbStub& emplace_back() {
        if (m_blocks.empty() || m_blocks.back().used == m_blocks.back().capacity) {
            constexpr size_t kFirst = 64, kLargest = 65536;
            const size_t capacity = m_blocks.empty() ? kFirst : std::min(2 * m_blocks.back().capacity, kLargest);
            m_blocks.reserve(m_blocks.size() + 1);
            m_blocks.push_back(
                {static_cast<AcDbStub*>(::operator new(capacity * sizeof(AcDbStub), kAlignment)), capacity, 0});
        }
        ++m_size;
        Block& last = m_blocks.back();
        return *new (last.stubs + last.used++) AcDbStub();
    }
    size_t size() const { return m_size; }
    template <typename Visit>
    void ForEach(Visit&& visit) {
        for (const Block& block : m_blocks) {
            for (size_t i = 0; i < block.used; ++i)
                visit(block.stubs[i]);
        }
    }

private:
    static constexpr std::align_val_t kAlignment{alignof(AcDbStub)};
    struct Block {
        AcDbStub* stubs;
        size_t capacity;
        size_t used;
    };
    std::vector<Block> m_blocks;
    size_t m_size = 0;
};

// The inside of a database. Private to this folder.
struct AcDbDatabase::State {
    explicit State(AcDbDatabase& database);

    StubStore stubs;
    std::unordered_map<AcDbHandle, AcDbStub*> byHandle;
    AcDbHandle handseed = 1;
    AcDbStub header;  // holds the variables, so that the journal serves them too

    AcDbSymbolTable layers, linetypes, textStyles, dimStyles, regApps, blocks;
    AcDbObjectId modelSpace;
    AcDbObjectId namedObjects;

    EntityIndex index;
    std::vector<AcDbStub*> staleLinks;  // entities that may refer to other blocks than before
    UndoJournal journal;
    std::vector<AcDbDatabaseReactor*> reactors;
    std::map<std::string, std::shared_ptr<void>> attachments;
    std::shared_ptr<const SourceRecord> source;

    int openCount = 0;
    CStringArray accessFaults;
};

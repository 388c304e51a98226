/*
 * Answers which model-space entities lie in a box or belong to a class, and how far the drawing
 * extends. Adding or changing an entity just queues it; Refresh later works out the boxes and kept
 * traits of the queued ones and updates the spatial index. InBox and Total refresh first, while
 * OfKind needs no boxes and reads the lists as they are. Entities stay in the lists when erased
 * and are filtered out by their flag.
 */
#include "platform/drawing/EntityIndex.h"

#include "platform/base/Parallel.h"
#include "platform/base/Progress.h"
#include "platform/drawing/AcDbEntity.h"

namespace {

// The stub's address serves as its key and is cast back in InBox, so a stub must not move while it
// is indexed.
BoxIndex::Key KeyOf(const AcDbStub* stub) {
    return reinterpret_cast<std::uintptr_t>(stub);
}

AcDbExtents CurrentBox(const AcDbStub& stub) {
    return stub.erased ? AcDbExtents() : static_cast<const AcDbEntity&>(*stub.object).getGeomExtents();
}

bool HandleOrder(AcDbObjectId a, AcDbObjectId b) {
    return a.stub()->handle < b.stub()->handle;
}

void SortByHandle(AcDbObjectIdArray& ids) {
    if (!std::is_sorted(ids.begin(), ids.end(), HandleOrder))
        std::stable_sort(ids.begin(), ids.end(), HandleOrder);
}

}  // namespace

void EntityIndex::Add(AcDbStub& stub) {
    const AcRxClass* type = stub.object->isA();
    const CString& name = stub.object->dxfName();
    // A kind is class and DXF name together, since objects of one class can report different
    // names.
    auto kind = std::find_if(m_kinds.begin(), m_kinds.end(),
                             [&](const Kind& k) { return k.type == type && k.dxfName == name; });
    if (kind == m_kinds.end())
        kind = m_kinds.insert(kind, {type, name});
    kind->ids.emplace_back(&stub);
    m_entities.push_back(&stub);
    MarkStale(stub);
}

void EntityIndex::MarkStale(AcDbStub& stub) {
    // The flag keeps a stub from being queued twice, and tells BoxOf not to rely on the indexed
    // box.
    if (!std::exchange(stub.boxIsStale, true))
        m_stale.push_back(&stub);
}

void EntityIndex::KeepTraits(AcDbStub& stub) {
    // Zero means that no traits are kept. Other values count from one, so place 1 is
    // m_layerNames[0].
    stub.keptLayer = 0;
    if (stub.erased)
        return;
    const EntityTraits& own = static_cast<const AcDbEntity&>(*stub.object).traits();
    // Only a visible entity without true color, whose color index fits 16 bits, can be kept in the
    // short form.
    if (!own.visible || own.trueColor != kNoTrueColor || own.colorIndex != static_cast<std::int16_t>(own.colorIndex))
        return;
    auto [place, isNew] = m_layerPlaces.try_emplace(own.layer, static_cast<std::uint16_t>(m_layerNames.size() + 1));
    if (isNew) {
        // With 65535 names stored, the next place would be 65536, which wraps to 0 in 16 bits. The
        // name is taken out again and the entity goes without kept traits.
        if (place->second == 0) {  // more names than places
            m_layerPlaces.erase(place);
            return;
        }
        m_layerNames.push_back(own.layer);
    }
    stub.keptLayer = place->second;
    stub.keptColorIndex = static_cast<std::int16_t>(own.colorIndex);
}

// An entity's picture may depend on its neighbours, so working out a box can ask the index: it gets the old answer.
void EntityIndex::Refresh() {
    if (m_stale.empty() || m_refreshing)
        return;
    m_refreshing = true;
    // When more than half is stale, building the index anew replaces the single updates. Of 1000
    // entities, 501 stale ones cause a rebuild and 500 do not.
    const bool repack = m_stale.size() > m_entities.size() / 2;
    ProgressMeter progress("正在更新图形", m_stale.size() + (repack ? m_entities.size() : 0));
    // The queue is emptied before the loop, so entities marked stale meanwhile wait for the next
    // refresh instead of changing the list being walked.
    for (AcDbStub* stub : std::exchange(m_stale, {})) {
        progress.Advance();
        // Cleared before the box is worked out, so that a change during that work queues the stub
        // again.
        stub->boxIsStale = false;
        const AcDbExtents old = std::exchange(stub->indexedBox, CurrentBox(*stub));
        KeepTraits(*stub);
        // Replacing a valid box may shrink the total, so it is dropped and summed anew on demand.
        // A first box can only enlarge it.
        if (old.isValid())
            m_total.reset();
        else if (m_total)
            m_total->addExt(stub->indexedBox);
        if (repack || (old.minPoint() == stub->indexedBox.minPoint() && old.maxPoint() == stub->indexedBox.maxPoint()))
            continue;
        m_boxes.Remove(old, KeyOf(stub));
        m_boxes.Insert(stub->indexedBox, KeyOf(stub));
    }
    if (repack) {
        std::vector<BoxIndex::Entry> entries;
        entries.reserve(m_entities.size());
        for (const AcDbStub* stub : m_entities) {
            progress.Advance();
            entries.emplace_back(stub->indexedBox, KeyOf(stub));
        }
        m_boxes = BoxIndex(entries);
    }
    m_refreshing = false;
}

AcDbObjectIdArray EntityIndex::InBox(const AcDbExtents& box) {
    Refresh();
    AcDbObjectIdArray ids;
    for (BoxIndex::Key key : m_boxes.Find(box)) {
        // A query made during a refresh sees the old index, which may still hold erased entities.
        if (auto* stub = reinterpret_cast<AcDbStub*>(key); !stub->erased)
            ids.emplace_back(stub);
    }
    SortByHandle(ids);
    return ids;
}

AcDbObjectIdArray EntityIndex::OfKind(const std::function<bool(const AcRxClass*, const CString&)>& wanted) const {
    AcDbObjectIdArray ids;
    // Every kind: the flat list, mostly in handle order already, costs one pass, shared out over the cores.
    if (std::ranges::all_of(m_kinds, [&](const Kind& kind) { return wanted(kind.type, kind.dxfName); })) {
        constexpr size_t kPiece = 65536;
        // Rounded up: 100000 entities make two pieces, of 65536 and 34464.
        std::vector<AcDbObjectIdArray> pieces((m_entities.size() + kPiece - 1) / kPiece);
        // Chars rather than bools, because a vector of bools packs its elements into shared bytes,
        // and tasks writing neighbouring ones would collide.
        std::vector<char> risingPieces(pieces.size());
        ForEachPiece(m_entities.size(), kPiece, [&](size_t begin, size_t end) {
            AcDbObjectIdArray& piece = pieces[begin / kPiece];
            piece.reserve(end - begin);
            bool rising = true;
            for (size_t i = begin; i < end; ++i) {
                if (AcDbStub* stub = m_entities[i]; !stub->erased) {
                    rising = rising && (piece.empty() || piece.back().stub()->handle < stub->handle);
                    piece.emplace_back(stub);
                }
            }
            risingPieces[begin / kPiece] = rising;
        });
        bool rising = std::ranges::all_of(risingPieces, [](char piece) { return piece; });
        // Running sums tell each piece where to copy without waiting for the others: sizes 3, 0
        // and 5 give starts 0, 3, 3 and 8.
        std::vector<size_t> starts(pieces.size() + 1, 0);
        AcDbHandle last = 0;
        for (size_t piece = 0; piece < pieces.size(); ++piece) {
            starts[piece + 1] = starts[piece] + pieces[piece].size();
            if (!pieces[piece].empty()) {
                // Pieces that rise within themselves must also rise across their borders, or the
                // joined list needs sorting.
                rising = rising && last < pieces[piece].front().stub()->handle;
                last = pieces[piece].back().stub()->handle;
            }
        }
        ids.resize(starts.back());
        ForEachTask(pieces.size(),
                    [&](size_t piece) { std::ranges::copy(pieces[piece], ids.begin() + starts[piece]); });
        if (!rising)
            std::stable_sort(ids.begin(), ids.end(), HandleOrder);
        return ids;
    }
    // Each kind is mostly in handle order already, so merging the kinds one by one is cheaper than sorting them all.
    for (const Kind& kind : m_kinds) {
        if (!wanted(kind.type, kind.dxfName))
            continue;
        // An offset, not an iterator, because appending may move the array.
        const auto middle = static_cast<std::ptrdiff_t>(ids.size());
        std::copy_if(kind.ids.begin(), kind.ids.end(), std::back_inserter(ids),
                     [](AcDbObjectId id) { return !id.stub()->erased; });
        if (!std::is_sorted(ids.begin() + middle, ids.end(), HandleOrder))
            std::stable_sort(ids.begin() + middle, ids.end(), HandleOrder);
        std::inplace_merge(ids.begin(), ids.begin() + middle, ids.end(), HandleOrder);
    }
    return ids;
}

AcDbExtents EntityIndex::BoxOf(const AcDbStub& stub) {
    // Entities outside model space are not indexed, and a stale box is worked out afresh without
    // being stored, leaving the update to Refresh.
    return stub.inModelSpace && !stub.boxIsStale ? stub.indexedBox : CurrentBox(stub);
}

AcDbExtents EntityIndex::Total() {
    Refresh();
    if (!m_total) {
        m_total.emplace();
        for (const AcDbStub* stub : m_entities)
            m_total->addExt(stub->indexedBox);
    }
    return *m_total;
}

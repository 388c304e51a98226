/*
 * Moves, hands over or erases an attached entity or a valve after its subject has changed, by
 * comparing a stored picture of both with how they stand now. Describe takes the picture, Remember
 * files it under the follower and under its subject, and Follow acts on the difference before it
 * stores a new one. The picture must be older than the change, so remembering a follower too early
 * hides that change from Follow. NoteModified merely collects ids; they are looked at before the
 * next lookup.
 */
#include "platform/hvac/network/FollowerTable.h"

#include "platform/hvac/attached/KyDbPipeAttachEntity.h"
#include "platform/hvac/fittings/KyDbHvacValve.h"
#include "platform/hvac/members/KyDbPipeBase.h"
#include "platform/hvac/network/ConnectionTable.h"

namespace {

// Carries what stands at a distance along one path to a distance along another, turning it with the path in plan.
AcGeMatrix3d Carrying(const CurvePath& from, double fromDistance, const CurvePath& to, double toDistance) {
    const double a = from.ParamAtDistance(fromDistance), b = to.ParamAtDistance(toDistance);
    const AcGeVector3d before = from.TangentAt(a), after = to.TangentAt(b);
    // The signed angle in plan: from (1, 0) to (0, 1) the cross product is 1 and the dot product
    // 0, which gives +90 degrees.
    const double turn =
        std::atan2(before.cross2d(after), before.inPlan().dotProduct(after) + 0.0);  // -0 would read as a half turn
    const AcGeMatrix3d shift = AcGeMatrix3d::translation(to.PointAt(b) - from.PointAt(a));
    return std::abs(turn) <= g_angleZero ? shift
                                         : shift * AcGeMatrix3d::rotation(turn, AcGeVector3d::kZAxis, from.PointAt(a));
}

bool HasOtherValveAt(const AcDbDatabase& database, AcDbObjectId valve, const AcGePoint3d& point) {
    return std::ranges::any_of(EntitiesAt<KyDbValveBase>(database, point), [&](const KyDbValveBase* other) {
        return other->objectId() != valve && other->GetLocation().Equal3d(point);
    });
}

}  // namespace

std::optional<FollowerTable::Record> FollowerTable::Describe(AcDbObjectId id) const {
    Record record;
    if (const auto* attached = Peek<KyDbPipeAttachEntity>(id)) {
        record = {attached->GetSubjectId(), {}, attached->GetAttachPoint(), attached->GetLocation()};
    } else if (const auto* valve = Peek<KyDbValveBase>(id)) {
        record.point = record.location = valve->GetLocation();
        // Of several members that the valve connects to, the first in handle order becomes its
        // subject.
        for (const KyDbPipeBase* member : EntitiesAt<KyDbPipeBase>(m_database, record.point)) {
            if (!record.subject && valve->ConnectsTo(*member))
                record.subject = member->objectId();
        }
    } else {
        return std::nullopt;
    }
    // An erased subject still yields its path here.
    if (const auto* subject = Peek<KyDbPipeSysEntity>(record.subject, true))
        record.carrier = subject->GetCarrierPath();
    return record;
}

void FollowerTable::Remember(AcDbObjectId id) {
    // The old entry leaves both tables first, so an entity that is erased or has lost its subject
    // ends up in neither.
    if (const auto former = m_records.extract(id))
        EraseSorted(m_bySubject[former.mapped().subject], id);
    if (auto record = Describe(id); record && record->subject) {
        InsertSorted(m_bySubject[record->subject], id);
        m_records.emplace(id, std::move(*record));
    }
}

void FollowerTable::NoteModified(AcDbObjectId id) {
    if (Peek<KyDbPipeAttachEntity>(id))
        m_modified.insert(id);
}

void FollowerTable::TakeNewSubjects() {
    for (AcDbObjectId id : std::exchange(m_modified, {})) {
        const auto* attached = Peek<KyDbPipeAttachEntity>(id);
        const auto record = m_records.find(id);
        // With the subject unchanged the old record must stay: Follow needs its point to see that
        // the follower was moved itself.
        if (attached && (record == m_records.end() || record->second.subject != attached->GetSubjectId()))
            Remember(id);
    }
}

AcDbObjectIdArray FollowerTable::FollowersOf(AcDbObjectId subject) {
    TakeNewSubjects();
    const auto found = m_bySubject.find(subject);
    return found == m_bySubject.end() ? AcDbObjectIdArray() : found->second;
}

void FollowerTable::Follow(AcDbObjectId id) {
    TakeNewSubjects();
    const auto found = m_records.find(id);
    if (const auto now = found == m_records.end() ? std::nullopt : Describe(id)) {
        const Record& record = found->second;
        const bool movedItself = now->point != record.point || now->location != record.location;
        // While the subject lives, a follower that was moved itself stays where it was put.
        if (const auto* subject = Peek<KyDbPipeSysEntity>(record.subject)) {
            if (!movedItself)
                FollowLiveSubject(id, record, *subject);
        } else if (!(movedItself && Peek<KyDbValveBase>(id)) && !PassToPieceUnder(id, record)) {
            // The subject is gone and no piece took its place. A valve that was moved itself does
            // not get here and is kept.
            OpenForUpkeep<AcDbEntity>(id)->erase();
        }
    }
    if (const auto* attached = Peek<KyDbPipeAttachEntity>(id)) {
        if (const auto* subject = Peek<KyDbPipeSysEntity>(attached->GetSubjectId()))
            OpenForUpkeep<KyDbPipeAttachEntity>(id)->UpdateFromSubject(*subject);
    }
    Remember(id);
}

// A subject that keeps its length was moved as a whole. One that does not was cut or stretched.
void FollowerTable::FollowLiveSubject(AcDbObjectId id, const Record& record, const KyDbPipeSysEntity& subject) {
    const CurvePath &before = record.carrier, after = subject.GetCarrierPath();
    const double param = before.ClosestParam(record.point);
    const AcGePoint3d foot = before.PointAt(param);
    const bool keptLength = std::abs(before.Length() - after.Length()) <= g_distZero;
    // A path from 0 to 10 that now runs from 2 to 12 still holds a foot at 5, yet the follower has
    // to move on to 7. A path that is only reversed starts at the old end and does not count as
    // slid.
    const bool slid = keptLength && !after.StartPoint().Equal3d(before.StartPoint()) &&
                      !after.StartPoint().Equal3d(before.EndPoint());
    if (after.IsEmpty() || (!slid && after.ClosestPoint(foot).Equal3d(foot)))
        return;
    // A member from 0 to 10 cut at 6 keeps 0 to 6; a follower at 8 belongs to the new piece and
    // must not be squeezed onto the old one.
    if (!keptLength && PassToPieceUnder(id, record))
        return;
    const double distance = before.DistanceAt(param);
    // Keeps the proportion: a foot at 4 on a length of 10 lands at 6 when the length becomes 15.
    // An old path without length sends it to the start.
    const double stretch = before.Length() > g_distZero ? after.Length() / before.Length() : 0;
    OpenForUpkeep<AcDbEntity>(id)->transformBy(Carrying(before, distance, after, distance * stretch));
}

// The piece runs the way the subject ran, so a member that merely crosses there is none.
bool FollowerTable::PassToPieceUnder(AcDbObjectId id, const Record& record) {
    // An erased subject is read too, as its class is needed for the comparison. A subject that is
    // no member has no pieces to pass to.
    const auto* former = Peek<KyDbPipeBase>(record.subject, true);
    const double param = record.carrier.ClosestParam(record.point);
    const AcGePoint3d foot = record.carrier.PointAt(param);
    const bool isValve = Peek<KyDbValveBase>(id);
    if (!former || (isValve && HasOtherValveAt(m_database, id, foot)))
        return false;
    for (const KyDbPipeBase* piece : EntitiesAt<KyDbPipeBase>(m_database, foot)) {
        if (piece->isA() != former->isA() || piece->GetDirectionsFrom(foot).empty() ||
            !piece->GetTangentAtPt(foot).isParallelTo(record.carrier.TangentAt(param), g_distZero))
            continue;
        // Nothing is written to a valve: Remember, at the end of Follow, looks up its member
        // again.
        if (const auto attached = OpenForUpkeep<KyDbPipeAttachEntity>(id))
            attached->Attach(piece->objectId(), attached->GetAttachPoint());
        return true;
    }
    return false;
}

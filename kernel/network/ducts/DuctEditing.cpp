/*
 * Moves duct ends, cuts and merges ducts, replaces an offset by a straight duct, puts flanges on
 * and takes them off, and works out the lengths of transitions and offsets. The edits of length
 * come down to ChangeDuctStart and ChangeDuctEnd, and new flanges are made in PutFlange. Where
 * connections have to be brought up to date, the reactor's Update is run after the ducts or nodes
 * at hand have been closed, so that it can open them.
 */
#include "kernel/network/ducts/DuctEditing.h"

#include "kernel/containers/KyPushVar.h"
#include "kernel/network/Members.h"
#include "platform/base/Numbers.h"
#include "platform/catalog/DrawSettings.h"
#include "platform/hvac/Hvac.h"

namespace {

constexpr int kFlangelessSubtype = 1;  // of tees and crosses

bool TakesFlanges(const KyDbHvacDuctFitting& fitting) {
    const FittingType type = fitting.GetFittingType();
    // For tees the remainder drops the part of the subtype that marks round ones, so the
    // flangeless kind is found in both forms.
    return !fitting.IsDrawToSingleLine() &&
           !(type == FittingType::Cross && fitting.GetSubtype() == kFlangelessSubtype) &&
           !(type == FittingType::Tee && fitting.GetSubtype() % kRoundSubtype == kFlangelessSubtype);
}

bool HasFlangeAt(const AcGePoint3d& point) {
    return std::ranges::any_of(KyReactors::HitEntByExtent2d(point), [&](AcDbObjectId id) {
        const auto flange = OpenForRead<KyDbHvacDuctFlange>(id);
        return flange && flange->GetLocation().Equal3d(point);
    });
}

bool PutFlange(AcDbObjectId id, const AcGePoint3d& point) {
    const auto duct = OpenForWrite<KyDbHvacDuct>(id);
    const auto holds = [&](const CurvePath& curve) { return curve.ClosestPoint(point).Equal3d(point); };
    if (!duct || duct->IsDrawToSingleLine() || std::ranges::none_of(duct->GetFinalPipeCurve(), holds))
        return false;
    const KyHvacDuctFlangeManager& settings = KyHvacDuctFlangeManager::GetInstance();
    auto flange = std::make_unique<KyDbHvacDuctFlange>();
    flange->SetFlangeType(settings.flangeEntityType);
    flange->SetOffset(settings.offset);
    flange->SetSealerType(settings.sealer);
    flange->SetLocation(point);
    flange->Attach(id, point);
    flange->UpdateFromDuct(*duct);
    AddToCurrentSpace(std::move(flange));
    return true;
}

// Where the end tangents of each arc of the offset's centre line meet.
AcGePoint3dArray BendCorners(const KyDbHvacDuctFitting& offset) {
    AcGePoint3dArray corners;
    for (const CurveSegment& arc : offset.GetBaseLine().Path().segments) {
        const AcGeVector3d outward = (arc.end - arc.start).crossProduct(offset.GetNormal());
        // The corner lies half a chord times tan(sweep / 2) from the middle of the chord: a
        // quarter circle with a chord of 100 has it 50 away. The sign of the sweep picks the side,
        // and straight segments, with a sweep of zero, have no corner.
        if (std::abs(arc.sweep) > g_angleZero)
            corners.push_back(MidPoint(arc.start, arc.end) + outward * std::tan(arc.sweep / 2) / 2);
    }
    return corners;
}

// Leads both ducts on to the corners of the offset, if it has two. Returns the way between the ducts.
CurveSegment LeadToCorners(const KyDbHvacDuctFitting& offset, KyDbHvacDuct& first, KyDbHvacDuct& second) {
    if (const AcGePoint3dArray corners = BendCorners(offset); corners.size() >= 2) {
        const auto cornerOf = [&](const KyDbHvacDuct& duct) {
            // The end point merely fixes the duct's axis, so it serves whichever end is nearer.
            // Cutting the axis with the line through the corners finds the duct's own corner
            // without knowing its port.
            return MeetingOfLines(corners[0], corners[1] - corners[0], duct.GetEndPoint(), offset.GetVectorA());
        };
        if (const auto from = cornerOf(first), to = cornerOf(second); from && to) {
            HVAC::ExtenDuctToPt(first, *from, false);
            HVAC::ExtenDuctToPt(second, *to, false);
            return CurveSegment::Line(*from, *to);
        }
    }
    return CurveSegment::Line(offset.GetLocationA(), offset.GetLocationB());
}

}  // namespace

void HVAC::ChangeDuctPort(KyDbHvacDuct& duct, bool atEnd, const AcGePoint3d& point, bool deleteFlange) {
    // Has to come before the move, since DeleteDuctFlange finds flanges by their distance from
    // where the end is now.
    if (deleteFlange)
        DeleteDuctFlange(duct, atEnd);
    atEnd ? ChangeDuctEnd(duct, point) : ChangeDuctStart(duct, point);
}

void HVAC::ExtenDuctToPt(KyDbHvacDuct& duct, const AcGePoint3d& point, bool deleteFlange) {
    ChangeDuctPort(duct, IsEndNearer(duct, point), point, deleteFlange);
}

bool HVAC::HaveOneSection(const KyDbHvacDuct& first, const KyDbHvacDuct& second) {
    return first.GetSectionShape() == second.GetSectionShape() && NT::IsEqual(first.GetWidth(), second.GetWidth()) &&
           NT::IsEqual(first.GetSection().GetHeight(), second.GetSection().GetHeight());
}

bool HVAC::MergeSameSectionDuct(KyDbHvacDuct& first, KyDbHvacDuct& second) {
    const bool touch = first.EndsAt(second.GetStartPoint()) || first.EndsAt(second.GetEndPoint());
    // StretchOver stands last because it is the step that lengthens the first duct: nothing is
    // changed until the other tests have passed.
    if (!first.isWriteEnabled() || !second.isWriteEnabled() || !touch || !HaveOneSection(first, second) ||
        !AgreeInMaterial(first, second) || !StretchOver(first, second))
        return false;
    if (first.GetMaterial().IsEmpty())
        first.SetMaterial(second.GetMaterial());
    second.erase();
    return true;
}

AcDbObjectId HVAC::BreakDuctWithPoint(KyDbHvacDuct& duct, AcGePoint3d first, AcGePoint3d second, bool noAutoMerge) {
    if (!duct.isWriteEnabled() || first.Equal3d(duct.GetStartPoint()) || second.Equal3d(duct.GetEndPoint()) ||
        !Holds(duct, first) || !Holds(duct, second))
        return {};
    ReleaseForBreak(duct, noAutoMerge);
    // Copied while the duct still has its full length, so the copy keeps the old end. For a duct
    // from 0 to 1000 and points 400 and 600, the duct becomes 0 to 400 and the copy 600 to 1000.
    auto rest = duct.CloneDuct();
    ChangeDuctEnd(duct, first);
    ChangeDuctStart(*rest, second);
    return AddToCurrentSpace(std::move(rest));
}

AcDbObjectId HVAC::BreakDuctWithPoint(KyDbHvacDuct& duct, const AcGePoint3d& point, bool noAutoMerge) {
    return BreakDuctWithPoint(duct, point, point, noAutoMerge);
}

int HVAC::BreakDuctWithFit(const AcDbObjectIdArray& ducts) {
    int count = 0;
    for (const AcDbObjectId id : ducts) {
        const auto duct = OpenForWrite<KyDbHvacDuct>(id);
        if (!duct)
            continue;
        // Sorted from the far end, because the duct keeps the piece before a cut. With nodes at
        // 300 and 700, the cut at 700 leaves 0 to 700, which still holds 300. Nodes at the same
        // parameter give one cut.
        std::map<double, AcGePoint3d, std::greater<>> lastFirst;
        for (const AcDbObjectId connected : duct->GetConnectEnt(KyDbPipeNodeBase::desc())) {
            const auto node = OpenForRead<KyDbPipeNodeBase>(connected);
            if (const auto param = node ? duct->getParamAtPoint(node->GetLocation()) : std::nullopt)
                lastFirst[*param] = node->GetLocation();
        }
        for (const auto& [param, point] : lastFirst)
            BreakDuctWithPoint(*duct, point, false);
        ++count;
    }
    return count;
}

bool HVAC::BreakOffsetToDuct(AcDbObjectId offsetId, AcDbObjectId firstDuct, AcDbObjectId secondDuct) {
    const auto offset = OpenForWrite<KyDbHvacDuctFitting>(offsetId);
    auto first = OpenForWrite<KyDbHvacDuct>(firstDuct), second = OpenForWrite<KyDbHvacDuct>(secondDuct);
    if (!offset || !first || !second || offset->GetFittingType() != FittingType::Offset)
        return false;
    const double ratio = offset->GetRadiusOfCur();
    // Two elbows have to fit into the sideways distance, with radii of ratio times width. With a
    // ratio of 1 and widths of 400 and 300, the offset must lead at least 700 to the side.
    if (NT::Greater(ratio * (offset->GetWidthA() + offset->GetWidthB()), offset->GetHoriOffsetLength()))
        return false;

    const CurveSegment way = LeadToCorners(*offset, *first, *second);
    auto between = (NT::Greater(first->GetWidth(), second->GetWidth()) ? first : second)->CloneDuct();
    between->SetDuctType(DuctType::Horizontal);
    between->SetStartPoint(way.start);
    between->SetEndPoint(way.end);
    between->SetSweepAngle(0);
    first.close();
    second.close();
    offset->erase();

    // Set before the update, so that the elbows made there can take the bend ratio of the offset
    // instead of the current default.
    const KyPushVar<KyDbHvacDefaultFitData> radii(&g_HvacFitAndDisplayData, {ratio, ratio});
    const AcDbObjectId id = AddToCurrentSpace(std::move(between));
    KyReactors::GetCurDocReactor()->Update();
    const AcDbObjectIdArray elbows = OpenForRead<KyDbHvacDuct>(id)->GetConnectEnt(KyDbHvacDuctFitting::desc());
    AddFlange(elbows);
    return true;
}

void HVAC::DeleteDuctFlange(KyDbHvacDuct& duct, bool atEnd) {
    for (const AcDbObjectId id : duct.GetAttachObjectId()) {
        const auto flange = OpenForWrite<KyDbHvacDuctFlange>(id);
        // Half the thickness is taken off, so a flange whose face touches the end counts as well:
        // one 40 thick and centred 20 away gives 0 and is erased.
        if (flange && EndOf(duct, atEnd).distanceTo(flange->GetLocation()) - flange->GetThickness() / 2 <= g_distZero)
            flange->erase();
    }
}

void HVAC::AddFlange(KyDbPipeNodeBase& node) {
    const auto* fitting = KyDbHvacDuctFitting::cast(&node);
    if (!node.isWriteEnabled() || (fitting && !TakesFlanges(*fitting)))
        return;
    std::set<int> listed;
    if (fitting) {
        for (const auto& flange : fitting->GetAttachFlangeData())
            listed.insert(flange.branchIndex);
    }
    const std::vector<CurvePath> branches = node.GetBranchCurves();
    for (int i = 0; i < std::ssize(branches); ++i) {
        const AcGePoint3d port = branches[i].EndPoint();
        if (listed.contains(i) || HasFlangeAt(port))
            continue;
        for (const AcDbObjectId duct : node.GetConnectEnt(KyDbHvacDuct::desc())) {
            if (PutFlange(duct, port))
                break;
        }
    }
}

void HVAC::AddFlange(AcDbObjectId node) {
    AddFlange(AcDbObjectIdArray{node});
}

void HVAC::AddFlange(const AcDbObjectIdArray& nodes) {
    if (KyHvacDuctFlangeManager::GetInstance().flangeType == KyHvacDuctFlangeManager::kNoFlanges)
        return;
    AcDbObjectIdArray work = nodes;
    AcDbObjectIdSet done;
    // Goes by index because the list grows in the loop. Fittings add their neighbours, so the work
    // spreads through connected fittings up to the next valve, which gets flanges but leads no
    // further. The set of done ids ends the loop where the network is a ring.
    for (size_t i = 0; i < work.size(); ++i) {
        auto node = done.insert(work[i]).second ? OpenForWrite<KyDbPipeNodeBase>(work[i]) : Opened<KyDbPipeNodeBase>();
        if (!node)
            continue;
        if (!KyDbValveBase::cast(node.get()))
            std::ranges::copy(node->GetConnectEnt(KyDbPipeNodeBase::desc()), std::back_inserter(work));
        AddFlange(*node);
        node.close();
        KyReactors::GetCurDocReactor()->Update();
    }
}

double HVAC::CalculateTransAxisLength(const SHvacDuctTransData& data, double firstWidth, double secondWidth) {
    constexpr double kLengthPerChange = 1.5, kShortest = 100;
    const double change = std::abs(firstWidth - secondWidth), angle = ToRadians(data.angle);
    if (data.lengthMode == TransitionLength::Fixed)
        return data.length;
    if (data.lengthMode != TransitionLength::ByAngle || angle <= g_angleZero)
        return kLengthPerChange * change + kShortest;
    // Centred, both sides slope by half the angle: a change of 200 at 60 degrees gives 100 / tan
    // 30 = 173. Off centre, one side is taken to make the whole change: 200 / tan 60 = 115.
    return std::abs(data.eccentricity) <= g_fZero ? change / 2 / std::tan(angle / 2) : change / std::tan(angle);
}

void HVAC::CalOffsetSize(double& length, double& offset, const SHvacDuctOffsetData& data) {
    enum Calculation { kBySizes, kByOffset };
    constexpr double kUsualAngle = ToRadians(60), kRectangularStraight = 100, kRoundStraight = 50;
    const bool bent = data.offsetType == 0 || data.offsetType == kRoundSubtype;
    double angle = ToRadians(data.angle);
    if (angle <= g_angleZero || angle >= kHalfPi - g_angleZero)
        angle = kUsualAngle;

    offset = data.offset;
    // Two equal arcs of radius size * ratio each lead radius * (1 - cos) sideways: a size of 400,
    // a ratio of 1 and 60 degrees give 2 * 400 * 0.5 = 400.
    if (data.calculationMode == kBySizes && bent && std::abs(offset) <= g_distZero)
        offset = 2 * std::max(data.width, data.height) * data.radiusRatio * (1 - std::cos(angle));
    // Two arcs that turn by the angle and back have a chord at half of it, hence angle / 2 for
    // bent types. A rectangular one with an offset of 400 at 60 degrees gives 400 / tan 30 = 693,
    // and 793 with its straight part.
    if (data.calculationMode != kBySizes && data.calculationMode != kByOffset)
        length = data.length;
    else
        length = offset / std::tan(bent ? angle / 2 : angle) +
                 (data.offsetType < kRoundSubtype ? kRectangularStraight : kRoundStraight);
}

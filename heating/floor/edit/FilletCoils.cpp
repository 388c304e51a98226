// Rounds the corners of coils, of pipes and of plain curves, in place of the bends that they have.

#include "heating/common/OrvoFhFunction.h"
#include "heating/floor/coils/CoilEditing.h"
#include "heating/floor/common/CoilPipes.h"
#include "heating/floor/common/CoilSelection.h"
#include "heating/floor/common/Corners.h"
#include "heating/floor/common/CurveEnds.h"
#include "heating/floor/edit/CurveFillet.h"
#include "kernel/network/Members.h"
#include "kernel/nt/NT.h"
#include "platform/base/DefaultValues.h"
#include "platform/base/Numbers.h"
#include "platform/editor/ArxDbg.h"

namespace {

constexpr char kRadiusKey[] = "HVAC\\DBCN\\COILS\\YJBJ";
constexpr char kRadiusKeyword[] = "Z";
constexpr double kDefaultRadius = 100;

double StoredRadius() {
    double typed = 0;
    // What is stored is the number as typed, and it is divided by the drawing scale on reading:
    // 100 at a scale of 2 gives 50. The default is used undivided.
    return HVAC::GetDefaultValue(kRadiusKey, typed) ? typed / NT::GetDrawingScale() : kDefaultRadius;
}

void AskRadius(double& radius) {
    ArxDbgUiPrDoubleDef prompt("请输入圆角半径", {}, ArxDbgUiPrDouble::kAny, radius);
    // Any other answer leaves the radius and the stored value as they were.
    if (prompt.go() != ArxDbgUiPrBase::kOk)
        return;
    radius = prompt.value() / NT::GetDrawingScale();
    // The typed number is stored, not the divided one, because StoredRadius divides again.
    HVAC::SetDefaultValue(kRadiusKey, prompt.value());
}

// What was picked before a keyword stays picked. Empty when the user cancels.
AcDbObjectIdArray SelectCoils(CoilScope& scope, double& radius) {
    OrvoSelect& select = *OrvoSelect::GetInstance();
    AcDbObjectIdArray kept, picks;
    SelectStatus status;
    for (;;) {
        const CString prompt = "\n请选择盘管或 [" + scope.SwitchOption() + "/半径(Z)]<" + scope.Current() +
                               " 半径=" + NT::ftoa(radius) + ">";
        CString keyword;
        status = select.SelectEntity(prompt, "Q Z", keyword, picks, CoilScope::Filter());
        // A selection can also end by a key press. It is then handled like a typed keyword, and
        // the picks of this round are kept.
        if (status == SelectStatus::Normal)
            keyword = select.GetPressKey();
        if (keyword == CoilScope::kSwitchKey)
            scope.Switch();
        else if (keyword == kRadiusKeyword)
            AskRadius(radius);
        else if (status != SelectStatus::None)
            break;
        NT::EntityRedraw(picks, RedrawMode::Highlight);
        kept.insert(kept.end(), picks.begin(), picks.end());
    }
    NT::EntityRedraw(kept, RedrawMode::Unhighlight);
    // After a cancel, earlier picks are dropped too, once their highlighting has been removed.
    if (status != SelectStatus::Normal)
        return {};
    AcDbObjectIdSet taken(picks.begin(), picks.end());
    // Earlier picks are added behind the last ones, without doubles: A and B before a keyword and
    // then B and C give B, C, A.
    std::ranges::copy_if(kept, std::back_inserter(picks), [&](AcDbObjectId id) { return taken.insert(id).second; });
    return picks;
}

// Coils and polyline pipes get their own bends here.
void SortFilletSelection(const AcDbObjectIdArray& ids, AcDbObjectIdArray& pipes, AcDbObjectIdArray& curves,
                         double radius) {
    for (const AcDbObjectId id : ids) {
        if (const auto coil = OpenForWrite<KyDbHvacCoilPipe>(id)) {
            ChangeCoil(*coil, [&] { coil->SetRadius(radius); });
        } else if (const auto pipe = OpenForWrite<KyDbHvacPipe>(id)) {
            pipes.push_back(id);
            // A polyline pipe holds its corners within its own course, so they are rounded here.
            // It is still listed with the others, for its corners with its neighbours.
            if (pipe->GetPipeType() == PipeType::Polyline)
                pipe->SetBasePoly(Refilleted(pipe->GetBasePoly(), radius));
        } else if (IsPlainCurve(id) && OpenForWrite<AcDbCurve>(id)) {
            curves.push_back(id);
        }
    }
}

void CloseCornerOf(KyDbHvacPipe& bend) {
    // A bend is taken out when it has exactly two neighbours whose lines meet. In the other cases
    // it stays as it is.
    const AcDbObjectIdArray neighbours = bend.GetConnectEnt(KyDbHvacPipe::desc());
    if (neighbours.size() != 2)
        return;
    const auto first = OpenForWrite<KyDbHvacPipe>(neighbours[0]), second = OpenForWrite<KyDbHvacPipe>(neighbours[1]);
    if (!first || !second)
        return;
    // A winding pipe crosses the other one's line in many places.
    const AcGePoint3d middle = bend.path().PointAt(0.5);
    // Both pipes are extended for this, because the bend has kept them short of the corner. Of
    // several crossings, the one nearest to the middle of the bend is its corner.
    const auto corner = NearestInPlan(first->intersectWith(*second, AcDb::kExtendBoth), middle);
    if (!corner)
        return;
    // The ends next to the bend are moved to the corner, so that the two pipes touch again and
    // InsertBendPipes can find them.
    MoveNearerEnd(*first, *corner, *corner);
    MoveNearerEnd(*second, *corner, *corner);
    bend.erase();
}

// Returns the straight pipes.
AcDbObjectIdArray RemoveBendPipes(const AcDbObjectIdArray& pipes) {
    AcDbObjectIdArray straight;
    for (const AcDbObjectId id : pipes) {
        // A pipe that is not straight is left out of the result even if its corner could not be
        // closed, so it gets no new bends.
        if (const auto pipe = OpenForWrite<KyDbHvacPipe>(id); pipe && IsStraight(*pipe))
            straight.push_back(id);
        else if (pipe)
            CloseCornerOf(*pipe);
    }
    return straight;
}

void InsertBendPipes(const AcDbObjectIdArray& pipes, double radius) {
    const CurveEnds ends(pipes);
    for (size_t i = 0; i < pipes.size(); ++i) {
        const auto first = OpenForWrite<KyDbHvacPipe>(pipes[i]);
        for (const size_t j : ends.Touching(i)) {
            // Each pair is handled from its lower place, since a second pass would try to open the
            // same corner again. When there is nothing to do, the empty handle skips the rest.
            const auto second = first && j > i ? OpenForWrite<KyDbHvacPipe>(pipes[j]) : Opened<KyDbHvacPipe>();
            if (const auto corner = second ? CornerBetween(*first, *second) : std::nullopt) {
                const CurveSegment bend =
                    OpenCorner(*first, *second, *corner, corner->SetbackWithinHalves(radius), radius);
                AddToCurrentSpace(LinkLike(*first, bend));
            }
        }
    }
}

}  // namespace

void OrvoFhFunction::FilletCoils() {
    CoilScope scope("处理");
    double radius = StoredRadius();
    AcDbObjectIdArray ids = SelectCoils(scope, radius);
    if (ids.empty())
        return;
    scope.Complete(ids);

    // The prompt accepts negative numbers, so just the size counts from here on.
    radius = std::abs(radius);
    AcDbObjectIdArray pipes, curves;
    SortFilletSelection(ids, pipes, curves, radius);
    // Old bends go first and the pipes meet in sharp corners; new bends are then put there. With a
    // radius of zero the work stops at the sharp corners.
    const AcDbObjectIdArray straight = RemoveBendPipes(pipes);
    if (radius > g_fZero)
        InsertBendPipes(straight, radius);
    // Does nothing when no plain curves were selected.
    FilletPlainLoops(curves, radius);
    scope.Store();
}

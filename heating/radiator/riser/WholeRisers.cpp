// Moving, copying and deleting a diagram's riser as one object.

#include "heating/common/Cloning.h"
#include "heating/common/OrvoFhFunction.h"
#include "kernel/equipment/riser/OrvoGroupRiser.h"
#include "kernel/nt/NT.h"
#include "platform/base/Numbers.h"
#include "platform/editor/ArxDbg.h"
#include "platform/hvac/Hvac.h"

namespace {

// In force while a riser is picked; DragFromBasePoint sets its own snap for the base point.
constexpr int kPickSnaps = SnapPoint::kEnd | SnapPoint::kMiddle;
// MoveRisers ends when a pick yields fewer entities than this. A label with two pieces of pipe
// just reaches it.
constexpr size_t kFewestToMove = 3;

ResBufList ClassFilter() {
    // The names are joined by commas into one pattern, which matches an entity of any of the three
    // classes.
    return {{AcDb::kDxfStart,
             Join({KyDbHvacPipe::kDxfName, KyDbHvacPipeEquipment::kDxfName, KyDbHvacPipeLabel::kDxfName}, ",")}};
}

ResBufList ClassAndKindFilter() {
    ResBufList filter = ClassFilter();
    // The group is added to the class condition, so an entity has to pass both: one of the classes
    // and one of the kinds between the two operators.
    filter.emplace_back(AcDb::kDxfOperator, "<or");
    for (const int kind : {static_cast<int>(PipeType::Ordinary), static_cast<int>(EquipType::DiagramRadiator),
                           static_cast<int>(EquipType::RiserJoint), static_cast<int>(LabelType::RiserNumber)})
        filter.emplace_back(kFilterKind, kind);
    filter.emplace_back(AcDb::kDxfOperator, "or>");
    return filter;
}

// All entities of the picked riser; nothing after a cancel, and for a pick that is not on a riser.
std::optional<AcDbObjectIdArray> PickRiser(const CString& prompt, const ResBufList& filter) {
    AcDbObjectId picked;
    SelectStatus status;
    // A status of None only repeats the prompt; every other status leaves the loop.
    do {
        status = OrvoSelect::GetInstance()->SingleSelectEntity(prompt, picked, filter);
    } while (status == SelectStatus::None);
    OrvoGroupRiser riser;
    if (status != SelectStatus::Normal || !riser.Attach(picked))
        return std::nullopt;
    AcDbObjectIdArray ids = riser.GetEntities();
    // The joints are appended at the back, which keeps the label in front, where NumberAndPlace
    // expects it. Either id may be null.
    for (const AcDbObjectId joint : {riser.supJointId, riser.retJointId}) {
        if (joint)
            ids.push_back(joint);
    }
    return ids;
}

// `eraseOnCancel` is true for fresh clones, which are already in the drawing and must go if the
// user gives up. For a move it is false, so that the originals stay.
void DragFromBasePoint(const AcDbObjectIdArray& ids, bool eraseOnCancel) {
    const TemporarySnaps snaps(SnapPoint::kNearest);
    if (AcGePoint3d base; OrvoSelect::GetInstance()->SelectPoint("\n请指定基准点", base) == SelectStatus::Normal)
        NT::DragGenEntity(ids, base, eraseOnCancel);
    else if (eraseOnCancel)
        NT::Erase(ids);
}

// The largest number at the end of any riser label's code, whatever its prefix, or 0 without
// labels. Codes ending in 3, 12 and 7 give 12.
int GetMaxRiserNumber() {
    int largest = 0;
    for (const AcDbObjectId id : OrvoGroupRiser::GetAllLabelIds()) {
        const CString code = OpenForRead<KyDbHvacPipeLabel>(id)->GetLabelDataAt(0).value;
        largest = std::max(largest, TruncateToInt(NT::GetCStringRightNumber(code)));
    }
    return largest;
}

CString NumberAtEndOf(const CString& code) {
    return NT::ftoa(NT::GetCStringRightNumber(code));
}

// Proposes the former prefix with the next free number: from "L3", with 12 as the largest number
// in use, the prefix is "L" and the proposal "L13". Only a cancel returns nothing.
std::optional<CString> AskNewCode(const CString& formerCode) {
    const int numberAt = formerCode.ReverseFind(NumberAtEndOf(formerCode));
    // When the number's text is not found in the code, the whole code serves as the prefix.
    const CString prefix = numberAt < 0 ? formerCode : formerCode.Left(numberAt);
    const CString proposal = prefix + NT::ftoa(GetMaxRiserNumber() + 1.0);
    ArxDbgUiPrString prompt("\n输入新立管编号<" + proposal + ">");
    if (prompt.go() == ArxDbgUiPrBase::kCancel)
        return std::nullopt;
    const CString& answer = prompt.value();
    // An empty answer takes the proposal and a bare number gets the prefix, so "20" becomes "L20".
    // Other text is used as typed.
    return answer.IsEmpty() ? proposal : answer == NumberAtEndOf(answer) ? prefix + answer : answer;
}

// A riser's label is the first of its entities.
void NumberAndPlace(const AcDbObjectIdArray& clones, bool copiedAll) {
    KyHvacDuctLabelData item;
    if (const auto label = OpenForRead<KyDbHvacPipeLabel>(clones.front()))
        item = label->GetLabelDataAt(0);
    const std::optional<CString> code = AskNewCode(item.prefix + item.value);
    if (!code)
        return NT::Erase(clones);
    if (const auto label = OpenForWrite<KyDbHvacPipeLabel>(clones.front())) {
        // The copied data is cleared first, so that the label holds the new code alone.
        label->RemoveALLLabelData();
        label->AddLabelData({"CODE", *code});
    } else if (!copiedAll) {
        return;
    }
    DragFromBasePoint(clones, true);
}

}  // namespace

void OrvoFhFunction::MoveRisers() {
    const TemporarySnaps snaps(kPickSnaps);
    while (const auto ids = PickRiser("\n请选择要移动的立管", ClassFilter())) {
        if (ids->size() < kFewestToMove)
            return;
        DragFromBasePoint(*ids, false);
        KyReactors::GetCurDocReactor()->Update();
    }
}

void OrvoFhFunction::CopyRisers() {
    const TemporarySnaps snaps(kPickSnaps);
    while (const auto ids = PickRiser("\n请选择要复制的立管", ClassAndKindFilter())) {
        AcDbObjectIdArray clones;
        const Acad::ErrorStatus status = CopyEntitiesToCurrentSpace(*ids, clones);
        // A partial copy still goes on, with the status passed along; only an empty one ends the
        // command.
        if (clones.empty())
            return;
        NumberAndPlace(clones, status == Acad::eOk);
        // Until this, the clones are connected to their sources, on which they were made.
        KyReactors::GetCurDocReactor()->Update();
    }
}

void OrvoFhFunction::DeleteRisers() {
    while (const auto ids = PickRiser("\n请选择要删除的立管", ClassAndKindFilter())) {
        // The joints go with the rest, as PickRiser has already added them to the list.
        NT::Erase(*ids);
        KyReactors::GetCurDocReactor()->Update();
    }
}

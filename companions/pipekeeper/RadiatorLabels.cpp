/*
 * Labels radiator blocks with their piece counts and replaces the labels of an earlier run. A
 * label carries its radiator's handle, and LabelRad gathers the labels present by that handle
 * before it begins. For each radiator it composes the count, erases the old labels and then adds
 * the new text, on a label layer derived from the radiator's own.
 */
#include "companions/pipekeeper/RadiatorLabels.h"

#include <map>

#include "companions/pipekeeper/CHKRadiator.h"
#include "companions/pipekeeper/CNTPipe.h"
#include "kernel/nt/NT.h"
#include "platform/catalog/SystemLayers.h"

namespace {

constexpr double kTextDistance = 0.8;  // from the block to the middle of the text, in text heights

// "12", "10+8" or "1.2米"; empty without a count.
CString CountText(AcDbObjectId id) {
    const CHKRadiator radiator(id);
    std::vector<SHKRadPieceNum> groups;
    if (!radiator.GetPiecesNum(groups))
        return {};
    CStringArray counts;
    for (const SHKRadPieceNum& group : groups)
        counts.push_back(NT::ftoa(group.pieces));
    return Join(counts, "+") + (radiator.GetUnit() == "片" ? CString() : radiator.GetUnit());
}

AcDbObjectId LabelLayerOf(const AcDbEntity& radiator) {
    CString id;
    // A layer outside the scheme has no id, so its own name serves as the stem of the label layer.
    if (!NT::GetKNtLayer(radiator.layer(), id))
        id = radiator.layer();
    return KyDtInitLayer(NT::GetUserLayer(id + "标注"));
}

// Over the middle of the block's upper edge, which turns with the reference.
std::unique_ptr<AcDbText> MakeLabel(const AcDbBlockReference& radiator, const AcDbExtents& symbol,
                                    const CString& count) {
    const AcGeMatrix3d placement = radiator.blockTransform();
    // The extents are in the block's own coordinates; the placement carries the edge's middle into
    // the drawing.
    const AcGePoint3d edge = placement * AcGePoint3d(symbol.center().x, symbol.maxPoint().y);
    // Normalized, because the placement also holds the block's scale, which must not stretch the
    // distance to the text.
    const AcGeVector3d outwards = (placement * AcGeVector3d::kYAxis).normal();
    // Folds the rotation into a half turn, so that the text never stands on its head: 180° becomes
    // 0°. The small shift by g_angleZero settles the tie at a quarter turn, so 90° and 270° both
    // give 90° and read the same way.
    const double turn = std::remainder(radiator.rotation() - g_angleZero, kPi) + g_angleZero;

    auto text = std::make_unique<AcDbText>(edge, count, 0, std::abs(turn) < g_fZero ? 0 : GetStdAngle(turn));
    NT::PrepareTextStyle();
    NT::SetTextAttribute(text.get(), false);
    // The distance is counted in text heights, so this comes after SetTextAttribute.
    text->alignAt(edge + outwards * (kTextDistance * text->height()), AcDb::kTextCenter, AcDb::kTextVertMid);
    text->setLayer(LabelLayerOf(radiator));
    NT::SetXdata(text.get(), plain::kLabelledRadiator, HandleToText(radiator.handle()));
    return text;
}

std::map<CString, AcDbObjectIdArray> LabelsByRadiatorHandle() {
    std::map<CString, AcDbObjectIdArray> labels;
    for (const AcDbObjectId id : WorkingDatabase().entitiesOfClass(AcDbText::desc())) {
        // Texts without the key are not labels of radiators and stay out of the map.
        if (CString handle; NT::GetXdata(id, plain::kLabelledRadiator, handle))
            labels[handle].push_back(id);
    }
    return labels;
}

}  // namespace

bool NT::LabelRad(const AcDbObjectIdArray& radiators) {
    auto earlier = LabelsByRadiatorHandle();
    const auto erase = [](AcDbObjectId label) { return Erase(label) == Acad::eOk; };
    bool labelled = false;
    for (const AcDbObjectId id : radiators) {
        const CString count = CountText(id);
        const auto radiator = OpenForRead<AcDbBlockReference>(id);
        const auto block = OpenForRead<AcDbBlockTableRecord>(radiator ? radiator->blockTableRecord() : AcDbObjectId());
        // An earlier label on a locked layer stays, and gets no second one.
        if (!block || count.IsEmpty() || !std::ranges::all_of(earlier[HandleToText(id.handle())], erase))
            continue;
        AddToCurrentSpace(MakeLabel(*radiator, block->getGeomExtents(), count));
        labelled = true;
    }
    return labelled;
}

/*
 * Places fan-coil drawings as block references and rebuilds such a reference to mirror or label
 * it. Both rebuilds work on an unplaced copy, change its parts in the block's own frame and hand
 * them to GiveNewBlock, so position, rotation and scale stay with the reference itself. Labelling
 * also asks CKTDatabaseOperation where the text belongs.
 */
#include "kernel/equipment/FanCoilBlocks.h"

#include "kernel/equipment/CKTDatabaseOperation.h"
#include "kernel/nt/Blocks.h"
#include "kernel/nt/NT.h"
#include "platform/editor/Editor.h"

namespace {

constexpr char kLabelLayerId[] = "空调-平面图风机盘管标注";
constexpr double kLabelLinesPerWidth = 12;

void PutOnLayer(AcDbEntity& entity, const CString& layerId) {
    entity.setLayer(NT::GetUserLayer(layerId));
    entity.setColorIndex(kColorByLayer);
}

bool MakeWritable(AcDbBlockReference* reference) {
    return reference && (reference->isWriteEnabled() || reference->upgradeOpen() == Acad::eOk);
}

// A copy at the origin, without rotation and scale.
std::unique_ptr<AcDbBlockReference> Unplaced(const AcDbBlockReference& reference) {
    // The new block is drawn through the reference, which applies its placement again. Parts taken
    // from a placed copy would be moved, turned and scaled twice.
    std::unique_ptr<AcDbBlockReference> copy = reference.clone();
    copy->setPosition(AcGePoint3d::kOrigin);
    copy->setRotation(0);
    copy->setScaleFactors({1, 1, 1});
    return copy;
}

// Copies of the reference may share its former block, so that one is never edited.
void GiveNewBlock(AcDbBlockReference& reference, EntityList parts) {
    // Read before the switch, because afterwards the reference no longer knows it. The erasure
    // comes last, when this reference has stopped using the block.
    const AcDbObjectId former = reference.blockTableRecord();
    reference.setBlockTableRecord(DefineAnonymousBlock(std::move(parts)));
    PutOnLayer(reference, kFanCoilLayerId);
    EraseAnonymousBlockIfUnused(former);
}

// A drawing without extent in a direction would divide by zero, so it keeps the factor 1. Wanted
// 1200 with 600 present gives 2.
double ScaleTo(double wanted, double present) {
    return present > g_fZero ? wanted / present : 1;
}

AcGePoint3d LabelPoint(const CKTDatabaseOperation& database, const AcDbBlockReference& reference,
                       const CString& blockName, const AcDbExtents& box) {
    AcGePoint3d point;
    database.GetFCUBzInsertPoint(blockName, point);
    // The origin stands for "no place known": an unknown block leaves the point there, and
    // SaveConnections registers new blocks with it. The label then goes halfway from the origin to
    // the box's centre in Y; a box from 0 to 600 gives 150.
    if (point.isEqualTo(AcGePoint3d::kOrigin))
        point = {0, box.center().y / 2, box.center().z};
    // The flip words may occur together, so each axis is tested by itself.
    CString flips;
    NT::GetXdata(&reference, kFlipModeKey, flips);
    return {flips.Contains(kFlippedLeftRight) ? -point.x : point.x, flips.Contains(kFlippedUpDown) ? -point.y : point.y,
            point.z};
}

// In the block's frame, such that it reads upright and undistorted in the drawing.
std::unique_ptr<AcDbText> MakeLabel(const AcDbBlockReference& reference, const CString& label, const AcGePoint3d& point,
                                    double height) {
    auto text = std::make_unique<AcDbText>(point, label, 1);
    NT::CreateKNtTextStyle();
    NT::SetTextAttribute(text.get(), true);
    if (height > g_fZero)
        text->setHeight(height);
    // Undoes an uneven stretch. With scales X 2 and Y 1 the factor is 0.5, so the letters come out
    // 2 * 0.5 = 1 wide for a height scale of 1.
    text->setWidthFactor(ScaleTo(std::abs(reference.scaleFactors().y), std::abs(reference.scaleFactors().x)));
    const double angle = GetStdAngle(WcsToUcs(reference.rotation()));
    // Beyond 90 and up to 270 degrees the text would stand on its head, so it gets a half turn
    // within the block. A reference at 180 degrees then shows it at 360; one at exactly 90 is left
    // alone.
    if (NT::Greater(angle, kHalfPi) && NT::LessOrEqual(angle, kPi + kHalfPi))
        text->setRotation(kPi);
    text->alignAt(point, AcDb::kTextMid, AcDb::kTextVertMid);
    PutOnLayer(*text, kLabelLayerId);
    return text;
}

}  // namespace

CString NT::GetFCUDwgFilesPath() {
    return GetOrvo2DPath() + "Dwglib\\FJPG\\";
}

CString NT::GetFCUDwgFile(const CString& drawingName) {
    return JoinInside(GetFCUDwgFilesPath(), drawingName + ".dwg").value_or("");
}

int NT::InsertFCUBlock(const CString& drawingName, const CString& blockName, const AcGePoint3d& position, double scale,
                       double rotation, AcDbObjectId& id) {
    // Zero measures mean no stretching; the uniform scale below is the only one. On RTERROR `id`
    // is left as it was.
    auto reference = CreateFCUBlockReference(GetFCUDwgFile(drawingName), blockName, 0, 0);
    if (!reference)
        return RTERROR;
    reference->setPosition(position);
    reference->setScaleFactors({scale, scale, scale});
    reference->setRotation(rotation);
    id = AddToCurrentSpace(std::move(reference));
    return RTNORM;
}

int NT::GetFCUBlkTblRecID(const CString& path, const CString& blockName, AcDbObjectId& block) {
    return DefineBlockFromDrawing(path, blockName, block) == Acad::eOk ? RTNORM : RTERROR;
}

std::unique_ptr<AcDbBlockReference> NT::CreateFCUBlockReference(const CString& path, const CString& blockName,
                                                                double length, double width) {
    AcDbObjectId block;
    if (GetFCUBlkTblRecID(path, blockName.IsEmpty() ? kAnonymousBlockName : blockName, block) != RTNORM)
        return nullptr;
    auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, block);
    if (length > 0 && width > 0) {
        // Measured while the reference is still unscaled, so this is the block's own size. A 600
        // by 300 drawing wanted at 1200 by 600 gets the factors 2 and 2.
        const AcGeVector3d size = reference->getGeomExtents().size();
        reference->setScaleFactors({ScaleTo(length, size.x), ScaleTo(width, size.y), 1});
    }
    PutOnLayer(*reference, kFanCoilLayerId);
    return reference;
}

// ReflectedFCUBlockReference exchanges the block and leaves the scale alone, so its mirroring does
// not show here.
bool NT::CheckFCUIsMirror(AcDbObjectId id) {
    const auto* reference = Peek<AcDbBlockReference>(id);
    return reference && reference->scaleFactors().x < 0;
}

bool NT::ReflectedFCUBlockReference(AcDbBlockReference* reference, bool across) {
    if (!MakeWritable(reference))
        return false;
    EntityList parts;
    // A failure returns before GiveNewBlock, so the reference still has its former block.
    if (Unplaced(*reference)->explode(parts) != Acad::eOk) {
        acutPrintf("翻转失败!");
        return false;
    }
    // The mirroring goes through the block's origin, which keeps the insertion point in place.
    const auto mirror = AcGeMatrix3d::mirroring({}, across ? AcGeVector3d::kYAxis : AcGeVector3d::kXAxis);
    for (const auto& part : parts)
        part->transformBy(mirror);
    GiveNewBlock(*reference, std::move(parts));
    return true;
}

bool NT::ReflectedFCUBlockReference(AcDbObjectId id, bool across) {
    return ReflectedFCUBlockReference(OpenForWrite<AcDbBlockReference>(id).get(), across);
}

bool NT::AddOrModifyFCUXhBz(AcDbBlockReference* reference, const CString& blockName, const CString& label) {
    CKTDatabaseOperation database;
    if (!database.Initial() || !MakeWritable(reference))
        return false;
    std::unique_ptr<AcDbBlockReference> unit = Unplaced(*reference);
    // Taken first, since `unit` is exploded or moved away below.
    const AcDbExtents box = unit->getGeomExtents();
    EntityList parts;
    // A labelled reference is opened up one level and loses its texts there, so a new label
    // replaces the old one without nesting the block deeper. An unlabelled one goes whole into the
    // new block.
    if (CheckFCUBlockHaveBz(reference)) {
        unit->explode(parts);
        std::erase_if(parts, [](const auto& part) { return part->isKindOf(AcDbText::desc()); });
    } else {
        parts.push_back(std::move(unit));
    }
    const AcGePoint3d point = LabelPoint(database, *reference, blockName, box);
    // A box 600 deep gives letters 50 high.
    parts.push_back(MakeLabel(*reference, label, point, box.size().y / kLabelLinesPerWidth));
    GiveNewBlock(*reference, std::move(parts));
    return true;
}

bool NT::AddOrModifyFCUXhBz(AcDbObjectId id, const CString& blockName, const CString& label) {
    return AddOrModifyFCUXhBz(OpenForWrite<AcDbBlockReference>(id).get(), blockName, label);
}

// Judged by the layer of the entities directly in the block, whatever their type; nested blocks
// are not searched.
bool NT::CheckFCUBlockHaveBz(const AcDbBlockReference* reference) {
    const auto* block = reference ? Peek<AcDbBlockTableRecord>(reference->blockTableRecord()) : nullptr;
    const CString layer = GetMngUserLayer(kLabelLayerId);
    return block && std::ranges::any_of(block->entityIds(),
                                        [&](AcDbObjectId id) { return Peek<AcDbEntity>(id)->layer() == layer; });
}

bool NT::CheckFCUBlockHaveBz(AcDbObjectId id) {
    return CheckFCUBlockHaveBz(OpenForRead<AcDbBlockReference>(id).get());
}

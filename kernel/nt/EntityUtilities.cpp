#include "kernel/nt/EntityUtilities.h"

#include <algorithm>

#include "platform/drawing/AcDbDatabase.h"
#include "platform/hvac/attached/KyDbHvacPipeLabel.h"

namespace {

Acad::ErrorStatus StatusOf(AcDbObjectId appended) {
    return appended ? Acad::eOk : Acad::eInvalidInput;
}

CString PlainTextOf(const AcDbMText& paragraph) {
    EntityList pieces;
    paragraph.explode(pieces);
    CString text;
    for (const auto& piece : pieces) {
        if (const auto* line = AcDbText::cast(piece.get()))
            text += line->textString();
    }
    return text;
}

std::optional<CString> TextOf(const AcDbEntity& entity) {
    if (entity.isA() == AcDbText::desc())
        return AcDbText::cast(&entity)->textString();
    if (const auto* paragraph = AcDbMText::cast(&entity))
        return PlainTextOf(*paragraph);
    if (const auto* label = KyDbHvacPipeLabel::cast(&entity);
        label && label->GetLabelType() == LabelType::Comment && label->GetCommonLabelType() == 0)
        return label->GetContent();
    return std::nullopt;
}

CString HandleOfFirstEntity(const AcDbObjectIdArray& ids) {
    const auto first =
        std::ranges::find_if(ids, [](AcDbObjectId id) { return static_cast<bool>(OpenForRead<AcDbEntity>(id)); });
    return first == ids.end() ? CString() : HandleToText(first->handle());
}

bool IsNamedGroup(AcDbObjectId id) {
    const auto group = OpenForRead<AcDbGroup>(id);
    const auto owner = OpenForRead<AcDbDictionary>(group ? group->ownerId() : AcDbObjectId());
    return owner && owner->nameAt(id);
}

AcDbObjectId FindGroup(AcDbObjectId id) {
    const auto object = OpenForRead<AcDbObject>(id);
    if (!object)
        return {};
    if (object->isKindOf(AcDbGroup::desc()))
        return id;
    const AcDbObjectIdArray& reactors = object->persistentReactors();
    const auto found = std::ranges::find_if(reactors, IsNamedGroup);
    return found == reactors.end() ? AcDbObjectId() : *found;
}

}  // namespace

Acad::ErrorStatus NT::CreateLine(const AcGePoint3d& start, const AcGePoint3d& end, AcDbObjectId& id) {
    id = AddToCurrentSpace(std::make_unique<AcDbLine>(start, end));
    return StatusOf(id);
}

Acad::ErrorStatus NT::CreateArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                                double endAngle, AcDbObjectId& id) {
    id = AddToCurrentSpace(std::make_unique<AcDbArc>(center, radius, startAngle, endAngle, normal));
    return StatusOf(id);
}

Acad::ErrorStatus NT::CreatePolyline(const AcGePoint3dArray& points, double bulge, double startWidth, double endWidth,
                                     AcDbObjectId& id) {
    auto polyline = std::make_unique<AcDbPolyline>();
    for (const AcGePoint3d& point : points)
        polyline->addVertexAt(polyline->numVerts(), point.inPlan(), bulge, startWidth, endWidth);
    id = AddToCurrentSpace(std::move(polyline));
    return StatusOf(id);
}

Acad::ErrorStatus NT::AddToTabRecAndClose(AcDbObjectId block, std::unique_ptr<AcDbEntity> entity) {
    if (!block || !entity)
        return Acad::eInvalidInput;
    entity->setLayer("0");
    entity->setColorIndex(kColorByBlock);
    entity->setLinetype("BYBLOCK");
    return StatusOf(block.database()->append(std::move(entity), block));
}

Acad::ErrorStatus NT::Erase(AcDbObjectId id, bool erase) {
    return EraseObject(id, erase);
}

void NT::Erase(const AcDbObjectIdArray& ids, bool erase) {
    for (const AcDbObjectId id : ids)
        Erase(id, erase);
}

bool NT::GetEntityLayer(AcDbObjectId id, CString& layer) {
    const auto entity = OpenForRead<AcDbEntity>(id);
    if (entity)
        layer = entity->layer();
    return static_cast<bool>(entity);
}

bool NT::GetEntityText(AcDbObjectId id, CString& text) {
    const auto entity = OpenForRead<AcDbEntity>(id);
    if (!entity)
        return false;
    const std::optional<CString> found = TextOf(*entity);
    text = found.value_or("");
    return found.has_value();
}

AcDbObjectId NT::CreateGroup(const AcDbObjectIdArray& ids, const CString& name, bool selectable) {
    const CString key = name.IsEmpty() ? HandleOfFirstEntity(ids) : name;
    auto group = std::make_unique<AcDbGroup>(key, selectable);
    for (const AcDbObjectId id : ids)
        group->append(id);
    const auto groups = OpenForWrite<AcDbDictionary>(WorkingDatabase().groupDictionaryId());
    return groups ? groups->setAt(key, std::move(group)) : AcDbObjectId();
}

bool NT::GetGroupID(AcDbObjectId id, AcDbObjectId& group) {
    group = FindGroup(id);
    return !group.isNull();
}

bool NT::GetGroupID(AcDbHandle handle, AcDbObjectId& group) {
    return GetGroupID(WorkingDatabase().getAcDbObjectId(handle), group);
}

bool NT::GetGroupEntitys(AcDbObjectId id, AcDbObjectIdArray& members) {
    const auto group = OpenForRead<AcDbGroup>(FindGroup(id));
    members = group ? group->allEntityIds() : AcDbObjectIdArray();
    return !members.empty();
}

bool NT::GetGroupEntitys(AcDbHandle handle, AcDbObjectIdArray& members) {
    return GetGroupEntitys(WorkingDatabase().getAcDbObjectId(handle), members);
}

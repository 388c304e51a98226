#include "platform/base/Numbers.h"
#include "platform/base/Progress.h"
#include "platform/drawing/Entities.h"
#include "platform/editor/Screen.h"
#include "platform/editor/builtin/Asking.h"
#include "platform/editor/builtin/BuiltinCommands.h"
#include "platform/editor/input/Coordinates.h"

namespace {

void ChangeEach(const CString& activity, const AcDbObjectIdArray& ids,
                const std::function<Acad::ErrorStatus(AcDbEntity&)>& change) {
    std::map<Acad::ErrorStatus, int> outcomes;
    ProgressMeter progress(activity, ids.size());
    for (const AcDbObjectId id : ids) {
        progress.Advance();
        // Erasing one entity may take another with it.
        if (!id.isLive())
            continue;
        const auto entity = OpenForWrite<AcDbEntity>(id);
        ++outcomes[entity ? change(*entity) : entity.status()];
    }
    outcomes.erase(Acad::eOk);
    for (const auto& [status, count] : outcomes)
        PrintLine(Format("%d 个对象未改动: %s", count, ErrorStatusText(status)));
}

struct ValueText {
    CString operator()(std::monostate) const { return {}; }
    CString operator()(int number) const { return NT::itoa(number); }
    CString operator()(double number) const { return ExactText(number); }
    CString operator()(const CString& text) const { return text; }
    CString operator()(const AcGePoint3d& point) const { return Format("%g,%g,%g", point.x, point.y, point.z); }
    CString operator()(const resbuf::Bytes& bytes) const { return Format("(%d 字节)", bytes.size()); }
};

void ListShape(const AcDbEntity& entity) {
    if (const auto* curve = AcDbCurve::cast(&entity); curve && !curve->path().IsEmpty()) {
        PrintLine(Format("  起点 %s  终点 %s  长度 %s", PointText(curve->getStartPoint()),
                         PointText(curve->getEndPoint()), NT::ftoa(curve->getLength())));
        if (curve->isClosed())
            PrintLine("  面积 " + NT::ftoa(curve->getArea()));
    }
    if (const auto* round = dynamic_cast<const RoundCurve*>(&entity))
        PrintLine(Format("  圆心 %s  半径 %s", PointText(round->center()), NT::ftoa(round->radius())));
    if (const auto* text = AcDbText::cast(&entity))
        PrintLine(Format("  文字 %s  位置 %s  高度 %s", text->textString(), PointText(text->position()),
                         NT::ftoa(text->height())));
    if (const auto* text = AcDbMText::cast(&entity))
        PrintLine(Format("  文字 %s  位置 %s", text->contents(), PointText(text->location())));
    if (const auto* block = AcDbBlockReference::cast(&entity))
        PrintLine(Format("  块名 %s  插入点 %s  旋转角度 %s", block->blockName(), PointText(block->position()),
                         NT::ftoa(ToDegrees(WcsToUcs(block->rotation())))));
}

void ListXData(const AcDbEntity& entity) {
    for (const resbuf& item : entity.xData()) {
        const bool startsApplication = item.restype == AcDb::kDxfRegAppName;
        acutPrintf(startsApplication ? "\n  扩展数据 %s:" : " %s", std::visit(ValueText(), item.value));
    }
}

}  // namespace

void EraseEntities() {
    ChangeEach("正在删除", AskEntities(), [](AcDbEntity& entity) { return entity.erase(); });
}

void MoveEntities() {
    const AcDbObjectIdArray ids = AskEntities();
    const std::optional<AcGePoint3d> base = ids.empty() ? std::nullopt : AskPoint("\n指定基点: ");
    if (!base)
        return;
    const auto shiftTo = [&](const AcGePoint3d& point) { return AcGeMatrix3d::translation(UcsToWcs(point - *base)); };
    AcGePoint3d target = *base + base->asVector();
    if (acedDragGen(ids, "\n指定第二个点或 <使用第一个点作为位移>: ", shiftTo, target, base) == RTCAN)
        return;
    const AcGeMatrix3d shift = shiftTo(target);
    ChangeEach("正在移动", ids, [&](AcDbEntity& entity) { return entity.transformBy(shift); });
}

void ListEntities() {
    for (const AcDbObjectId id : AskEntities()) {
        const auto entity = OpenForRead<AcDbEntity>(id);
        if (!entity)
            continue;
        PrintLine(Format("%s  图层 %s  句柄 %s", entity->dxfName(), entity->layer(), HandleToText(id.handle())));
        ListShape(*entity);
        ListXData(*entity);
    }
}

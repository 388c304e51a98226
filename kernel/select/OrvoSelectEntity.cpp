#include <algorithm>

#include "kernel/select/OrvoSelect.h"
#include "platform/drawing/Open.h"
#include "platform/editor/Editor.h"
#include "platform/hvac/members/KyDbHvacDuct.h"
#include "platform/hvac/members/KyDbHvacPipe.h"

namespace {

void DropPreSelection() {
    const KyPushSysVar off("PICKFIRST", 0);
}

void SelEntityKeywordCallback(const CString& keyword, bool single) {
    if (std::ranges::count(OrvoSelect::s_selEntity_KeyWordArr, keyword) == 0)
        return;
    OrvoSelect::s_selEntity_KeyWord = keyword;
    if (!single)
        KySendCmdString(" ");
}

SelectionPrompt ComposeSelection(const CString& prompt, const CString& keywords, bool single) {
    const bool lacksGlobalPart = !keywords.IsEmpty() && !keywords.Contains("_");
    return {.prompt = prompt + ":",
            .removePrompt = "\n移除对象: ",
            .single = single,
            .keywords = lacksGlobalPart ? keywords + " _ " + keywords : keywords,
            .onKeyword = [single](const CString& keyword) { SelEntityKeywordCallback(keyword, single); }};
}

int UserSelect(const SelectionPrompt& prompt, const CString& hotKeys, const ResBufList& filter,
               AcDbObjectIdArray& ids) {
    const HotKeyCapture capture(hotKeys);
    ids.clear();
    return acedSSGet(prompt, filter, ids);
}

// Of the centre line and the two outlines, the point nearest to the pick.
AcGePoint3d SnapToOutline(const CurvePath& centreLine, double width, const AcGePoint3d& pick) {
    const double param = centreLine.ClosestParam(pick);
    const AcGePoint3d centre = centreLine.PointAt(param);
    const AcGeVector3d side = centreLine.TangentAt(param).perpVector() * (width / 2);
    AcGePoint3d nearest = centre;
    for (const AcGePoint3d& outline : {centre + side, centre - side}) {
        if (pick.distanceTo(outline) < pick.distanceTo(nearest) - g_fZero)
            nearest = outline;
    }
    return nearest;
}

AcGePoint3d PickedPointOn(AcDbObjectId id) {
    const AcGePoint3d pick = UcsToWcs(acedGrRead());
    if (const auto duct = OpenForRead<KyDbHvacDuct>(id))
        return SnapToOutline(duct->path().InPlan(), duct->GetWidth(), pick);
    if (const auto pipe = OpenForRead<KyDbHvacPipe>(id); pipe && !pipe->IsDrawToSingleLine())
        return SnapToOutline(pipe->path(), pipe->GetDiameter(), pick);
    return pick;
}

// Two corners in the UCS of a square around a point of the world; half of the pick box when `halfSize` is below 0.
std::pair<AcGePoint3d, AcGePoint3d> BoxAround(const AcGePoint3d& point, double halfSize) {
    if (halfSize < -g_distZero)
        halfSize = GetPickBoxWcsSize() / 2;
    const AcGePoint3d centre = WcsToUcs(point);
    const AcGeVector3d toCorner(halfSize, halfSize);
    return {centre - toCorner, centre + toCorner};
}

SelectStatus TakeFirst(SelectStatus status, const AcDbObjectIdArray& ids, AcDbObjectId& id) {
    if (status == SelectStatus::Normal)
        id = ids.front();
    return status;
}

}  // namespace

SelectStatus OrvoSelect::SelectEntity(const CString& prompt, const CString& keywords, CString& keyword,
                                      AcDbObjectIdArray& ids, const ResBufList& filter, bool allowNone, bool single) {
    if (!m_keepPickFirst)
        DropPreSelection();
    const CString hotKeys = BeginPrompt(keywords);
    for (;;) {
        const int result = UserSelect(ComposeSelection(prompt, keywords, single), hotKeys, filter, ids);
        if (!s_selEntity_KeyWord.IsEmpty()) {
            keyword = s_selEntity_KeyWord;
            return SelectStatus::Keyword;
        }
        if (result == RTNONE || result == RTERROR)
            return StatusOfEmptyAnswer(allowNone, keyword);
        if (result != RTNORM)
            return SelectStatus::Cancel;
        if (!ids.empty())
            return SelectStatus::Normal;
        acutPrintf("\n选择集为空!");
    }
}

SelectStatus OrvoSelect::SelectEntity(const CString& prompt, AcDbObjectIdArray& ids, const ResBufList& filter,
                                      bool allowNone) {
    CString keyword;
    return SelectEntity(prompt, "", keyword, ids, filter, allowNone);
}

SelectStatus OrvoSelect::SelectEntity(const CString& prompt, const CString& keywords, CString& keyword,
                                      AcDbObjectId& id, const ResBufList& filter, bool allowNone) {
    AcDbObjectIdArray ids;
    return TakeFirst(SelectEntity(prompt, keywords, keyword, ids, filter, allowNone, true), ids, id);
}

SelectStatus OrvoSelect::SelectEntity(const CString& prompt, AcDbObjectId& id, const ResBufList& filter,
                                      bool allowNone) {
    CString keyword;
    return SelectEntity(prompt, "", keyword, id, filter, allowNone);
}

SelectStatus OrvoSelect::SingleSelectEntity(const CString& prompt, const CString& keywords, CString& keyword,
                                            AcDbObjectId& id, AcGePoint3d& point, const ResBufList& filter) {
    const SelectStatus status = SelectEntity(prompt, keywords, keyword, id, filter);
    if (status == SelectStatus::Normal)
        point = PickedPointOn(id);
    return status;
}

SelectStatus OrvoSelect::SingleSelectEntity(const CString& prompt, const CString& keywords, CString& keyword,
                                            AcDbObjectId& id, const ResBufList& filter) {
    return SelectEntity(prompt, keywords, keyword, id, filter);
}

SelectStatus OrvoSelect::SingleSelectEntity(const CString& prompt, AcDbObjectId& id, AcGePoint3d& point,
                                            const ResBufList& filter) {
    CString keyword;
    return SingleSelectEntity(prompt, "", keyword, id, point, filter);
}

SelectStatus OrvoSelect::SingleSelectEntity(const CString& prompt, AcDbObjectId& id, const ResBufList& filter) {
    return SelectEntity(prompt, id, filter);
}

SelectStatus OrvoSelect::PointSelectEntity(const CString& prompt, const CString& keywords, CString& keyword,
                                           AcDbObjectId& id, AcGePoint3d& point, const ResBufList& filter,
                                           const std::optional<AcGePoint3d>& base) {
    for (;;) {
        const SelectStatus status = SelectPoint(prompt, keywords, keyword, point, base);
        if (status != SelectStatus::Normal || SelectEntityWithPt(point, id, filter) == SelectStatus::Normal)
            return status;
        acutPrintf("\n选择点处没有指定条件的实体!");
    }
}

SelectStatus OrvoSelect::PointSelectEntity(const CString& prompt, AcDbObjectId& id, AcGePoint3d& point,
                                           const ResBufList& filter, const std::optional<AcGePoint3d>& base) {
    CString keyword;
    return PointSelectEntity(prompt, "", keyword, id, point, filter, base);
}

void OrvoSelect::AllSelectEntity(AcDbObjectIdArray& ids, const ResBufList& filter) {
    ids = SelectAll(filter);
}

SelectStatus OrvoSelect::SelectEntityWithPt(const AcGePoint3d& point, AcDbObjectIdArray& ids, const ResBufList& filter,
                                            double halfSize) {
    const auto [corner, opposite] = BoxAround(point, halfSize);
    ids = SelectCrossing(corner, opposite, filter);
    return ids.empty() ? SelectStatus::None : SelectStatus::Normal;
}

SelectStatus OrvoSelect::SelectEntityWithPt(const AcGePoint3d& point, AcDbObjectId& id, const ResBufList& filter,
                                            double halfSize) {
    const auto [corner, opposite] = BoxAround(point, halfSize);
    const AcDbObjectIdArray ids = SelectCrossingNearestFirst(corner, opposite, point, filter);
    return TakeFirst(ids.empty() ? SelectStatus::None : SelectStatus::Normal, ids, id);
}

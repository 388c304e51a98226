/*
 * Makes up one line of input at a time from what the program shows at that moment. NextLine
 * answers the topmost dialog or the command prompt; ControlLine picks a control and an action that
 * fits its kind, and PromptLine chooses between a keyword, an empty line, an odd value and a
 * point. All choices come from one generator, so a seed repeats its lines only as long as the
 * program's dialogs, prompts and drawing are the same too.
 */
#include "tests/product/RandomUser.h"

#include "platform/drawing/Entities.h"
#include "platform/editor/Screen.h"
#include "platform/ui/Ui.h"

namespace {

CString Text(const AcGePoint3d& point) {
    return Format("%.4f,%.4f", point.x, point.y);
}

// What stands in round brackets within a prompt's square ones.
CStringArray KeywordsOf(const CString& prompt) {
    CStringArray keywords;
    // From "[Yes(Y)/No(N)]" this takes "Y" and "N". Without a square bracket the search starts at
    // the beginning of the prompt.
    for (int open = prompt.Find(u'(', std::max(prompt.Find(u'['), 0)); open >= 0; open = prompt.Find(u'(', open + 1))
        keywords.push_back(prompt.Mid(open + 1, prompt.Find(u')', open) - open - 1));
    return keywords;
}

}  // namespace

CString RandomUser::NextLine() {
    const KyUiDialog* dialog = KyUiDialog::Topmost();
    // A modal dialog gets every line while it is open; one that is not modal gets about a quarter,
    // and the rest go to the prompt.
    if (dialog && (dialog->IsModal() || Chance(25)))
        return ControlLine(*dialog);
    return PromptLine(CurrentScreen().prompt.text);
}

CString RandomUser::Value() {
    return Chance(50) ? OneOf({"1", "2", "3", "25", "200", "2.8", "1500"})
                      : OneOf({"", "0", "-1", "-300", "0.0001", "99999", "1e12", "1e300", "甲;,\\%s", "../x"});
}

// Mostly on an entity, so that picks find something.
AcGePoint3d RandomUser::Point() {
    const AcDbObjectIdArray ids = WorkingDatabase().entitiesOfClass(AcDbEntity::desc());
    // Giving the last point again produces picks of zero length.
    if (Chance(10) || ids.empty())
        return m_last;
    // A step of -2 to 2 times 900 in each direction, starting from the last point and becoming the
    // new one.
    if (Chance(25))
        return m_last += AcGeVector3d(Below(5) - 2, Below(5) - 2) * 900;
    const std::vector<CurvePath> paths = Peek<AcDbEntity>(ids[Below(ids.size())])->intersectionPaths();
    if (!paths.empty()) {
        const CurvePath& path = paths[Below(paths.size())];
        // Takes one of five places along the path, at 0, 1/4, 1/2, 3/4 or all of its end
        // parameter, so ends and middles come up often.
        m_last = path.PointAt(path.EndParam() * Below(5) / 4).inPlan();
    }
    return m_last;
}

CString RandomUser::ControlLine(const KyUiDialog& dialog) {
    const std::vector<int> ids = dialog.ControlIds();
    if (ids.empty() || Chance(15))
        return OneOf({":click 1", ":answer yes", ":answer no", ":file out", ":esc"});
    const int id = ids[Below(ids.size())];
    const ui::Control* control = dialog.FindControl(id);
    if (dynamic_cast<const ui::Grid*>(control))
        return Chance(70) ? Format(":cell %d %d %d %s", id, Below(8), Below(5), Value())
                          : Format(":row %d %d", id, Below(8));
    // Half of the time the index stays below 3, where an entry is likely to exist. The remaining
    // quarter of the choices falls through and is set to a text.
    if (dynamic_cast<const ui::Choice*>(control) && Chance(75))
        return Format(":set %d #%d", id, Below(Chance(50) ? 3 : 10));
    if (dynamic_cast<const ui::Choice*>(control) || dynamic_cast<const ui::LineEdit*>(control))
        return Format(":set %d %s", id, Value());
    return Format(Chance(85) ? ":click %d" : ":dclick %d", id);
}

CString RandomUser::PromptLine(const CString& prompt) {
    const CStringArray keywords = KeywordsOf(prompt);
    if (!keywords.empty() && Chance(20))
        return OneOf(keywords);
    if (Chance(18))
        return "";
    if (Chance(12))
        return Value();
    const AcGePoint3d point = Point();
    // Only a prompt that shows the pick box gets selections; a crossing box runs from the point
    // drawn above to a second one.
    if (CurrentScreen().prompt.cursorShape == CursorShape::PickBox && Chance(35))
        return Chance(30) ? ":all" : Format(":crossing %s %s", Text(point), Text(Point()));
    return Chance(10) ? ":move " + Text(point) : Text(point);
}

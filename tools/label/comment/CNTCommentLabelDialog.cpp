/*
 * Builds the panel from controls bound to the public members, which the label command reads while
 * it runs. The panel cannot act on a running prompt directly, so it leaves a request with
 * OrvoSelect and cancels the prompt; the command then reads the request and prompts again.
 * Settings are loaded on construction and stored on destruction through one shared list of fields.
 */
#include "tools/label/comment/CNTCommentLabelDialog.h"

#include "kernel/nt/NT.h"
#include "platform/editor/Editor.h"

namespace {

// Symbol buttons are numbered on from kFirstSymbolButton, which is 208. The four symbols take 208
// to 211, right up to kPickButton at 212, so a fifth symbol needs the later ids moved.
enum {
    kHeightEdit = 203,
    kHorizontalCheck = 205,
    kArrowCheck,
    kOutwardCheck,
    kFirstSymbolButton,
    kPickButton = 212,
    kContentEdit,
    kStyleCombo,
    kStylesButton,
    kBoldCheck,
};

constexpr char kGroup[] = "标注/注释标注";
// The caption of the button, then the text code that it inserts.
constexpr std::pair<const char*, const char*> kSymbols[] = {{"±", "%%p"}, {"%", "%%%"}, {"φ", "%%c"}, {"°", "%%d"}};

void InterruptCommand(CNTCommentLabelDialog::Request request) {
    // The request has to be in place before the prompt ends, because the command looks for it as
    // soon as the prompt returns as cancelled.
    OrvoSelect::GetInstance()->SetPressKey(request);
    KySendESC();
}

}  // namespace

CNTCommentLabelDialog::CNTCommentLabelDialog() : KyUiDialog("注释文字") {
    using namespace ui;
    NT::DefaultValues().GetFields(kGroup, Fields());
    const Item content = Column({AddEdit(kContentEdit).Bind(m_strContent), SymbolButtons()});
    const Item text = Form({
        {"字体样式：", AddCombo(kStyleCombo).Bind(m_strTextStyle),
         AddButton(kStylesButton, "文字样式...", [] { InterruptCommand(kEditTextStyles); })},
        {"出图字高：", AddEdit(kHeightEdit).Bind(m_strTextHeight), "mm"},
    });
    const Item look = Row({
        AddCheck(kHorizontalCheck, "文字水平").Bind(m_bHorizontal),
        AddCheck(kArrowCheck, "显示箭头").Bind(m_bShowArrow),
        AddCheck(kOutwardCheck, "方向朝外").Bind(m_bOutward),
        AddCheck(kBoldCheck, "下划线加粗").Bind(m_bBoldUnderline),
    });
    SetLayout({Group("注释内容编辑", content), text, look});
    // Needs the combo box, so it comes after the controls have been made.
    FillTextStyles();
}

CNTCommentLabelDialog::~CNTCommentLabelDialog() {
    NT::DefaultValues().SetFields(kGroup, Fields());
}

void CNTCommentLabelDialog::FillTextStyles() {
    CStringArray names;
    for (const AcDbObjectId id : WorkingDatabase().textStyleTable().ids()) {
        if (const auto style = OpenForRead<AcDbTextStyleTableRecord>(id))
            names.push_back(style->getName());
    }
    std::ranges::sort(names, LessNoCase());
    auto& styles = Get<ui::Combo>(kStyleCombo);
    styles.SetItems(names);
    styles.Select(NT::GetTextStyle());
    // Read back from the box, so that the member names the style that is really shown there.
    m_strTextStyle = styles.Text();
}

void CNTCommentLabelDialog::EnablePicking(bool enabled) {
    Enable({kPickButton}, enabled);
}

// Loading and saving both go through this list, so a key cannot differ between them. The text
// style is left out because it comes from the drawing.
StoredFields CNTCommentLabelDialog::Fields() {
    return {{"中文字高", m_strTextHeight}, {"文字水平", m_bHorizontal}, {"下划线加粗", m_bBoldUnderline},
            {"显示箭头", m_bShowArrow},    {"方向朝外", m_bOutward},    {"标注内容", m_strContent}};
}

ui::Item CNTCommentLabelDialog::SymbolButtons() {
    ui::Items buttons;
    int id = kFirstSymbolButton;
    for (const auto& symbol : kSymbols)
        buttons.push_back(AddButton(id++, symbol.first, [this, symbol] { InsertSymbol(symbol.second); }));
    buttons.push_back(ui::Stretch());
    buttons.push_back(AddButton(kPickButton, "屏幕提取", [this] { PickText(); }));
    return ui::Row(buttons);
}

void CNTCommentLabelDialog::InsertSymbol(const CString& symbol) {
    auto& edit = Get<ui::Edit>(kContentEdit);
    const int length = m_strContent.GetLength();
    // Without an earlier selection the symbol goes to the end. Otherwise it replaces the selected
    // part: in "ABCD" with 1 to 3 selected, "%%c" gives "A%%cD".
    const auto [start, end] = edit.LastSelection().value_or(std::pair(length, length));
    m_strContent = m_strContent.Left(start) + symbol + m_strContent.Mid(std::max(start, end));
    edit.SetText(m_strContent);
    edit.SetFocus();
    edit.SetCaret(m_strContent.GetLength());
}

void CNTCommentLabelDialog::PickText() {
    AcDbObjectId id;
    if (AcGePoint3d point; acedEntSel("\n请选择文字", id, point) != RTNORM)
        return;
    CString text;
    // The content stays as it was when the entity yields no text.
    if (!NT::GetEntityText(id, text))
        return ShowMessage("从所选择实体获取文字信息失败.");
    m_strContent = text;
    // Shows the new content in the panel before the waiting base point prompt is cancelled and
    // asked again.
    UpdateData(false);
    InterruptCommand(kTextPicked);
}

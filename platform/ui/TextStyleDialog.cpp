/*
 * Edits the text styles of the working database in a dialog that works on copies, so nothing is
 * written before OK. m_styles has a copy of each style and m_shown the one in the fields: choosing
 * in the list loads m_shown, and OnIdle carries its values back into the list's entry. OK then
 * stores the copies and makes the style on show the current one.
 */
#include "platform/ui/TextStyleDialog.h"

#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/SystemVariables.h"
#include "platform/ui/Ui.h"

namespace {

struct TextStyle {
    CString name;
    CString font;
    CString bigFont;
    double height = 0;
    double widthFactor = 1;
    double obliqueDegrees = 0;

    // Compares all members, numbers exactly; Store relies on it to find out what has changed.
    bool operator==(const TextStyle&) const = default;
};

constexpr double kRadiansPerDegree = kPi / 180;
constexpr double kSteepestOblique = 85;

TextStyle ValuesOf(const AcDbTextStyleTableRecord& record) {
    // The order must match the members of TextStyle, as they are filled by position.
    return {record.getName(),  record.fileName(), record.bigFontFileName(),
            record.textSize(), record.xScale(),   record.obliquingAngle() / kRadiansPerDegree};
}

void Store(const TextStyle& style) {
    // A name the table does not have yet, from a style added in the dialog, gets its record here.
    const auto record =
        OpenForWrite<AcDbTextStyleTableRecord>(WorkingDatabase().textStyleTable().findOrAdd(style.name));
    // A style that was never changed went through the same division to degrees, so it compares
    // equal to the last digit and its record is not set again.
    if (!record || ValuesOf(*record) == style)
        return;
    record->setFileName(style.font);
    record->setBigFontFileName(style.bigFont);
    record->setTextSize(style.height);
    record->setXScale(style.widthFactor);
    // 15 degrees are stored as about 0.2618 radians.
    record->setObliquingAngle(style.obliqueDegrees * kRadiansPerDegree);
}

class TextStyleDialog : public KyUiDialog {
public:
    TextStyleDialog() : KyUiDialog("文字样式") {}

private:
    enum { kStyleList = 100, kNameEdit, kNewButton, kFontEdit, kBigFontEdit, kHeightEdit, kWidthEdit, kObliqueEdit };

    void OnInitDialog() override {
        using namespace ui;
        for (const AcDbObjectId id : WorkingDatabase().textStyleTable().ids()) {
            if (const auto record = OpenForRead<AcDbTextStyleTableRecord>(id); record && !record->getName().IsEmpty())
                m_styles.push_back(ValuesOf(*record));
        }
        // The fields are bound to m_shown and not to entries of m_styles, which move in memory
        // when a style is added.
        const Item values = Form({
            {"字体：", AddEdit(kFontEdit).Bind(m_shown.font)},
            {"大字体：", AddEdit(kBigFontEdit).Bind(m_shown.bigFont)},
            {"高度：", AddNumber(kHeightEdit, kNonNegative).Bind(m_shown.height)},
            {"宽度因子：", AddNumber(kWidthEdit, kPositive).Bind(m_shown.widthFactor)},
            {"倾斜角度(°)：",
             AddNumber(kObliqueEdit, {-kSteepestOblique, kSteepestOblique}).Bind(m_shown.obliqueDegrees)},
        });
        const Item adding = Row({m_name, AddButton(kNewButton, "新建", [this] { AddStyle(); })});
        m_list.Size(kListSize, kListSize).OnChange([this] { ShowChosen(); });
        SetLayout({Row({Group("样式", Column({m_list, adding})), Group("效果", values)}), OkCancel("置为当前")});
        FillList(WorkingDatabase().textstyle());
    }

    void OnIdle() override {
        // The index is negative while nothing is chosen. The name has no field of its own, so it
        // comes back unchanged.
        if (m_list.Index() >= 0)
            m_styles[m_list.Index()] = m_shown;
    }

    void OnOK() override {
        std::ranges::for_each(m_styles, Store);
        // Set after storing, so that a style just added is already in the table when it is named
        // here.
        acedSetVar("TEXTSTYLE", m_shown.name);
        KyUiDialog::OnOK();
    }

    void FillList(const CString& chosen) {
        CStringArray names;
        for (const TextStyle& style : m_styles)
            names.push_back(style.name);
        m_list.SetItems(names);
        // A name that is not found gives a negative index, and the first style is taken instead.
        m_list.SetIndex(std::max(0, m_list.Find(chosen)));
        ShowChosen();
    }

    void ShowChosen() {
        if (m_list.Index() >= 0)
            m_shown = m_styles[m_list.Index()];
        // False moves the values from the bound variables into the fields.
        UpdateData(false);
    }

    void AddStyle() {
        const CString name = m_name.Text().Trimmed();
        if (!IsValidSymbolName(name) || m_list.Find(name) >= 0) {
            ShowMessage("请输入一个尚未使用的有效样式名。");
            return;
        }
        // The new style starts with the values on show and differs in name alone.
        m_styles.push_back(m_shown);
        m_styles.back().name = name;
        m_name.SetText({});
        FillList(name);
    }

    static constexpr int kListSize = 120;

    std::vector<TextStyle> m_styles;
    TextStyle m_shown;
    ui::ListBox& m_list = AddList(kStyleList);
    ui::Edit& m_name = AddEdit(kNameEdit).Tip("新样式的名称");
};

}  // namespace

void EditTextStyles() {
    TextStyleDialog().DoModal();
}

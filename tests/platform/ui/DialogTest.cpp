/*
 * Drives dialogs through script lines, and in places through Qt itself, and checks what reaches
 * the bound record, the handler log and the text output. SampleDialog binds its controls to a
 * Settings record, and Play runs it modally while the script lines work it. Lines beginning with a
 * colon act on controls, and the others answer an editor prompt. Later tests measure how message
 * boxes wrap, run the dialog as a panel beside a prompt and follow the Tab order. The last ones
 * check wrong script lines, the file dialogs and DDSTYLE.
 */
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "platform/base/QtString.h"
#include "platform/ui/Questions.h"
#include "platform/ui/Ui.h"
#include "tests/support/CommandTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The scripts below use the plain numbers, so inserting a value shifts the later ones: kLength is
// 101, kRight 106, kTree 110, kProperties 112.
enum {
    kName = 100,
    kLength,
    kKind,
    kSpacing,
    kLabelled,
    kLeft,
    kRight,
    kPick,
    kDelete,
    kList,
    kTree,
    kGrid,
    kProperties,
    kTabs,
    kPreview,
};

// The spacing of 300 is not among the combo's choices of 100 and 200, so the combo must also show
// a value outside its list.
struct Settings {
    CString name = "套管";
    double length = 100;
    int kind = 0;
    double spacing = 300;
    bool labelled = false;
    int side = 0;
};

// One of each control; it logs every handler that runs.
class SampleDialog : public KyUiDialog {
public:
    SampleDialog() : KyUiDialog("样例") {}

    Settings m_settings;
    CStringArray m_log;
    // When set, OnCancel returns without closing the dialog.
    bool m_refusesCancel = false;

private:
    // The handler keeps its own copy of the text but just a pointer to the dialog, so it must not
    // run after the dialog is gone.
    ui::Handler Log(const CString& event) {
        return [this, event] { m_log.push_back(event); };
    }

    void OnInitDialog() override {
        using namespace ui;
        // Made first but laid out last, which lets the Tab test tell the order of creation from
        // the order of layout.
        Button& remove = AddButton(kDelete, "删除", [this] { Delete(); });
        const Item size = Form({
            {"名称：", AddEdit(kName).Bind(m_settings.name).OnChange(Log("name")).OnKillFocus(Log("name left"))},
            {"长度(mm)：", AddNumber(kLength, kPositive).Bind(m_settings.length),
             AddButton(kPick, "...", [this] { Pick(); })},
            {"类型：", AddCombo(kKind, {"刚性", "柔性", "防水"}).Bind(m_settings.kind).OnChange(Log("kind"))},
            {"间距(mm)：", AddCombo(kSpacing, {"100", "200"}).Numeric(kPositive).Bind(m_settings.spacing)},
        });
        const Item label = Column({
            AddCheck(kLabelled, "标注").Bind(m_settings.labelled).OnChange(Log("labelled")),
            AddRadios({{kLeft, "左侧"}, {kRight, "右侧"}}).InRow().Bind(m_settings.side).OnChange(Log("side")),
        });
        Tree& tree = AddTree(kTree).OnDoubleClick(Log("tree twice"));
        // The inner call runs first and makes the group; what it returns is the parent of the new
        // item.
        tree.AddItem("四柱760型", tree.AddItem("铸铁"));
        Grid& grid = AddGrid(kGrid, {{"", 20}, {"参数名"}, {"参数值", 120}}).OnCellChanged([this](int row, int column) {
            m_log.push_back(Format("cell %d %d", row, column));
        });
        // The rows differ in their value cell: a choice, a number that may be zero but not
        // negative, and a picker that runs a handler. The third row has no check box.
        grid.AddRow({Cell::Check(true), "管径", Cell::Choice("DN20", {"DN20", "DN25"})});
        grid.AddRow({Cell::Check(true), "流量", Cell::Number("5", kNonNegative)});
        grid.AddRow({{}, "型号", Cell::Picker("FP-34", Log("picker"))});
        grid.Select(0);
        PropertyList& properties = AddProperties(kProperties);
        properties.AddHeading("边界区");
        properties.AddProperty(Cell::Check(true, "进深"), Cell::Number("1"));
        // The list owns its entities and is moved into the picture, so it must not be used
        // afterwards.
        EntityList shapes;
        shapes.push_back(std::make_unique<AcDbCircle>(AcGePoint3d(), 50));
        Picture& preview = AddPicture(kPreview);
        preview.ShowEntities(std::move(shapes));
        Tabs& tabs =
            AddTabs(kTabs).Page("参数", Row({grid, properties})).Page("库", Row({AddList(kList, {"甲", "乙"}), tree}));
        SetLayout(
            {Row({Column({Group("尺寸", size), Group("标注", label)}), preview}), tabs, Row({remove, OkCancel()})});
    }

    // The side buttons can be used just while labelling is on, so a click on 106 is refused until
    // 104 has been set.
    void OnIdle() override { Enable({kLeft, kRight}, m_settings.labelled); }
    void OnDoubleClick() override { m_log.push_back("dialog twice"); }

    void OnCancel() override {
        if (!m_refusesCancel)
            KyUiDialog::OnCancel();
    }

    // It leaves the dialog hidden on purpose.
    void Pick() {
        BeginEditorCommand();
        // The picked distance goes straight into the record, so the controls have to be refreshed
        // from it. A cancelled pick skips that and leaves the shown number as it was.
        if (acedGetDist(AcGePoint3d(), "\n长度:", m_settings.length) == RTNORM)
            UpdateData(false);
    }

    void Delete() {
        if (AskOkCancel("确定要删除吗？"))
            ShowMessage("已删除");
    }
};

class Dialogs : public CommandTest {
protected:
    // The lines are played while DoModal runs, and its result comes out through the captured
    // variable.
    template <class... Lines>
    int Play(const Lines&... lines) {
        int result = 0;
        Call([&] { result = m_dialog.DoModal(); }, lines...);
        return result;
    }

    SampleDialog m_dialog;
};

TEST_F(Dialogs, ScriptLinesReachTheRecordAndOnlyTheyRunHandlers) {
    // The first click on 106 is refused, as labelling is still off, and logs nothing. The second
    // ":set 104 1" changes nothing, so "labelled" is logged once. Both settings of 102, by index
    // and by text, log "kind". The final empty line closes the dialog with OK.
    EXPECT_EQ(Play(":set 100 柔性 套管", ":set 102 #2", ":set 102 柔性", ":set 103 175", ":click 106", ":set 104 1",
                   ":set 104 1", ":click 106", ":dclick 110 四柱760型", ":get 110", ":row 109 1", ":get 109", ""),
              IDOK);
    const Settings& settings = m_dialog.m_settings;
    // 175 is not in the combo's list but is taken, being a positive number.
    EXPECT_EQ(std::tie(settings.name, settings.kind, settings.spacing, settings.labelled, settings.side),
              std::tuple("柔性 套管", 1, 175, true, 1));
    EXPECT_THAT(m_dialog.m_log, ElementsAre("name", "name left", "kind", "kind", "labelled", "side", "tree twice"));
    EXPECT_THAT(Output(), HasSubstr("控件 106 当前不可用。\n110 = 四柱760型\n109 = 乙\n"));
}

TEST_F(Dialogs, ADoubleClickBesideTheControlsReachesTheDialog) {
    Play(":dclick dialog", ":click 2");
    SampleDialog clicked;
    Call([&] {
        clicked.Create();
        // The event goes to a caption, not to the dialog itself, so the dialog must get it by way
        // of a child that has no use for it.
        QLabel& caption = *clicked.Get(kName).Widget().window()->findChild<QLabel*>();
        const QPointF at(2, 2);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, caption.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent delivers before it returns, so the handler has run by the time the dialog is
        // ended.
        QApplication::sendEvent(&caption, &twice);
        clicked.EndDialog(IDCANCEL);
    });
    EXPECT_THAT(m_dialog.m_log, ElementsAre("dialog twice"));
    EXPECT_THAT(clicked.m_log, ElementsAre("dialog twice"));
}

TEST_F(Dialogs, ARefusedNumberBringsTheFormerOneBack) {
    // The length must be a positive number, so 0, abc, nan and an empty entry each leave 250 in
    // place. The spacing falls back from -5 to its first value of 300.
    Play(":set 101 250", ":set 101 0", ":set 101 abc", ":set 101 nan", ":set 101", ":set 103 -5", ":get 101",
         ":get 103");
    EXPECT_THAT(Output(), HasSubstr("101 = 250\n103 = 300\n"));
    EXPECT_EQ(m_dialog.m_settings.length, 250);
}

TEST_F(Dialogs, GridCellsTakeWhatTheirKindAllows) {
    // Rows and columns can be given by number or by their text. "#1" picks the second choice,
    // DN25; -1 is refused and 5 stays; 1 0 unticks the box; 2 2 runs the picker; and the plain
    // name in 0 1 cannot be edited. In the property list the heading is row 0, so the property is
    // read back from row 1.
    Play(":cell grid 0 2 #1", ":cell grid 流量 参数值 -1", ":cell grid 1 0 0", ":cell grid 2 2", ":cell grid 0 1 改名",
         ":cell 112 进深 1 2.5", ":get grid 0 2", ":get grid 1 2", ":get grid 1 0", ":get grid 0 1", ":get 112 1 1");
    EXPECT_THAT(m_dialog.m_log, ElementsAre("cell 0 2", "cell 1 0", "picker"));
    EXPECT_THAT(Output(), HasSubstr("grid = DN25\ngrid = 5\ngrid = 0\ngrid = 管径\n112 = 2.5\n"));
}

TEST_F(Dialogs, ComesBackAfterAPickAndAfterACancelledOne) {
    // The point (300, 400) is 500 from the origin. The second pick is cancelled, and the dialog
    // still comes back with 500.
    EXPECT_EQ(Play(":click 107", "300,400", ":click 107", ":esc", ":get 101", ":click 1"), IDOK);
    EXPECT_THAT(Output(), HasSubstr("101 = 500"));
}

TEST_F(Dialogs, QuestionsWaitAndMessagesDoNot) {
    // Each click on 108 asks the question and takes one answer line. The message after "ok" takes
    // none, so the next line already goes to the dialog.
    EXPECT_EQ(Play(":click 108", ":answer cancel", ":click 108", ":answer ok", ":click 1"), IDOK);
    EXPECT_THAT(Output(),
                HasSubstr("[Talmiro提示] 确定要删除吗？\n[Talmiro提示] 确定要删除吗？\n[Talmiro提示] 已删除\n"));
}

// The label of an open window that shows `text`.
QLabel* Showing(const QString& text) {
    // The whole text has to match, and a null pointer means that no open window shows it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text() == text)
                return label;
        }
    }
    return nullptr;
}

// A cause with a path is longer than a window may be wide: it is wrapped, and shown whole.
TEST_F(Dialogs, ALongMessageIsShownWhole) {
    const QString text =
        "无法保存 /tmp/plans/apartment-floor-heating.dxf：链接 /tmp/plans/apartment-floor-heating.dxf "
        "属于另一个用户（nobody），它所在的文件夹人人可写，保存不会跟随它";
    MessageBox box(ToCString(text), "Talmiro", {{IDOK, "确定"}});
    box.Create();
    // The layout request is still waiting in the event queue; without this the sizes measured
    // below could be those from before the layout.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QLabel* shown = Showing(text);
    ASSERT_NE(shown, nullptr);
    const QRect inWindow(shown->mapTo(shown->window(), QPoint()), shown->size());
    EXPECT_TRUE(shown->window()->rect().contains(inWindow));
    // A wrapped label may be narrower than its text on one line, so the width check passes for it
    // and the height check below decides.
    EXPECT_GE(shown->width(), shown->wordWrap() ? 0 : shown->sizeHint().width());
    EXPECT_GE(shown->height(), shown->heightForWidth(shown->width()));
    box.EndDialog(IDOK);
}

// How much a picture is darker than its first pixel, the background.
double Ink(const QImage& image) {
    // Pixels lighter than the background count as negative ink. An empty image gives 0.
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(0, 0)) - qGray(image.pixel(x, y));
    }
    return ink;
}

// However it is wrapped, a message shows all that it says: its lines hold as much ink as the text on one line.
TEST_F(Dialogs, AWordWiderThanTheBoxIsBrokenWhereItMustBe) {
    // There is no space in this path, so wrapping at spaces alone could not make it fit. The
    // second text is Chinese and has no spaces either.
    const QString folder =
        "/tmp/ThePlansOfTheApartmentBlockByTheRiverThatTheArchitectsSentOnTheTenthOfMarchAndRevisedTwiceInApril";
    const QString texts[] = {
        "无法保存 " + folder + "/plan.dxf：链接 " + folder +
            "/plan.dxf 属于另一个用户（nobody），它所在的文件夹人人可写，保存不会跟随它",
        "管道与风管已按系统分层绘制完毕，请在保存之前检查每一层的颜色、线型和线宽是否与本单位的制图标准一致，"
        "否则打印出的图纸可能难以辨认",
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        MessageBox box(ToCString(text), "Talmiro", {{IDOK, "确定"}});
        box.Create();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QLabel* shown = Showing(text);
        ASSERT_NE(shown, nullptr);
        const QImage image = shown->grab().toImage();
        const QFontMetrics metrics(shown->font());
        // The strip holds the text on one line with a margin of one font height at each end. The
        // text is drawn from its baseline, one font height down, which leaves room above and
        // below.
        QImage line(metrics.horizontalAdvance(text) + 2 * metrics.height(), 2 * metrics.height(), image.format());
        // Ink measures against the first pixel, so both pictures need the same background.
        line.fill(image.pixel(0, 0));
        QPainter painter(&line);
        painter.setFont(shown->font());
        painter.setPen(shown->palette().color(shown->foregroundRole()));
        painter.drawText(QPoint(metrics.height(), metrics.height()), text);
        // The painter has to let go of the image before its pixels are read.
        painter.end();
        // The two may differ by half a percent: with 200000 of ink on the line, by 1000.
        EXPECT_NEAR(Ink(image), Ink(line), 0.005 * Ink(line));
        box.EndDialog(IDOK);
    }
}

TEST_F(Dialogs, TheScriptsEndClosesEvenADialogThatRefusesEsc) {
    m_dialog.m_refusesCancel = true;
    // The script runs out while the question is still open. Both windows must close, and the
    // dialog returns IDCANCEL although its OnCancel refuses.
    EXPECT_EQ(Play(":click 108"), IDCANCEL);
    EXPECT_THAT(m_dialog.m_log, IsEmpty());
}

TEST_F(Dialogs, APanelActsWhileAPromptWaitsAndCancelsItWithoutClosing) {
    std::vector<int> statuses;
    Call(
        [&] {
            // Create returns while the dialog is open, so the prompts below run beside it. ":set
            // 101 7" reaches the panel during the first prompt, "0,0" answers that prompt, and
            // ":click 2" cancels the second.
            m_dialog.Create();
            for (AcGePoint3d point; statuses.size() < 2;)
                statuses.push_back(acedGetPoint({}, "\n点:", point));
            // The click on Cancel went to the waiting prompt, so the panel is still there.
            EXPECT_TRUE(m_dialog.IsOpen());
        },
        ":set 101 7", "0,0", ":click 2");
    EXPECT_THAT(statuses, ElementsAre(RTNORM, RTCAN));
    EXPECT_EQ(m_dialog.m_settings.length, 7);
}

TEST_F(Dialogs, TabGoesThroughTheControlsInTheOrderTheyAreLaidOut) {
    // Made in another order: 删除 first, the groups' controls next, the tabs' pages before the tabs.
    const std::vector<int> laidOut{kName, kLength, kPick,       kKind, kSpacing, kLabelled, kLeft, kRight,
                                   kTabs, kGrid,   kProperties, kList, kTree,    kDelete,   IDOK,  IDCANCEL};
    std::vector<int> tabbed;
    Call([&] {
        m_dialog.Create();
        QWidget* const first = &m_dialog.Get(kName).Widget();
        QWidget* widget = first;
        do {
            // Tab passes over a widget that hands its focus on, such as the tabs to their bar.
            for (const int id : widget->focusProxy() ? std::vector<int>{} : laidOut) {
                // A control made of several widgets may take the focus through a proxy, so either
                // of the two counts as the control.
                if (const QWidget& control = m_dialog.Get(id).Widget();
                    widget == &control || widget == control.focusProxy())
                    tabbed.push_back(id);
            }
            // The focus chain is a ring, so the walk comes back to the first control and the loop
            // ends.
            widget = widget->nextInFocusChain();
        } while (widget != first);
        m_dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(tabbed, laidOut);
}

using ControlLines = CommandTest;

TEST_F(ControlLines, AWrongOneStopsTheScript) {
    for (const char* wrong :
         {":set 999 1", ":row 100 5", ":set 100 没有", ":get 100 9", ":answer yes", ":file a", ":cell grid 0 0 1"}) {
        const std::optional<ScriptError> error = TryLines({"DDSTYLE", wrong, ":click 1"});
        EXPECT_EQ(error.value_or(ScriptError{}).line, 2) << wrong;
    }
    // With no dialog open, a control line is an error in itself.
    EXPECT_TRUE(TryLines({":click 1"}));
}

TEST_F(ControlLines, AFileDialogAddsTheExtensionOrIsCancelled) {
    std::vector<std::optional<CString>> paths;
    const auto askTwice = [&] {
        paths.push_back(AskFileToSave({"数据 (*.dat)", "dat"}));
        paths.push_back(AskFileToOpen({"数据 (*.dat)", "dat"}));
    };
    // The dot in the folder name must not pass for an extension of the file, so ".dat" is still
    // added. The second question is cancelled and gives no path.
    Call(askTwice, ":file /a.b/材料 表", ":esc");
    EXPECT_THAT(paths, ElementsAre(CString("/a.b/材料 表.dat"), std::nullopt));
}

TEST_F(ControlLines, DdstyleAddsAStyleAndMakesItCurrentOnlyOnOk) {
    // Control 2 is Cancel, so the style added here must not stay in the drawing.
    Run("DDSTYLE", ":set 101 草稿", ":click 102", ":click 2");
    // After 106 is set to 0.7 the script goes to Standard and back before OK, so each style must
    // keep its own value: 0.7 for the new one, 1 for Standard.
    Run("DDSTYLE", ":set 101 暖通", ":click 102", ":set 106 0.7", ":set 100 Standard", ":set 100 暖通", ":click 1");
    const AcDbSymbolTable& styles = WorkingDatabase().textStyleTable();
    EXPECT_FALSE(styles.has("草稿"));
    EXPECT_EQ(WorkingDatabase().textstyle(), "暖通");
    EXPECT_EQ(Peek<AcDbTextStyleTableRecord>(styles.getAt("暖通"))->xScale(), 0.7);
    EXPECT_EQ(Peek<AcDbTextStyleTableRecord>(styles.getAt("Standard"))->xScale(), 1);
}

}  // namespace

/*
 * Keeps the settings of the size labelling command in controls that write into the inherited
 * settings, so a running drag sees a change at its next update. Stored values are loaded and
 * checked before the controls are built, and written back through the same field table on
 * destruction. The mode exists twice, as an enum for the radios and as a name for storage; a click
 * brings the two together and cancels the prompt of the old mode. Which controls are enabled is
 * worked out on idle from the current settings.
 */
#include "tools/label/size/CNTPipeLabelDialog.h"

#include "platform/base/DefaultValues.h"
#include "platform/editor/CommandLine.h"
#include "platform/geometry/Tolerance.h"

using namespace ui;

namespace {

// An entry without a number follows on from the one before: kPrefixCombo is 228 + 3 = 231. The run
// from 228 ends at 238, so two more entries in it would reach 240 and clash with
// kElevationPrefixCombo.
enum {
    kAlongLineRadio = 200,
    kAutomaticRadio,
    kLeaderRadio,
    kHeightEdit,
    kFixedDistanceLabel,
    kLeaderPane,
    kWindowRadio = 216,
    kCodeCheck = 221,
    kElevationCheck,
    kOrderCombo,
    kLeaderGapEdit,
    kLeaderGapLabel,
    kStyleCombo,
    kGapEdit = 228,
    kBelowCheck,
    kAutoReadCheck,
    kPrefixCombo,
    kDiameterEdit,
    kFixedDistanceCheck,
    kFixedDistanceEdit,
    kSlashCheck,
    kMinLengthNote,
    kMinLengthEdit,
    kMinLengthLabel,
    kElevationPrefixCombo = 240,
    kPrecisionCombo,
};

constexpr char kGroup[] = "暖通空调/标注模块/管径标注";
constexpr double kMaxPaperSize = 100;
constexpr int kMaxPrecision = 3;
// Indexed by the value of Mode, so the two must keep the same order. These names are also what is
// stored, and the second differs from the caption of its radio.
constexpr const char* kModeNames[] = {"沿线标注", "自动标注", "引线标注", "框选标注"};

template <class Names>
int IndexOf(const Names& names, const CString& name, int otherwise) {
    const auto found = std::find(std::begin(names), std::end(names), name);
    return found == std::end(names) ? otherwise : static_cast<int>(found - std::begin(names));
}

}  // namespace

CNTPipeLabelDialog::CNTPipeLabelDialog() : KyUiDialog("管径标注") {
    // Loading comes first because AddPaperSize copies the value into its edit at once.
    LoadSettings();
    AddPaperSize(kHeightEdit, m_dTextHeight, "字高必须在0到100之间！");
    AddCombo(kStyleCombo, {"Standard"});
    SetLayout({ModeGroup(), ContentGroup(), LeaderGroup(), LengthGroup()});
}

CNTPipeLabelDialog::~CNTPipeLabelDialog() {
    // The combo changes the index alone, so the name to be stored is fetched here. The mode needs
    // no such step, as OnModeClicked keeps its name current.
    m_strOrder = OrderNames()[m_nOrder];
    NT::DefaultValues().SetFields(kGroup, Fields());
}

// Serves both loading and storing, so each entry has to refer to the member itself and not to a
// copy of its value.
StoredFields CNTPipeLabelDialog::Fields() {
    return {{"标注形式", m_strMode},
            {"文字样式", m_strTextStyle},
            {"西文字高", m_dTextHeight},
            {"字线间距", m_dTextLineGap},
            {"是否下线标注", m_bBelowLine},
            {"是否自动读取", m_bAutoRead},
            {"标注前缀", m_strPrefix},
            {"管径大小", m_strDiameter},
            {"是否固定距离", m_bFixedDistance},
            {"固定距离", m_dFixedDistance},
            {"是否标注小斜线", m_bSlash},
            {"是否标注代号", m_bAddCode},
            {"是否标注标高", m_bAddElevation},
            {"标注顺序", m_strOrder},
            {"与引线的距离", m_dLeaderGap},
            {"不标注的管线长度", m_dMinLength},
            {"标高标注前缀", m_strElevationPrefix},
            {"标高标注精度", m_nElevationPrecision}};
}

void CNTPipeLabelDialog::LoadSettings() {
    NT::DefaultValues().GetFields(kGroup, Fields());
    // A name that is not in the list becomes Leader, index 2; the name is then rewritten so that
    // enum and name agree.
    const int mode = IndexOf(kModeNames, m_strMode, static_cast<int>(Mode::Leader));
    m_nMode = static_cast<Mode>(mode);
    m_strMode = kModeNames[mode];
    m_nOrder = IndexOf(OrderNames(), m_strOrder, 0);
    // The precision doubles as the index into the four entries of its combo: a stored 7 becomes 3.
    m_nElevationPrecision = std::clamp(m_nElevationPrecision, 0, kMaxPrecision);
    // Overrides whatever was stored: the panel opens with automatic reading on.
    m_bAutoRead = true;
}

Item CNTPipeLabelDialog::ModeGroup() {
    RadioGroup& modes = AddRadios({{kAlongLineRadio, "沿线标注"},
                                   {kAutomaticRadio, "同类沿线自动标注"},
                                   {kLeaderRadio, "引线标注"},
                                   {kWindowRadio, "框选标注"}});
    modes.Bind(m_nMode).OnChange([this] { OnModeClicked(); });
    NumberEdit& gap = AddPaperSize(kGapEdit, m_dTextLineGap, "字线间距必须在0到100之间！");
    return Group("标注形式", Form({{modes[0], modes[1]},
                                   {modes[2], modes[3]},
                                   {"字线间距(mm)", gap},
                                   {AddCheck(kBelowCheck, "沿线标注时下线标注").Bind(m_bBelowLine)}}));
}

Item CNTPipeLabelDialog::ContentGroup() {
    return Group("标注内容",
                 Form({
                     {AddCheck(kAutoReadCheck, "自动读取").Bind(m_bAutoRead)},
                     {"标注前缀", AddCombo(kPrefixCombo, {"DN", "De", "φ", "%%C"}).Editable().Bind(m_strPrefix)},
                     {"管径大小(mm)", AddEdit(kDiameterEdit).Bind(m_strDiameter)},
                     {AddCheck(kCodeCheck, "附加代号").Bind(m_bAddCode),
                      AddCheck(kElevationCheck, "附加标高").Bind(m_bAddElevation)},
                     {"标高前缀", AddCombo(kElevationPrefixCombo, {"h", "H"}).Editable().Bind(m_strElevationPrefix)},
                     {"标高精度", AddCombo(kPrecisionCombo, {"0", "0.0", "0.00", "0.000"}).Bind(m_nElevationPrecision)},
                     {"标注顺序", AddCombo(kOrderCombo, OrderNames()).Bind(m_nOrder)},
                 }));
}

Item CNTPipeLabelDialog::LeaderGroup() {
    const Item form = Form({
        {AddCheck(kFixedDistanceCheck, "多线引出标注采用固定距离").Bind(m_bFixedDistance)},
        {AddLabel(kFixedDistanceLabel, "与最近管线的距离(mm)"), AddNumber(kFixedDistanceEdit).Bind(m_dFixedDistance)},
        {AddCheck(kSlashCheck, "绘制标注小斜线").Bind(m_bSlash)},
        {AddLabel(kLeaderGapLabel, "标注与引线的间距(mm)"), AddNumber(kLeaderGapEdit).Bind(m_dLeaderGap)},
    });
    return AddPane(kLeaderPane, "引线标注", form);
}

Item CNTPipeLabelDialog::LengthGroup() {
    return Group("同类沿线和框选标注",
                 Form({{AddLabel(kMinLengthLabel, "固定长度(mm):"), AddNumber(kMinLengthEdit).Bind(m_dMinLength)},
                       {AddLabel(kMinLengthNote, "管段小于固定长度时不标注")}}));
}

void CNTPipeLabelDialog::OnModeClicked() {
    const CString mode = kModeNames[static_cast<int>(m_nMode)];
    // A click on the current mode changes nothing. The flag is set before ESC goes out, so that
    // the command, once its prompt returns as cancelled, can tell a change of mode from a user who
    // quits.
    if (std::exchange(m_strMode, mode) != mode) {
        m_bModeSwitched = true;
        KySendESC();
    }
}

// The edit is not bound: the variable takes only what passes the check on leaving it.
NumberEdit& CNTPipeLabelDialog::AddPaperSize(int id, double& size, const char* refusal) {
    NumberEdit& edit = AddNumber(id);
    edit.SetText(ExactText(size));
    return edit.OnKillFocus([this, &edit, &size, refusal] {
        // Zero is refused and 100 itself accepted, within the tolerance: 2.5 is taken over, while
        // 0 or 101 brings the last good value back into the edit.
        if (const double typed = edit.GetDoubleValue(); typed > g_fZero && typed - kMaxPaperSize <= g_fZero) {
            size = typed;
        } else {
            edit.SetText(ExactText(size));
            ShowMessage(refusal, "错误");
        }
    });
}

void CNTPipeLabelDialog::OnIdle() {
    const bool leader = m_nMode == Mode::Leader;
    Enable({kBelowCheck}, !leader);
    Enable({kPrefixCombo, kDiameterEdit}, !m_bAutoRead);
    Enable({kElevationPrefixCombo, kPrecisionCombo}, m_bAddElevation);
    Enable({kLeaderPane, kFixedDistanceCheck, kSlashCheck}, leader);
    Enable({kFixedDistanceLabel, kFixedDistanceEdit}, leader && m_bFixedDistance);
    Enable({kLeaderGapLabel, kLeaderGapEdit}, leader && m_bSlash);
    // These are the two modes that drop short pipes before labelling.
    Enable({kMinLengthLabel, kMinLengthEdit, kMinLengthNote}, m_nMode == Mode::Automatic || m_nMode == Mode::Window);
}

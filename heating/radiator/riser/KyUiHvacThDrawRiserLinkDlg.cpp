/*
 * Lets the user choose how risers join the mains and where valves sit, and shows the result in a
 * small drawing. The controls are bound to riserConnectSet and to the view angle text, so handlers
 * read those fields and not the controls. Most changes go through OnChanged, which updates the
 * enabled radios and calls DrawPreview; that draws the two mains and has DrawJoint add the supply
 * and the return side. Settings are loaded when the dialog opens and stored only by OnOK.
 */
#include "heating/radiator/riser/KyUiHvacThDrawRiserLinkDlg.h"

#include "heating/common/RadiatorFittings.h"
#include "kernel/network/Blocks.h"
#include "kernel/network/NetworkUtilities.h"
#include "kernel/nt/Blocks.h"
#include "kernel/nt/NT.h"
#include "kernel/preview/CQvAcGsPreviewCtrl.h"
#include "platform/base/History.h"
#include "platform/base/Paths.h"
#include "platform/catalog/EquipLibrary.h"

namespace {

enum {
    kAngleCombo = 289,
    kSupplyCheck = 323,
    kReturnCheck = 324,
    kReturnAtJointRadio = 326,
    kReturnOnRiserRadio = 327,
    kOneOffsetRadio = 328,
    kTwoOffsetsRadio = 329,
    kWallInFrontRadio = 330,
    kWallBehindRadio = 331,
    kSupplyAtJointRadio = 332,
    kSupplyOnRiserRadio = 333,
    kReturnPicture = 334,
    kPreview = 335,
    kStraightRadio = 336,
    kAngleSlider = 338,
    kScaleEdit = 379,
    kSupplyPicture = 2035,
};

constexpr char kHistoryGroup[] = "HVAC\\CZCN\\RISERLINKSTYLE";
constexpr char kDefaultSymbol[] = "SysLib\\00000025.dwg";
constexpr char kDefaultValve[] = "温控阀";

// The preview: a main above and one below the origin, and the risers' ends between them.
constexpr double kMainY = 500;
constexpr double kMainHalfLength = 300;
// The risers stop 100 short of the origin on either side, which leaves a gap of 200 between supply
// and return.
constexpr double kRiserEndY = 100;

void AddLine(AcDbDatabase& database, const AcGePoint3d& from, const AcGePoint3d& to) {
    database.appendToModelSpace(std::make_unique<AcDbLine>(from, to));
}

}  // namespace

KyUiHvacThDrawRiserLinkDlg::KyUiHvacThDrawRiserLinkDlg() : KyUiDialog("立管接头形式") {}

StoredFields KyUiHvacThDrawRiserLinkDlg::Fields() {
    // Loading and saving share this list, so a setting is read back under the key it was stored
    // with. Renaming a key loses the stored value.
    STHRiserConnectSet& set = riserConnectSet;
    return {{"SUPHASVALVE", set.supHasValve},
            {"RETHASVALVE", set.retHasValve},
            {"SUPPOSITION", set.supValvePosition},
            {"RETPOSITION", set.retValvePosition},
            {"XTYS", set.jointStyle},
            {"QTWZ", set.wallPosition},
            {"SUPVALVEPATH", set.supValvePath},
            {"SUPVALVENAME", set.supValveName},
            {"RETVALVEPATH", set.retValvePath},
            {"RETVALVENAME", set.retValveName},
            {"VALVESCALE", set.valveScale},
            {"SYSANGLE", m_viewAngle}};
}

void KyUiHvacThDrawRiserLinkDlg::OnInitDialog() {
    using namespace ui;
    STHRiserConnectSet& set = riserConnectSet;
    // Defaults go in before the history is loaded; in the reverse order they would overwrite the
    // stored valves.
    set.supValvePath = set.retValvePath = kDefaultSymbol;
    set.supValveName = set.retValveName = kDefaultValve;
    LoadHistory(kHistoryGroup, Fields());

    const auto changed = [this] { OnChanged(); };
    const Item style =
        AddRadios({{kOneOffsetRadio, "接头一"}, {kTwoOffsetsRadio, "接头二"}, {kStraightRadio, "无接头"}})
            .InRow()
            .Bind(set.jointStyle)
            .OnChange(changed);
    const Item wall = AddRadios({{kWallInFrontRadio, "墙体在管线前方"}, {kWallBehindRadio, "墙体在管线后方"}})
                          .InRow()
                          .Bind(set.wallPosition)
                          .OnChange(changed);
    SetLayout({Row({Column({Group("样式设置", style), Group("建筑墙位置", wall), Group("阀门设置", AddValves())}),
                    Column({Add<CQvAcGsPreviewCtrl>(kPreview).Size(280, 280), AddViewAngle()})}),
               OkCancel("应用", "退出")});
    // The preview control is created while the layout is put together, so the first drawing has to
    // wait until here.
    DrawPreview();
}

ui::Item KyUiHvacThDrawRiserLinkDlg::AddValves() {
    STHRiserConnectSet& set = riserConnectSet;
    const auto changed = [this] { OnChanged(); };
    // Another valve symbol has no effect on which radios are enabled, so drawing again is enough.
    const auto redraw = [this] { DrawPreview(); };
    const auto places = [&](int atJoint, int onRiser, STHRiserConnectSet::ValvePlace& place) -> ui::Item {
        return AddRadios({{atJoint, "接头处"}, {onRiser, "立管上"}}).Bind(place).OnChange(changed);
    };
    return ui::Form({
        {AddCheck(kSupplyCheck, "供水端加阀门").Bind(set.supHasValve).OnChange(changed),
         places(kSupplyAtJointRadio, kSupplyOnRiserRadio, set.supValvePosition),
         AddValvePicture(*this, kSupplyPicture, set.supValvePath, set.supValveName, redraw)},
        {AddCheck(kReturnCheck, "回水端加阀门").Bind(set.retHasValve).OnChange(changed),
         places(kReturnAtJointRadio, kReturnOnRiserRadio, set.retValvePosition),
         AddValvePicture(*this, kReturnPicture, set.retValvePath, set.retValveName, redraw)},
        {"阀门缩放比例：",
         AddNumber(kScaleEdit, ui::kNonNegative).Decimals(2, false).Bind(set.valveScale).OnChange(changed)},
    });
}

ui::Item KyUiHvacThDrawRiserLinkDlg::AddViewAngle() {
    ui::Combo& combo = AddCombo(kAngleCombo, {"0", "90", "180", "270"}).Numeric().Bind(m_viewAngle);
    combo.OnKillFocus([this] { OnChanged(); }).OnChange([this] {
        // Only this handler turns the mains; the slider and leaving the field alter the angle of
        // the joints alone. After choosing 90 and sliding to 120, the mains stay at 90 while the
        // joints are drawn at 120.
        m_mainsAngle = LeadingInt(m_viewAngle);
        OnChanged();
    });
    ui::Slider& slider = Add<ui::Slider>(kAngleSlider, 0, 360);
    slider.OnChange([this, &slider, &combo] {
        m_viewAngle = NT::ftoa(slider.Position());
        // Shows the slider's value in the combo, since both stand for the same text.
        combo.UpdateData(false);
        DrawPreview();
    });
    return ui::Row({"系统图视角：", slider, combo, "°"});
}

void KyUiHvacThDrawRiserLinkDlg::OnChanged() {
    // The place of a valve counts only when there is one; DrawJoint does not read it otherwise.
    Enable({kSupplyAtJointRadio, kSupplyOnRiserRadio}, riserConnectSet.supHasValve);
    Enable({kReturnAtJointRadio, kReturnOnRiserRadio}, riserConnectSet.retHasValve);
    DrawPreview();
}

void KyUiHvacThDrawRiserLinkDlg::OnOK() {
    SaveHistory(kHistoryGroup, Fields());
    // The dialog works with text in degrees, and the result carries radians: "90" becomes about
    // 1.571. Until this point the preview takes the angle from the text.
    riserConnectSet.viewAngle = ToRadians(LeadingDouble(m_viewAngle));
    EndDialog(IDOK);
}

void KyUiHvacThDrawRiserLinkDlg::DrawPreview() {
    // Each drawing starts from an empty database that is then handed to the control, so nothing of
    // the previous preview needs erasing.
    auto database = std::make_unique<AcDbDatabase>();
    const double angle = ToRadians(m_mainsAngle);
    for (const double y : {kMainY, -kMainY})
        AddLine(*database, HVAC::ConvertToSys({-kMainHalfLength, y}, angle),
                HVAC::ConvertToSys({kMainHalfLength, y}, angle));
    DrawJoint(*database, true);
    DrawJoint(*database, false);
    Get<CQvAcGsPreviewCtrl>(kPreview).init(std::move(database));
}

void KyUiHvacThDrawRiserLinkDlg::DrawJoint(AcDbDatabase& database, bool supply) const {
    const STHRiserConnectSet& set = riserConnectSet;
    RiserJoint joint{.style = set.jointStyle,
                     .offsetToFront = set.wallPosition == WallPosition::InFront,
                     .viewAngle = ToRadians(LeadingInt(m_viewAngle))};
    // Makes the joint end at the riser's end: 500 - 100 = 400 for the straight style. The other
    // styles first spend mainConnectionLength, so if that were 150, the riser's piece would get
    // 250.
    joint.riserConnectionLength =
        kMainY - kRiserEndY - (set.jointStyle == RiserJointStyle::Straight ? 0 : joint.mainConnectionLength);
    // The supply starts on the upper main and the return on the lower one, and the last argument
    // tells the two apart.
    const AcGePoint3dArray corners = joint.Course({0, supply ? kMainY : -kMainY}, !supply);
    for (size_t i = 1; i < corners.size(); ++i)
        AddLine(database, corners[i - 1], corners[i]);

    // The lines are already drawn by now, so a joint without a valve or without a symbol path
    // still appears.
    const auto path = JoinInside(GetSymbolLibraryDir(), supply ? set.supValvePath : set.retValvePath);
    if (!path || !(supply ? set.supHasValve : set.retHasValve))
        return;
    const bool atJoint =
        (supply ? set.supValvePosition : set.retValvePosition) == STHRiserConnectSet::ValvePlace::AtJoint;
    // Leg n runs from corner n - 1 to corner n. The first leaves the main and the last belongs to
    // the riser: with four corners these are legs 1 and 3. With only two corners both places fall
    // on the same leg.
    const size_t leg = atJoint ? 1 : corners.size() - 1;
    AcDbObjectId valve;
    // The valve sits in the middle of its leg, aligned with the downward direction. It goes into
    // the preview's database, not into the user's drawing.
    HVAC::InsertNTDwgBlock(*path, kAnonymousBlockName, MidPoint(corners[leg - 1], corners[leg]),
                           set.valveScale * NT::GetOutDwgScale(), (-AcGeVector3d::kYAxis).angle(), valve, {},
                           &database);
}

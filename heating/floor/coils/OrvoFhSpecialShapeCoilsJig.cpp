/*
 * Draws polygon coils by a series of point prompts, with no jig drag. GetPolygonPoints collects
 * the corners in the WCS and shows the sides as temporary lines; CreateSpecialCoil closes the
 * polygon and builds the coil from the panel's settings. This repeats, with the panel open
 * throughout, until the user ends the command.
 */
#include "heating/floor/coils/OrvoFhSpecialShapeCoilsJig.h"

#include "heating/res/KyUtPushResource.h"
#include "kernel/nt/NT.h"
#include "platform/catalog/Materials.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/Editor.h"

namespace {

constexpr double kDiameter = 20;
constexpr size_t kFewestCorners = 3;

// The sides picked so far, which are in the drawing only while it lives.
class TemporaryOutline {
public:
    TemporaryOutline() = default;
    // A copy would hold the same line ids and erase them a second time.
    TemporaryOutline(const TemporaryOutline&) = delete;
    ~TemporaryOutline() {
        // Runs on each way out of the picking loop, so the lines are gone before the coil is
        // created.
        while (!m_lines.empty())
            DropLast();
    }

    void Add(const AcGePoint3d& from, const AcGePoint3d& to) {
        NT::CreateLine(from, to, m_lines.emplace_back());
        NT::Highlight(m_lines.back());
    }

    // Needs at least one line. The id is dropped even if the line cannot be opened.
    void DropLast() {
        if (const auto line = OpenForUpkeep<AcDbEntity>(m_lines.back()))  // the current layer may be locked
            line->erase();
        m_lines.pop_back();
    }

private:
    AcDbObjectIdArray m_lines;
};

std::optional<AcGePoint3d> AskFirstCorner() {
    ArxDbgUiPrPoint prompt("请选取第一点", "D");
    prompt.setAllowNone(true);
    ArxDbgUiPrBase::Status status;
    // A keyword only repeats the prompt. An empty answer or a cancel yields no point, which ends
    // the command.
    do
        status = prompt.go();
    while (status == ArxDbgUiPrBase::kKeyWord);
    return status == ArxDbgUiPrBase::kOk ? std::optional(UcsToWcs(prompt.value())) : std::nullopt;
}

}  // namespace

void OrvoFhSpecialShapeCoilsJig::RunSpecialShapeCoilLayout() {
    const KyPushSysVar quiet("CMDECHO", 0);
    const KyUtPushResource resources;
    m_panel.emplace().Create();
    for (bool goesOn = true; goesOn;) {
        AcGePoint3dArray corners;
        goesOn = GetPolygonPoints(corners);
        // Two corners or fewer bring the message and then a new polygon. A cancel after the first
        // corner brings the message and ends the command; stopping at the first prompt ends it
        // silently.
        if (goesOn && corners.size() >= kFewestCorners)
            CreateSpecialCoil(std::move(corners));
        else if (!corners.empty())
            acutPrintf("\n绘制盘管失败,可能是输入顶点无效或者命令取消.");
    }
    m_panel.reset();
}

// False when the user ends the command.
bool OrvoFhSpecialShapeCoilsJig::GetPolygonPoints(AcGePoint3dArray& corners) {
    const std::optional<AcGePoint3d> first = AskFirstCorner();
    if (!first)
        return false;
    corners.push_back(*first);
    for (TemporaryOutline outline;;) {
        ArxDbgUiPrPoint prompt("指定下一点或 [放弃(U)]", "D U", WcsToUcs(corners.back()));
        prompt.setAllowNone(true);
        const ArxDbgUiPrBase::Status status = prompt.go();
        if (status == ArxDbgUiPrBase::kOk) {
            outline.Add(corners.back(), UcsToWcs(prompt.value()));
            corners.push_back(UcsToWcs(prompt.value()));
        } else if (status != ArxDbgUiPrBase::kKeyWord) {
            // An empty answer finishes this polygon and lets the command go on; only a cancel ends
            // it.
            return status != ArxDbgUiPrBase::kCancel;
        } else if (prompt.keyWordPicked() == "U" && corners.size() > 1) {
            outline.DropLast();
            corners.pop_back();
        }
    }
}

void OrvoFhSpecialShapeCoilsJig::CreateSpecialCoil(AcGePoint3dArray corners) {
    // A last corner within one coil spacing of the first already counts as closing. With a spacing
    // of 300, a gap of 200 adds nothing, while a gap of 500 adds the first corner again.
    if (!corners.back().isEqualTo(corners.front(), m_panel->Spacing()))
        corners.push_back(corners.front());
    auto coil = std::make_unique<KyDbHvacCoilPipe>();
    coil->SetCoilPipeType(CoilPipeType::Polygon);
    // The panel offers neither material nor diameter, so these are fixed here.
    coil->SetMaterial(CNTPipeMaterialManager::GetInstance().FirstMaterialName());
    coil->SetDiameter(kDiameter);
    coil->SetLocation(corners.front());
    m_panel->WriteTo(*coil);
    for (const AcGePoint3d& corner : corners)
        coil->SetCoilsAllPoint(corner);
    HVAC::SetHvacEntLayer(*coil);
    AddToCurrentSpace(std::move(coil));
}

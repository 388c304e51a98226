/*
 * Draws a run of air ducts, segment by segment, with the section, system, material and elevation
 * as options at the prompt. Run restores the last settings, asks for the start and repeats
 * DragSegment until the user stops. During a drag, sampler snaps the cursor to the dial and update
 * rebuilds the preview; Commit then puts the preview into the drawing and makes its end the next
 * vertex. The list of vertices holds at least the start throughout the drag, since the methods
 * read its last point.
 */
#include "companions/waterpipe/DuctJig.h"

#include "kernel/nt/EditorUtilities.h"
#include "platform/base/History.h"
#include "platform/base/Numbers.h"
#include "platform/catalog/DrawSettings.h"
#include "platform/catalog/Materials.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/editor/SystemVariables.h"
#include "platform/hvac/core/HvacGeometry.h"
#include "platform/hvac/network/KyReactors.h"

DB_DEFINE_BASE_CLASS(DuctPreview, KyMyPipeEntAndScalePan)

namespace {

constexpr char kHistoryGroup[] = "HVAC\\LAYOUT\\DUCT";
constexpr int kElevationDecimals = 3;

CStringArray MaterialNames() {
    return CNTDuctMaterialManager::GetInstance().GetAllDuctMaterialName();
}

}  // namespace

void DuctPreview::Explode2d(EntityList& parts) const {
    KyMyPipeEntAndScalePan::Explode2d(parts);
    // While the cursor is still on the last vertex there is no duct to show, just the dial.
    if (duct.HasLength())
        parts.push_back(duct.clone());
}

void DuctJig::Run() {
    // A default for the first use. It must come before LoadHistory, which would otherwise be
    // overruled by it.
    if (const CStringArray materials = MaterialNames(); !materials.empty())
        m_material = materials.front();
    LoadHistory(kHistoryGroup, Fields());
    const auto start = AskPointOrOption(
        "指定起点", [this] { return Summary(); },
        [this] {
            return SectionOptions()
                .AddName("Name", "系统名称", KyHvacDuctLayerManager::GetAllSystemName(SystemId::Air), m_name, true)
                .AddName("Material", "材料", MaterialNames(), m_material);
        });
    if (start) {
        // The height comes from the elevation, not from the pick: 3.5 m puts the start at 3500.
        m_vertices = {start->atZ(m_elevation * kMmPerMetre)};
        while (DragSegment()) {
        }
    }
    // Saved even when no start was given, because the options may have been changed before that.
    SaveHistory(kHistoryGroup, Fields());
}

StoredFields DuctJig::Fields() {
    return {{"NAME", m_name},     {"MATERIAL", m_material}, {"SHAPE", m_shape},        {"WIDTH", m_width},
            {"HEIGHT", m_height}, {"DIAMETER", m_diameter}, {"ELEVATION", m_elevation}};
}

CString DuctJig::Summary() const {
    const CString section = m_shape == SectionShape::Round
                                ? "圆形 " + NT::ftoa(m_diameter)
                                : Format("矩形 %sx%s", NT::ftoa(m_width), NT::ftoa(m_height));
    return Format("%s, %s, %s, 标高 %s m", m_name, m_material, section, NT::ftoa(m_elevation, kElevationDecimals));
}

// Offers only the sizes of the current shape, so the options have to be built again after the
// shape changes.
Options DuctJig::SectionOptions() {
    Options options;
    options.Add("Rectangular", "矩形", [this] { m_shape = SectionShape::Rectangular; });
    options.Add("Circular", "圆形", [this] { m_shape = SectionShape::Round; });
    if (m_shape == SectionShape::Round)
        options.AddSize("Diameter", "直径", m_diameter);
    else
        options.AddSize("Width", "宽度", m_width).AddSize("Height", "高度", m_height);
    return options.AddNumber("Elevation", "标高", "m", m_elevation);
}

bool DuctJig::DragSegment() {
    Options options = SectionOptions();
    options.Add("Undo", "撤销", [this] {
        // The start stays, as no duct was drawn for it. Each later vertex has one undo mark, set
        // in Commit, so one step back matches one vertex removed.
        if (m_vertices.size() > 1) {
            m_vertices.pop_back();
            NT::UndoCommand(UndoStep::Back);
        }
    });
    if (const SHvacDrawSetData& settings = DrawSettingsOf(SystemId::Air); settings.showAngleDial) {
        // The dial counts its angles from the previous segment, or from the X axis of the UCS when
        // there is none yet.
        const AcGeVector3d zero =
            m_vertices.size() > 1 ? m_vertices.back() - m_vertices.end()[-2] : UcsToWcs(AcGeVector3d::kXAxis);
        m_preview.LockDial({m_vertices.back(), zero, settings.dialStep, settings.dialTextStep});
    }
    setDispPrompt(options.Prompt("指定下一点"));
    setKeywordList(options.Keywords());

    const DragStatus status = drag();
    // Keyword results count up from kKW1 in the order of the list: kKW1 + 1 runs the second
    // keyword, here Circular.
    if (status >= kKW1)
        options.Run(options.Keywords().Split(" ")[status - kKW1]);
    else if (status == kNormal && m_preview.duct.HasLength())
        Commit();
    // Negative results, such as a cancel or an empty Enter, end the run. A keyword or a click
    // without length leads to another drag.
    return status >= kNormal;
}

AcEdJig::DragStatus DuctJig::sampler() {
    const DragStatus status = acquirePoint(m_cursor, m_vertices.back());
    m_cursor = m_preview.SnapToDial(m_cursor);
    return status;
}

bool DuctJig::update() {
    const double level = m_elevation * kMmPerMetre;
    // Both ends take the current elevation, even if the last vertex lies at another; Commit
    // bridges the difference.
    m_preview.duct = Duct(m_vertices.back().atZ(level), m_cursor.atZ(level));
    return true;
}

void DuctJig::Commit() {
    // Set before the vertical duct, so that it and the level one are undone together.
    NT::UndoCommand(UndoStep::Mark);
    // With the last vertex at 3000 and the elevation now 3.5 m, this runs from 3000 to 3500. At an
    // unchanged elevation it has no length and is left out.
    if (KyDbHvacDuct rise = Duct(m_vertices.back(), m_preview.duct.GetStartPoint()); rise.HasLength()) {
        rise.SetDuctType(DuctType::Vertical);
        // A vertical duct has no direction in plan, so it takes that of the level duct it feeds.
        rise.SetNormal(m_preview.duct.GetFlowDirection());
        rise.SetHoleSymbolType(KyHvacDuctFitManager::GetInstance().holeSymbolType);
        AddToCurrentSpace(rise.clone());
    }
    AddToCurrentSpace(m_preview.duct.clone());
    m_vertices.push_back(m_preview.duct.GetEndPoint());
    KyReactors::GetCurDocReactor()->Update();
}

KyDbHvacDuct DuctJig::Duct(const AcGePoint3d& start, const AcGePoint3d& end) const {
    const bool round = m_shape == SectionShape::Round;
    KyDbHvacDuct duct(start, end);
    duct.SetSectionShape(m_shape);
    // A round duct carries its diameter as both width and height.
    duct.SetWidth(round ? m_diameter : m_width);
    duct.SetHeight(round ? m_diameter : m_height);
    duct.SetSystemName(m_name);
    duct.SetMaterial(m_material);
    HVAC::SetHvacEntLayer(duct, m_name, true);
    return duct;
}

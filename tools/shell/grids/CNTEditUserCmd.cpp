#include "tools/shell/grids/CNTEditUserCmd.h"

#include "kernel/equipment/FanCoilBlocks.h"
#include "kernel/nt/NT.h"
#include "platform/base/Wildcard.h"
#include "platform/editor/Editor.h"
#include "tools/res/KyUtPushResource.h"
#include "tools/shell/grids/CNTFCUEditGridCtrl.h"
#include "tools/shell/grids/CNTRadiatorEditGridCtrl.h"
#include "tools/shell/grids/PipeEditGrids.h"
#include "tools/shell/grids/PipeLayerGroups.h"

namespace {

// What differs between the four dialogs. 关闭 always stores the ticks.
struct EditKind {
    CString noun;
    CString layerPattern;
    CNTPropEditGridCtrl& (*addGrid)(KyUiDialog& dialog);
    int firstButton = 201;  // picking, then 修改 and 关闭
    bool cancelledPickStoresTicks = false;
    bool escapeStoresTicks = false;

    // Nothing when the user cancels.
    std::optional<AcDbObjectIdArray> Select(const CString& colon) const {
        ArxDbgSelSet selection;
        const auto status =
            selection.userSelect("\n请选取需要编辑的" + noun + colon, {{AcDb::kDxfLayerName, layerPattern}});
        return status == ArxDbgSelSet::kCanceled ? std::nullopt : std::optional(selection.asArray());
    }
};

template <class Grid>
CNTPropEditGridCtrl& GridOf(KyUiDialog& dialog) {
    constexpr int kGridId = 200;
    return dialog.Add<Grid>(kGridId);
}

class BatchEditDialog : public KyUiDialog {
public:
    BatchEditDialog(const EditKind& kind, const AcDbObjectIdArray& ids)
        : KyUiDialog({}), m_kind(kind), m_grid(kind.addGrid(*this)) {
        using namespace ui;
        SetLayout(
            {Group("参数", m_grid), Row({AddButton(kind.firstButton, "选取" + kind.noun + ">>", [this] { OnBnPick(); }),
                                         Stretch(), AddButton(kind.firstButton + 1, "修改", [this] { OnBnModify(); }),
                                         AddButton(kind.firstButton + 2, "关闭", [this] { Close(true); })})});
        ShowEntities(ids);
    }

private:
    void ShowEntities(const AcDbObjectIdArray& ids) {
        SetTitle(Format("%s编辑 当前选中:%d个", m_kind.noun, ids.size()));
        m_grid.SetEntityIds(ids);
    }

    void OnBnPick() {
        BeginEditorCommand();
        const std::optional<AcDbObjectIdArray> ids = m_kind.Select(":");
        if (!ids)
            return Close(m_kind.cancelledPickStoresTicks);
        ShowEntities(*ids);
        CompleteEditorCommand();
    }

    void OnBnModify() {
        m_grid.ApplyToEntities();
        NT::FlushGraphics();
    }

    void OnCancel() override { Close(m_kind.escapeStoresTicks); }

    void Close(bool storeTicks) {
        if (storeTicks)
            m_grid.SaveCheckStates();
        EndDialog(IDCANCEL);
    }

    const EditKind& m_kind;
    CNTPropEditGridCtrl& m_grid;
};

void Edit(const EditKind& kind) {
    if (const std::optional<AcDbObjectIdArray> ids = kind.Select("："))
        RunModal<BatchEditDialog>(kind, *ids);
}

CString PatternOf(CStringArray layerIds) {
    for (CString& id : layerIds)
        id = EscapeWildcards(NT::GetMngUserLayer(id));
    return Join(layerIds, ",");
}

}  // namespace

void CNTEditUserCmd::EditMainPipe() {
    Edit({"管线", PatternOf(MainLayerIds()), GridOf<CNTMainPipeEditGridCtrl>});
}

void CNTEditUserCmd::EditRiserPipe() {
    Edit({"立管", PatternOf(RiserLayerIds()), GridOf<CNTRiserPipeEditGridCtrl>});
}

void CNTEditUserCmd::EditRadiator() {
    Edit({.noun = "散热器",
          .layerPattern = "*散热器",
          .addGrid = GridOf<CNTRadiatorEditGridCtrl>,
          .cancelledPickStoresTicks = true});
}

void CNTEditUserCmd::EditFCU() {
    Edit({.noun = "风机盘管",
          .layerPattern = PatternOf({kFanCoilLayerId}),
          .addGrid = GridOf<CNTFCUEditGridCtrl>,
          .firstButton = 204,
          .escapeStoresTicks = true});
}

#pragma once

#include "heating/equipment/EquipmentKind.h"
#include "platform/base/StoredField.h"
#include "platform/ui/Ui.h"

// Chooses a model, its size and its label. It stands beside the jig, and is the base of the edit dialog.
class EquipmentPanel : public KyUiDialog {
public:
    explicit EquipmentPanel(const EquipmentKind& kind) : EquipmentPanel(kind, "布置") {}
    ~EquipmentPanel() override;

    // With the values that the controls show at this moment.
    EquipmentLayoutData GetLayoutData() const;
    // They go round the list. False when there is no other model, or none is chosen.
    bool SelectPreviousModel() { return StepModel(-1); }
    bool SelectNextModel() { return StepModel(1); }
    // Asks for a room.
    void TakeLoadsFromSpace();

protected:
    EquipmentPanel(const EquipmentKind& kind, const CString& purpose);

    // Sets the record and the model list, after the history was read.
    virtual void LoadModel();
    virtual void OnTakeLoads();
    virtual ui::Items BottomButtons() { return {}; }

    // Takes a model of the library into the record, or says that it is not there.
    void TakeModel(const ModelKey& key, const std::optional<EquipmentData>& model);
    void ShowModels(const CStringArray& entries, const CString& chosen);

    const EquipmentKind& m_kind;
    EquipmentLayoutData m_layout;
    CString m_listEntry;  // of the chosen model

private:
    enum {
        kParameters = 201,
        kLabelCheck = 223,
        kPreview,
        kLengthEdit = 1002,
        kWidthEdit,
        kHeightEdit,
        kPlanRadio = 2000,
        kSolidRadio,
        kLabelEdit,
        kLockCheck,
        kPositionLabel = 2005,
        kDetailButton,
        kMoistureEdit = 2009,
        kCoolLoadEdit,
        kTakeLoadsButton,
        kManagerButton = 2013,
        kPositionCombo,
        kSizeGroup,
        kLoadGroup,
        kModelCombo = 2061,
        kElevationEdit = 2069,
    };

    struct SizeEdit {
        int id;
        const char* name;
        double EquipmentLayoutData::*value;
    };

    static const SizeEdit kSizeEdits[3];

    void OnInitDialog() override;
    void OnIdle() override;
    ui::Item SizeGroup();
    ui::Item LoadGroup();
    StoredFields HistoryFields();
    ui::NumberEdit& Number(int id) const { return Get<ui::NumberEdit>(id); }

    bool StepModel(int step);
    void OnSelchangeModel();
    void OnKillfocusSize(const SizeEdit& edit);
    void OnLockClicked();
    void OnPreviewDblClk();
    void OnCommonManager();
    void ToggleDetail();
    void UseRecordBlock();
    void ShowSizes();
    void ShowLoads(double cooling, double moisture);
    void RefreshPreview();

    EquipmentData m_model;  // as the library has it, while the record may hold another block
    bool m_showsSolid = false;
    bool m_detailed = true;
    ui::Combo& m_models = AddCombo(kModelCombo);
    ui::Edit& m_labelText = AddEdit(kLabelEdit);
    ui::Combo& m_position = AddCombo(kPositionCombo);
    ui::CheckBox& m_lock = AddCheck(kLockCheck, "锁定型号与图块");
    ui::Picture& m_preview = AddPicture(kPreview);
    ui::PropertyList& m_parameters = AddProperties(kParameters);
};

#pragma once

#include "heating/floor/hand/KyUiHvacFhHandDrawCoilsDlg.h"
#include "heating/res/KyUtPushResource.h"
#include "kernel/network/jig/OrvoDrawMultiPipeJig.h"

// Draws floor-heating pipes point by point: one, or a supply and a return pipe side by side. A path starts anywhere,
// at a coil, at the ends of pipes, or at the grip that started the command.
class OrvoFhHandDrawCoilsJig : public OrvoDrawMultiPipeJig {
public:
    explicit OrvoFhHandDrawCoilsJig(bool isDouble);
    ~OrvoFhHandDrawCoilsJig() override;

private:
    void Initial() override;
    void RefreshMultiPipeData() override;
    void DealAfterLayout() override;

    // True when it has changed.
    bool SetLayoutTypeFromPanel();
    SelectStatus FromAnyPoint() override;
    SelectStatus FromPipePort() override;
    void TakeOverPipes(const AcDbObjectIdArray& pipes);
    // One pipe for each record, or fewer that end with a coil. Meanwhile the own pipe of that name is highlighted.
    SelectStatus SelectCoilsToJoin(const AcDbObjectIdArray& own, AcDbObjectIdArray& picked, AcGePoint3dArray& points);
    SelectStatus SelectCoilToJoin(const CString& systemName, AcDbObjectIdArray& picked, AcGePoint3dArray& points);

    SelectStatus DrawLine() override;
    SelectStatus DragLine() override;
    CString GetDragPrompt() const override;
    CString GetDragKeyWordsList() const override;
    SelectStatus DealDragKeyword(const CString& key) override;
    bool IsUseScalePan() const override;
    void SetScalePan() override;
    void ConnectToPipe();

    KyUtPushResource m_resources;
    KyUiHvacFhHandDrawCoilsDlg m_panel;
    bool m_otherSide = false;  // of the line along which the pipes are laid
    // What the path goes on from: a coil, the pipe of the grip, or the pipe of the loop that has its labels.
    AcDbObjectId m_startObject;
    AcDbObjectIdArray m_attachedObjects;
};

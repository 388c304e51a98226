#pragma once

#include "companions/waterpipe/PipeSettings.h"
#include "kernel/network/jig/OrvoDrawMultiPipeJig.h"

// Draws one run of a main, or of a pair whose return lies to the left of the path.
class MainsJig : public OrvoDrawMultiPipeJig {
public:
    explicit MainsJig(PipeSettings& settings);

private:
    using OrvoDrawMultiPipeJig::CalculatePipe;

    void RefreshMultiPipeData() override;
    SelectStatus FromAnyPoint() override;
    CString GetDragPrompt() const override;
    CString GetDragKeyWordsList() const override { return DragOptions().Keywords(); }
    SelectStatus DealDragKeyword(const CString& key) override;
    bool IsUseScalePan() const override;
    void CalculatePipe(const AcGePoint3d& end) override;
    void DealIntersectPipe(const AcDbObjectIdArray& pipes) override;

    const Options& DragOptions() const { return IsDrawArc() ? m_arcOptions : m_lineOptions; }

    PipeSettings& m_settings;
    Options m_lineOptions;
    Options m_arcOptions;
};

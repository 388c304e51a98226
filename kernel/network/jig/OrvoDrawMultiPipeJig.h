#pragma once

#include "kernel/containers/KyArray.h"
#include "kernel/network/jig/KyHvacMultiPipe.h"
#include "kernel/network/jig/MultiPipeData.h"
#include "kernel/select/OrvoSelect.h"
#include "platform/editor/Jig.h"

// The base of the commands that draw parallel pipes along a dragged path. A derived jig fills m_aryPipeData; pipe i
// of a segment goes with record i, riser i and lead pipe i.
//
// A pass asks for a start and drags segments until Enter or Esc. A segment's pipes follow the cursor, then wait for
// their corner, and enter the drawing with the next pick or the end of the pass.
class TALMIRO_EXPORT OrvoDrawMultiPipeJig : public PelkEdJig {
public:
    // Runs passes, each one undo group, until one is cancelled before its first segment.
    virtual void Go();

protected:
    enum class LayoutType { AnyPoint, Riser, OnPipe, PipePort };

    virtual void Initial() {}
    // Runs before each pass and at each move of the cursor.
    virtual void RefreshMultiPipeData() {}
    virtual void SetPipeExtendData(KyHvacMultiPipe& /*preview*/) {}
    // After a pass that drew something, inside its undo group.
    virtual void DealAfterLayout() {}

    // The start of a pass. Normal follows StartAt, Cancel ends the command, anything else asks again.
    virtual SelectStatus DealLayoutType();
    virtual SelectStatus FromAnyPoint();
    virtual SelectStatus FromRiser();
    virtual SelectStatus FromOnPipe();
    virtual SelectStatus FromPipePort();
    virtual SelectStatus SelectRiser(AcDbObjectIdArray& /*risers*/) { return SelectStatus::Cancel; }
    virtual SelectStatus SelectPipe(AcDbObjectIdArray& /*pipes*/, AcGePoint3dArray& /*picks*/) {
        return SelectStatus::Cancel;
    }
    // Keeps one pipe for each record, by system name and in their order. True when each record has one.
    virtual bool SortSelectEnt(AcDbObjectIdArray& pipes) const;
    // Sets the first vertex and makes the first pipes. Both return Normal.
    SelectStatus StartAt(const AcGePoint3d& point);
    // The pipes become the leads, each joined at the end that is nearer to its pick.
    SelectStatus StartAtPorts(const AcDbObjectIdArray& pipes, const AcGePoint3dArray& picks);

    // The segments of a pass. Normal when it has any.
    virtual SelectStatus DrawLine();
    // One segment. Cancel ends the pass.
    virtual SelectStatus DragLine();
    virtual SelectStatus DragArc();
    virtual CString GetDragPrompt() const;
    virtual CString GetDragKeyWordsList() const;  // between blanks; the capital of each is a hot key too
    // The key is in upper case. Cancel ends the pass.
    virtual SelectStatus DealDragKeyword(const CString& /*key*/) { return SelectStatus::Normal; }
    // Polled after each drag of an arc; anything but None starts that arc again.
    virtual SelectStatus DealDlgMessage() { return SelectStatus::None; }
    virtual bool IsUseScalePan() const { return true; }
    virtual void SetScalePan();
    // Puts the angle dial, if it is used, at the segment's start. The zero vector stands for the X axis of the UCS.
    void AimScalePan(const AcGeVector3d& direction);

    // Commits the pending pipes and the extra pieces after an undo mark; the current pipes become the pending ones.
    virtual void DoOK();
    virtual void UnDo();
    // Squares off the ends of the pending pipes.
    virtual void EndDraw();
    // Ends the pending pipes at the risers that SelectRiser gives, and commits them.
    virtual void LinkToRiser();
    virtual void CreateNewCurPipe();
    virtual void DealIntersectPipe(const AcDbObjectIdArray& pipes);
    // Bridges the crossings of the pass with other system names. Returns the fittings.
    virtual AcDbObjectIdArray AddBendBridge();
    // Lets the reactor look at all pipes of the pass again.
    virtual void UpdatePipeModify();

    // The current pipes for a straight segment or an arc, with their joints.
    virtual void CalculatePipe(const AcGePoint3d& end);
    virtual void CalculatePipe(const AcGePoint3d& end, const AcGePoint3d& onArc);
    virtual void CalRiserAssPipe();
    // Only with `trimLeads` do the lead pipes change too.
    virtual void CalLeadsFromPipe(bool trimLeads);
    virtual void ConnectParalPipe(KyDbHvacPipe& former, KyDbHvacPipe& next, bool atPort, bool atEnd);
    void CalPipeIntersect(const AcGePoint3d& vertex);

    bool IsFirst() const { return m_aryVertex.size() < 2; }  // no segment is finished yet
    AcGePoint3d GetPtStart() const { return m_aryVertex.empty() ? AcGePoint3d() : m_aryVertex.back(); }
    bool IsDrawArc() const { return m_bDrawArc; }
    void SetDrawArc(bool arc) { m_bDrawArc = arc; }
    // The pipes that the pass has committed, in order. Those that a later one has taken in are erased.
    AcDbObjectIdArray CommittedPipes() const;

    DragStatus sampler() override;
    bool Update() override;
    AcDbEntity* entity() const override { return m_pMultiPipe.get(); }

    std::unique_ptr<KyHvacMultiPipe> m_pMultiPipe;
    LayoutType m_nLayoutType = LayoutType::AnyPoint;
    KyArray<SMultiPipeData> m_aryPipeData;
    AcGePoint3dArray m_aryVertex;
    KyArray<AcDbObjectIdArray> m_arySegmentIds;  // one entry for each DoOK, so the first is empty
    KyArray<SMultiRiserData> m_aryRiser;
    KyArray<SMultiPipeLeadsPipeData> m_aryLeads;
    AcGePoint3d m_ptCur;
    bool m_bEnd = false;       // Go stops after this pass
    bool m_bAutoMerge = true;  // a committed pipe takes in its straight continuations

private:
    enum class ArcStep { End, PointOnArc };

    bool RunPass();
    AcGePoint3d NearestToPath(const AcGePoint3dArray& starts) const;
    bool OffersArc() const;
    CString GetDragPresskeyWords() const;
    bool GetDragPresskey(DragStatus status, CString& key) const;
    DragStatus DragWithHotKeys();
    SelectStatus FinishDrag(DragStatus status);
    void MergeCommitted(const AcDbObjectIdArray& pipes, const AcDbObjectIdArray& extras);
    int PipeCount() const;
    void LayPipes(const CurveSegment& segment);
    void JoinLead(KyDbHvacPipe& lead, bool atEnd, KyDbHvacPipe& pipe);
    void JoinApart(int index, const AcGePoint3d& vertex);

    KyArray<SMultiPipeClone> m_aryClone;
    AcGePoint3d m_ptArcEnd;
    bool m_bDrawArc = false;
    ArcStep m_nArcStep = ArcStep::End;
};

#pragma once

#include "platform/base/Export.h"
#include "platform/catalog/DrawSettings.h"

// Joins two ducts at the ends that face each other: it moves those ends, and makes the piece between them. A duct that
// is left without length is erased. With `join`, ends that can meet are only brought together, and the fitting is left
// to the reactor.
class TALMIRO_EXPORT OrvoDuctConnectTwoDuct {
public:
    enum class eResultStatus { Failure = -100, Nothing = 10, Elbow, Transition, Offset, VerticalOrElbow, Vertical };

    // Receives the piece. An entity of the right class that it names is used again, as a preview needs; a new one
    // belongs to `made`. It stays empty when no piece is needed.
    struct Piece {
        KyDbPipeEntity* entity = nullptr;
        std::unique_ptr<KyDbPipeEntity> made;
    };

    // `type` is the system name of the piece; empty: that of the first duct. Ducts given by pointer are open, or in no
    // drawing; those given by id are closed.
    OrvoDuctConnectTwoDuct(KyDbHvacDuct* first, KyDbHvacDuct* second, CString type = {});
    OrvoDuctConnectTwoDuct(KyDbHvacDuct* first, KyDbHvacDuct* second, bool firstAtEnd, bool secondAtEnd, CString type);
    OrvoDuctConnectTwoDuct(AcDbObjectId first, AcDbObjectId second, CString type = {});

    bool SetDuct(KyDbHvacDuct* first, KyDbHvacDuct* second);
    bool SetDuct(AcDbObjectId first, AcDbObjectId second);
    // For a preview: the first duct keeps its end, and lines are thin.
    void SetJigMode(bool preview) { m_jigMode = preview; }
    void SetType(const CString& systemName) { m_type = systemName; }

    eResultStatus CheckFittingsType();
    // Brings the ends as near as they can come along their ducts.
    bool ConnectDuct();
    // Changes the data into those of an offset between two heights.
    bool GetDefHeightOffsetData(SHvacDuctOffsetData& data);

    bool AutoConnectDuct(Piece& piece, bool join);
    bool CreateTransition(Piece& piece, const SHvacDuctTransData& data, bool join);
    bool CreateOffset(Piece& piece, const SHvacDuctOffsetData& data);
    bool CreateElbow(Piece& piece, const SHvacDuctElbowData& data, bool join);
    bool CreateVertDuct(Piece& piece);

    // These append the piece to the drawing.
    bool AutoConnectDuct(bool join);
    bool AutoConnectDuct(AcDbObjectId& id, bool join);
    bool CreateTransition(AcDbObjectId& id, const SHvacDuctTransData& data, bool join);
    bool CreateOffset(AcDbObjectId& id, const SHvacDuctOffsetData& data);
    bool CreateElbow(AcDbObjectId& id, const SHvacDuctElbowData& data, bool join);
    bool CreateVertDuct(AcDbObjectId& id);

    // For a Piece or an id, with the data of the draw settings.
    bool CreateTransition(auto& result, bool join) { return CreateTransition(result, Defaults().transition, join); }
    bool CreateOffset(auto& result) { return CreateOffset(result, Defaults().offset); }
    bool CreateElbow(auto& result, bool join) { return CreateElbow(result, Defaults().elbow, join); }

    static bool SetDuctPortPt(KyDbHvacDuct* duct, const AcGePoint3d& point, bool atEnd);

private:
    // One of the ducts, and its joined end.
    struct Side {
        AcDbObjectId id;
        KyDbHvacDuct* duct = nullptr;  // when it was given by id, only within WithDucts
        bool atEnd = true;

        AcGePoint3d Point() const;
        AcGeVector3d Inward() const;
        bool IsVertical() const { return duct->GetDuctType() == DuctType::Vertical; }
        bool IsRound() const { return duct->GetSectionShape() == SectionShape::Round; }
        void MoveTo(const AcGePoint3d& point) const { SetDuctPortPt(duct, point, atEnd); }
        // Gives a port the duct's size, turned into the plane of the fitting.
        void Size(KyDbHvacDuctFitting& fitting, FittingPort port) const;
    };
    class Access;

    // Runs the work with both ducts open for write.
    bool WithDucts(const std::function<bool()>& work);
    bool GetNearConnectPoint();
    const KyHvacDuctFitManager::Fittings& Defaults() const;
    bool AreEndsParallel() const;
    eResultStatus Classify();
    eResultStatus ClassifyApart();
    bool MoveLevelEnds() const;
    bool MoveEndsToVertical() const;

    const CString& SystemName();
    KyDbHvacDuctFitting* StartFitting(Piece& piece, FittingType type, const CString& name);
    void SetPropW(KyDbHvacDuctFitting& fitting);
    void ShapeTransition(KyDbHvacDuctFitting& fitting, const SHvacDuctTransData& data) const;
    void ShapeOffset(KyDbHvacDuctFitting& fitting, SHvacDuctOffsetData data) const;
    void ShapeElbow(KyDbHvacDuctFitting& fitting) const;
    void ShapeVertical(KyDbHvacDuct& vertical);
    void LinkToSecond(const KyDbHvacDuct& vertical);
    // The new fitting takes over the flanges of the one that joined the ducts.
    void EraseOldFittings(KyDbHvacDuctFitting& fitting) const;

    Side m_first;
    Side m_second;
    bool m_byIds = false;
    CString m_type;
    bool m_forceElbow = false;
    bool m_heightOffset = false;
    bool m_jigMode = false;
};

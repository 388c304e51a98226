#pragma once

#include "heating/floor/outline/OrvoHhDrawAuxiliaryGraph.h"
#include "heating/floor/outline/OutlineCrossings.h"
#include "platform/base/StoredField.h"
#include "platform/editor/Jig.h"

enum class OutlineKind { Trench, Pool };

// Draws the outline of a trench or a pool along a chain of points, as two polylines for each segment.
class OrvoHhDrawAuxiliaryGraphJig : public AcEdJig {
public:
    explicit OrvoHhDrawAuxiliaryGraphJig(OutlineKind kind) : m_kind(kind) {}

    void RunAuxiliaryGraph();

private:
    const char* KindName() const { return m_kind == OutlineKind::Trench ? "地沟" : "水池"; }
    StoredFields Settings();
    bool AskSettings();
    bool AskStart();
    void DrawOutline();
    bool DragSegment();
    void DrawEndCaps(const OutlineEnds& ends) const;

    // Draws the segment to the point, unless the chain already ends there.
    void CommitSegment(const AcGePoint3d& to);
    AcDbObjectId AddEdge(bool left) const;
    void InputReferenceLine();
    void SwitchPositioning();
    void UndoSegment();
    void ResetPreviousVertex();

    DragStatus sampler() override;
    bool update() override;
    AcDbEntity* entity() const override { return m_preview.get(); }

    OutlineKind m_kind;
    double m_width = 100;
    double m_lineWidth = 0;
    bool m_solid = true;
    std::unique_ptr<OrvoHhDrawAuxiliaryGraph> m_preview = std::make_unique<OrvoHhDrawAuxiliaryGraph>();
    std::optional<AcGeVector3d> m_reference;  // the next point lies in this direction
    AcGePoint3d m_start, m_previous, m_cursor;
    std::vector<OutlineEdges> m_edges;
};

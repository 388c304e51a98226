#pragma once

#include "tools/label/common/CustomLabels.h"
#include "tools/label/size/SizeLabelGroup.h"

// The size labels of custom pipes: along them, or stacked on leaders.
class KyHvacKtPipeLabel : public SizeLabelGroup {
public:
    KyHvacKtPipeLabel(AcDbObjectIdArray pipes, PipeLabelType type) : m_ids(std::move(pipes)), m_type(type) {}

    // The custom pipes that the line crosses in plan, the one nearest to its start first.
    static AcDbObjectIdArray FindCrossedHvacPipes(const AcGePoint3d& from, const AcGePoint3d& to);
    // Writes one label at once, starting at the foot of the point.
    static void LabelAlongHvacPipe(AcDbObjectId pipe, const AcGePoint3d& point, const PipeLabelSettings& settings);

    void Update(const PipeLabelSettings& settings, const AcGePoint3d& cursor) override;
    bool Commit() override;

private:
    KyDbHvacPipeLabel& LabelAt(size_t index) { return static_cast<KyDbHvacPipeLabel&>(*m_parts[index]); }
    void BuildLabels(const PipeLabelSettings& settings);
    void PlaceLabels(const AcGePoint3d& cursor);
    void StackLabels(const AcGePoint3d& cursor);
    void AttachLabels();

    AcDbObjectIdArray m_ids;
    PipeLabelType m_type;
    std::optional<PipeLabelSettings> m_settings;  // with which the labels were built
    std::vector<CNTLabelPipe> m_pipes;            // one for each label
};

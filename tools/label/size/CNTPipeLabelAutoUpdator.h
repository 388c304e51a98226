#pragma once

#include "tools/label/size/CNTPipeLabel.h"
#include "tools/label/size/SizeLabelGroup.h"

// Labels along plain pipes. The first follows the cursor; the others stand to their pipes as it does to its own.
class CNTPipeLabelAutoUpdator : public SizeLabelGroup {
public:
    explicit CNTPipeLabelAutoUpdator(const AcDbObjectIdArray& pipes) : m_labels(CNTPipeLabel::ForPipes(pipes)) {}

    void Update(const PipeLabelSettings& settings, const AcGePoint3d& cursor) override;
    bool Commit() override;

private:
    std::vector<CNTPipeLabel> m_labels;
    std::optional<PipeLabelSettings> m_settingsAtMiddle;  // of the parts, while they stand at the middles
};

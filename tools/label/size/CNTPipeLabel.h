#pragma once

#include "tools/label/common/CNTLabelPipe.h"
#include "tools/label/common/LabelFont.h"
#include "tools/label/size/PipeLabelSettings.h"

// The size label of one plain pipe.
class CNTPipeLabel {
public:
    explicit CNTPipeLabel(CNTLabelPipe pipe);
    // Without the pipes that cannot be labelled.
    static std::vector<CNTPipeLabel> ForPipes(const AcDbObjectIdArray& ids);

    const CNTLabelPipe& Pipe() const { return m_pipe; }

    // Each part but the third is followed by a blank, also when it is the last one shown.
    CString Compose(const PipeLabelSettings& settings) const;
    // The text beside the pipe, at the foot of the point.
    std::unique_ptr<AcDbText> Draw(const AcGePoint3d& point, const PipeLabelSettings& settings,
                                   const LabelFont& font) const;
    // Adds a part of the label on the pipe's label layer, tagged with the pipe's handle. False for a pipe outside the
    // layer scheme, whose label comes onto the current layer without a tag.
    bool Create(std::unique_ptr<AcDbEntity> part) const;

private:
    CNTLabelPipe m_pipe;
    CString m_code;
    CString m_elevation;
    std::optional<CString> m_diameter;  // with its prefix
};

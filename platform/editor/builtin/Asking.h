#pragma once

#include "platform/drawing/AcDbEntity.h"
#include "platform/editor/Editor.h"

// Short forms of the prompts. Each gives nothing when the user ends it without a value. Points are in the UCS.

std::optional<AcGePoint3d> AskPoint(const CString& prompt, const std::optional<AcGePoint3d>& base = {});
// These three show their default, which Enter takes.
std::optional<double> AskNumber(const CString& message, double byDefault, int refused);
std::optional<double> AskDistance(const CString& message, double byDefault, int refused,
                                  const std::optional<AcGePoint3d>& base = {});
std::optional<double> AskRotation(const AcGePoint3d& base);
std::optional<CString> AskKeyword(const CString& prompt, const CString& keywords);
std::optional<CString> AskName(const CString& prompt);  // may hold blanks
std::optional<CString> AskWord(const CString& prompt);  // ends at a blank, as a size such as DN25 does
AcDbObjectIdArray AskEntities(const ResBufList& filter = {});

// Drags a new entity that follows the cursor. It is shaped in the UCS, and may be null.
class ShapeJig : public AcEdJig {
public:
    using Shaper = std::function<std::unique_ptr<AcDbEntity>(const AcGePoint3d& point)>;

    ShapeJig(const CString& prompt, const CString& keywords, const std::optional<AcGePoint3d>& base, Shaper shaper);

    AcGePoint3d Point() const { return WcsToUcs(m_point); }

private:
    DragStatus sampler() override { return acquirePoint(m_point, m_base); }
    bool update() override;
    AcDbEntity* entity() const override { return m_shape.get(); }

    std::optional<AcGePoint3d> m_base;
    Shaper m_shaper;
    AcGePoint3d m_point;
    std::unique_ptr<AcDbEntity> m_shape;
};

// Appends an entity that was shaped in the UCS.
AcDbObjectId AddFromUcs(std::unique_ptr<AcDbEntity> entity);

/*
 * Sketches dimensions and leaders from their DXF tags as lines, arrows and text. Dimensions and
 * plain leaders get their sizes from ScaledSize, which asks the entity's own overrides first and
 * its dimension style second; a multileader carries its sizes in its context data. The sketching
 * functions put their results into the Sketch they are given, which also owns the texts.
 */
#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/drawing/entities/Texts.h"
#include "platform/dxf/pictures/Sampling.h"
#include "platform/dxf/pictures/Sketch.h"
#include "platform/dxf/tags/Flags.h"

namespace dxf {
namespace {

enum DimensionVariable { kDimScale = 40, kArrowSize = 41, kTextHeight = 140 };

// The entity's own value, which its XData lists after the variable's code, or else its style's.
double StyleValue(const Record& record, DimensionVariable variable, double absent) {
    const RecordTags tags(record, RecordKind::Entity);
    const TagList overrides = tags.XData().After(AcDb::kDxfXdAsciiString, "DSTYLE");
    // The overrides alternate between a variable's code and its value: 1070 with 41, then 1040
    // with 3, gives an arrow size of 3. An integer value that happens to be 41 does not match,
    // because another 1070 follows it and not a real.
    const auto own = std::ranges::adjacent_find(overrides, [&](const Tag& name, const Tag& value) {
        return name.code == AcDb::kDxfXdInteger16 && name.Int() == variable && value.code == AcDb::kDxfXdReal;
    });
    if (own != overrides.end())
        return own[1].Real();
    const CString name = tags.Body().Text(3, "Standard");
    for (const Record* entry : record.file->tables.at("DIMSTYLE").entries) {
        const RecordTags style(*entry, RecordKind::Object);
        // The first style of that name decides. If it lacks the variable, the result is `absent`,
        // and no other style is tried.
        if (style.Body().Text(kName).EqualsNoCase(name))
            return style.Body().Real(variable, absent);
    }
    return absent;
}

// Size and scale are looked up separately, so an entity may override one and take the other from
// its style. A size of 2.5 at scale 4 gives 10; a scale of zero or less counts as 1.
double ScaledSize(const Record& record, DimensionVariable variable) {
    constexpr double kUsualSize = 2.5;
    const double scale = StyleValue(record, kDimScale, 1);
    return StyleValue(record, variable, kUsualSize) * (scale > 0 ? scale : 1);
}

void AddArrow(Sketch& sketch, const AcGePoint3d& tip, const AcGePoint3d& towards, double size) {
    const AcGeVector3d back = (towards - tip).normal() * size;
    const AcGeVector3d side = back.perpVector() * size / 6;
    // An arrow that is longer than its line is left out. This also drops coincident points, which
    // give no direction.
    if (tip.distanceTo(towards) >= size)
        sketch.fills.push_back({{tip, tip + back + side, tip + back - side}});
}

AcDbMText& AddText(Sketch& sketch, const CString& contents, const AcGePoint3d& location, double height,
                   double rotation) {
    auto text = std::make_unique<AcDbMText>();
    text->setColorIndex(kColorByBlock);
    text->setContents(contents);
    text->setLocation(location);
    text->setTextHeight(height);
    text->setRotation(rotation);
    // The reference outlives a growing list of parts, since the list holds pointers to the texts.
    // Callers use it to set attachment and width.
    return static_cast<AcDbMText&>(*sketch.parts.emplace_back(std::move(text)));
}

}  // namespace

// For a dimension that came without the block of its picture.
void SketchDimension(const Record& record, const TagList& body, Sketch& sketch) {
    const int kind = body.Int(kFlags) & kDimensionKindMask;
    const AcGePoint3d place = body.Point(10), first = body.Point(13), second = body.Point(14);
    AcGePoint3d from = place, to = body.Point(15);
    if (kind == kRotated || kind == kAligned) {
        const AcGeVector3d along =
            kind == kRotated ? AcGeVector3d::FromAngle(body.Angle(50)) : (second - first).normal();
        // Drops both measured points onto the dimension line through `place`. With place (0,5),
        // points (1,0) and (7,2) and angle 0, the line runs from (1,5) to (7,5) and measures 6.
        from = place + along * along.dotProduct(first - place);
        to = place + along * along.dotProduct(second - place);
        sketch.lines = {{first, from}, {second, to}};
    }
    const bool isLength = kind == kRotated || kind == kAligned || kind == kDiameter || kind == kRadius;
    if (isLength) {
        sketch.lines.emplace_back(from, to);
        AddArrow(sketch, to, from, ScaledSize(record, kArrowSize));
        if (kind != kRadius)
            AddArrow(sketch, from, to, ScaledSize(record, kArrowSize));
    }

    const bool isAngle = kind == kAngular || kind == kAngularByPoints;
    // Lengths are measured between the drawn ends. Other kinds rely on code 42, in radians for
    // angles, and show no figure without it.
    const CString measure = isLength        ? NT::ftoa(from.distanceTo(to))
                            : !body.Has(42) ? CString()
                            : isAngle       ? NT::ftoa(ToDegrees(body.Real(42))) + "%%d"
                                            : NT::ftoa(body.Real(42));
    CString text = body.Word(1).empty() ? CString("<>") : body.Text(1);
    // The figure replaces the placeholder inside the user's text, so a text without "<>" stays as
    // written, and an empty one becomes the figure alone.
    text.Replace("<>", (kind == kRadius ? "R" : kind == kDiameter ? "%%c" : "") + measure);
    // Turns the text so that it is not upside down: from (10,0) to (0,0) it reads at 0 degrees,
    // not 180. On an upright line it reads upwards.
    const AcGeVector3d reading =
        to.x < from.x - g_distZero || (to.x < from.x + g_distZero && to.y < from.y) ? from - to : to - from;
    AddText(sketch, text, body.Point(11, MidPoint(from, to)), ScaledSize(record, kTextHeight),
            isLength ? reading.angle() : 0)
        .setAttachment(AcDbMText::kMiddleCenter);
}

void SketchLeader(const Record& record, const TagList& body, Sketch& sketch) {
    const AcGePoint3dArray points = body.AllPoints(10);
    sketch.AddCurve(body.Int(72) ? SampleSpline({.fitPoints = points}) : points);
    // The arrow sits at the first point and aims at the second, even when the leader is drawn as a
    // spline through them.
    if (points.size() > 1 && body.Int(71, 1))
        AddArrow(sketch, points[0], points[1], ScaledSize(record, kArrowSize));
}

void SketchMultiLeader(const Record&, const TagList& body, Sketch& sketch) {
    const TagList context = body.After(300, "CONTEXT_DATA{").Before(301, "}");
    // The same codes return with other meanings inside each leader, so the text's own tags are cut
    // off before the first one.
    const TagList content = context.Before(302, "LEADER{");
    if (content.Int(290)) {
        AcDbMText& text = AddText(sketch, content.Text(304), content.Point(12), content.Real(41),
                                  content.Point(13, {1, 0}).asVector().angle());
        text.setWidth(content.Real(43));
        text.setAttachment(static_cast<AcDbMText::AttachmentPoint>(
            std::clamp<int>(content.Int(171), AcDbMText::kTopLeft, AcDbMText::kTopRight)));
    }
    // Each round starts behind the next marker, and the list is empty when none is left. The cut
    // at 303 keeps the lines of later leaders out of this one.
    for (TagList rest = context.After(302, "LEADER{"); rest.begin() != rest.end(); rest = rest.After(302, "LEADER{")) {
        const TagList leader = rest.Before(303, "}");
        const AcGePoint3d knee = leader.Point(10);
        sketch.lines.emplace_back(knee, knee + leader.Point(11).asVector() * leader.Real(40));
        for (TagList line = leader.After(304, "LEADER_LINE{"); line.Has(10); line = line.After(304, "LEADER_LINE{")) {
            AcGePoint3dArray points = line.Before(305, "}").AllPoints(10);
            // A line lists its points from the arrow's tip on, and the knee closes it. If it has
            // no points of its own, the knee stands alone and gets no arrow.
            points.push_back(knee);
            sketch.AddCurve(points);
            if (points.size() > 1)
                AddArrow(sketch, points[0], points[1], content.Real(140));
        }
    }
}

}  // namespace dxf

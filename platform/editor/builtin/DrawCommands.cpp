/*
 * Draws lines, polylines, arcs, circles and single-line text from the user's answers. Points are
 * asked for and entities shaped in the UCS, and AddFromUcs transforms the result to the world as
 * it is appended. Where a shape follows the cursor through ShapeJig, one function makes both the
 * preview and the final entity, so the two agree. LINE appends as it goes, while PLINE collects a
 * draft and appends it at the end.
 */
#include "platform/drawing/Entities.h"
#include "platform/editor/Screen.h"
#include "platform/editor/builtin/Asking.h"
#include "platform/editor/builtin/BuiltinCommands.h"

namespace {

constexpr int kPositive = RSG_NOZERO | RSG_NONEG;

// The polyline that PLINE is drawing, in the UCS.
class PolylineDraft {
public:
    explicit PolylineDraft(const AcGePoint3d& start) : m_polyline(AcGePoint3dArray{start}) {}

    // Handles one answer; false at the end.
    bool Step();
    // A lone start point makes no polyline, so PLINE ended at once adds nothing.
    void Finish() const {
        if (m_polyline.numVerts() > 1)
            AddFromUcs(m_polyline.clone());
    }

private:
    int LastIndex() const { return m_polyline.numVerts() - 1; }
    AcGePoint3d LastPoint() const { return m_polyline.getPointAt(LastIndex()); }
    double BulgeTo(const AcGePoint3d& point) const;
    void Extend(AcDbPolyline& polyline, const AcGePoint3d& point) const;
    void Close();
    void TakeBack();
    void AskWidth();

    AcDbPolyline m_polyline;
    bool m_arcs = false;
};

// An arc goes on in the direction in which the polyline ends.
double PolylineDraft::BulgeTo(const AcGePoint3d& point) const {
    if (!m_arcs)
        return 0;
    // The first segment has nothing to continue from, so it starts along the x axis of the UCS.
    const AcGeVector3d tangent =
        LastIndex() > 0 ? m_polyline.path().segments.back().TangentAt(1) : AcGeVector3d::kXAxis;
    const AcGeVector3d chord = (point - LastPoint()).inPlan();
    // A chord straight ahead needs no arc. One straight back would need a full circle, which no
    // finite bulge describes, so it becomes a line as well.
    if (tangent.isParallelTo(chord))
        return 0;
    // An arc sweeps twice the angle between its starting tangent and its chord. With the tangent
    // along x and a chord of (0,10) that angle is 90 degrees, the sweep 180 and the bulge 1, a
    // half circle.
    return SweepToBulge(2 * std::atan2(tangent.cross2d(chord), tangent.dotProduct(chord)));
}

// The polyline passed in is the draft itself or a fresh clone with the same vertices, because the
// last point and the bulge are read from the draft.
void PolylineDraft::Extend(AcDbPolyline& polyline, const AcGePoint3d& point) const {
    if (point.Equal2d(LastPoint()))
        return;
    // A bulge belongs to the vertex where its segment starts, so it is set on the present last
    // vertex. After addVertex the index would mean the new one.
    polyline.setBulgeAt(LastIndex(), BulgeTo(point));
    polyline.addVertex(point);
}

void PolylineDraft::Close() {
    // When the last point already lies on the first, it is dropped and its segment becomes the
    // closing one, bulge included: a square picked with five points keeps four vertices. Otherwise
    // a closing segment is shaped like any other.
    if (LastIndex() > 0 && LastPoint().Equal2d(m_polyline.getPointAt(0)))
        m_polyline.removeVertexAt(LastIndex());
    else
        m_polyline.setBulgeAt(LastIndex(), BulgeTo(m_polyline.getPointAt(0)));
    m_polyline.setClosed(true);
}

// The start vertex stays whatever the number of undos. The new last vertex still has the bulge of
// the segment just removed, so it is cleared.
void PolylineDraft::TakeBack() {
    if (LastIndex() > 0)
        m_polyline.removeVertexAt(LastIndex());
    m_polyline.setBulgeAt(LastIndex(), 0);
}

void PolylineDraft::AskWidth() {
    if (const auto width = AskDistance("指定线宽", m_polyline.ownWidth(), RSG_NONEG, LastPoint()))
        m_polyline.setConstantWidth(*width);
}

bool PolylineDraft::Step() {
    const char* prompt = m_arcs ? "\n指定圆弧的端点或 [直线(L)/闭合(C)/放弃(U)/宽度(W)]: "
                                : "\n指定下一点或 [圆弧(A)/闭合(C)/放弃(U)/宽度(W)]: ";
    // The keywords answer by position, Arc as kKW1 to Width as kKW5, so their order must match the
    // cases below. The preview extends a clone; the draft changes once the drag has ended.
    ShapeJig jig(prompt, "Arc Line Close Undo Width", LastPoint(), [this](const AcGePoint3d& point) {
        auto longer = m_polyline.clone();
        Extend(*longer, point);
        return longer;
    });
    switch (jig.drag()) {
        case AcEdJig::kNormal: Extend(m_polyline, jig.Point()); return true;
        case AcEdJig::kKW1: m_arcs = true; return true;
        case AcEdJig::kKW2: m_arcs = false; return true;
        case AcEdJig::kKW3: Close(); return false;
        case AcEdJig::kKW4: TakeBack(); return true;
        case AcEdJig::kKW5: AskWidth(); return true;
        // Enter and cancel both end the command, and DrawPolyline then keeps what was drawn so
        // far.
        default: return false;
    }
}

void DragArcEnd(const AcGePoint3d& base, const ShapeJig::Shaper& shaper) {
    ShapeJig jig("\n指定圆弧的端点: ", {}, base, shaper);
    if (jig.drag() != AcEdJig::kNormal)
        return;
    // A null from the shaper means that the points make no arc; during the drag that just leaves
    // the preview empty.
    if (auto arc = shaper(jig.Point()))
        AddFromUcs(std::move(arc));
    else
        PrintLine("这些点不能构成圆弧。");
}

void DrawArcThrough(const AcGePoint3d& start) {
    const std::optional<AcGePoint3d> via = AskPoint("\n指定圆弧的第二个点: ", start);
    if (!via)
        return;
    DragArcEnd(*via, [&](const AcGePoint3d& end) {
        // The other two points are brought to the height of the start, so the arc lies in a plane
        // parallel to that of the UCS. Points in one line give no arc.
        const CurveSegment arc = CurveSegment::Through(start, via->atZ(start.z), end.atZ(start.z));
        return arc.IsArc() ? std::make_unique<AcDbArc>(arc) : nullptr;
    });
}

void DrawArcAroundCenter() {
    const std::optional<AcGePoint3d> center = AskPoint("\n指定圆弧的圆心: ");
    const std::optional<AcGePoint3d> start = center ? AskPoint("\n指定圆弧的起点: ", center) : std::nullopt;
    if (!start)
        return;
    DragArcEnd(*center, [&](const AcGePoint3d& end) -> std::unique_ptr<AcDbArc> {
        const AcGeVector3d from = (*start - *center).inPlan();
        const AcGeVector3d to = (end - *center).inPlan();
        // Without a radius, a direction or a difference between the two directions there is no arc
        // to draw.
        if (from.isZeroLength() || to.isZeroLength() || from.isCodirectionalTo(to))
            return nullptr;
        // The start fixes the radius and the end gives only a direction: centre (0,0), start (5,0)
        // and end (0,9) make a quarter circle of radius 5.
        return std::make_unique<AcDbArc>(*center, from.length(), from.angle(), to.angle());
    });
}

// Takes its centre in world coordinates, since this preview is not transformed as that of ShapeJig
// is.
class CircleJig : public AcEdJig {
public:
    explicit CircleJig(const AcGePoint3d& center) : m_circle(std::make_unique<AcDbCircle>(center)) {
        setDispPrompt("\n指定圆的半径或 [直径(D)]: ");
        setKeywordList("Diameter");
    }

    double Radius() const { return m_radius; }

private:
    DragStatus sampler() override { return acquireDist(m_radius, m_circle->center()); }
    bool update() override {
        // The preview needs a radius that is not negative, while m_radius keeps its sign so that
        // AskRadius can refuse it.
        m_circle->setRadius(std::abs(m_radius));
        return true;
    }
    AcDbEntity* entity() const override { return m_circle.get(); }

    std::unique_ptr<AcDbCircle> m_circle;
    double m_radius = 0;
};

std::optional<double> AskRadius(const AcGePoint3d& center) {
    CircleJig jig(UcsToWcs(center));
    AcEdJig::DragStatus status;
    // A radius of zero or less starts the drag again; a keyword, Enter or a cancel leaves the
    // loop.
    while ((status = jig.drag()) == AcEdJig::kNormal) {
        if (jig.Radius() > 0)
            return jig.Radius();
        PrintLine("半径必须大于零。");
    }
    double diameter = 0;
    if (status == AcEdJig::kKW1) {
        acedInitGet(kPositive);
        acedGetDist(center, "\n指定圆的直径: ", diameter);
    }
    // The diameter is still 0 when it was not asked for or not given, which ends in no circle.
    return diameter > 0 ? std::optional(diameter / 2) : std::nullopt;
}

}  // namespace

void DrawLines() {
    const std::optional<AcGePoint3d> first = AskPoint("\n指定第一个点: ");
    if (!first)
        return;
    // Holds one point more than there are lines, so the last point is where the next line starts.
    // Both arrays grow and shrink together.
    AcGePoint3dArray points{*first};
    AcDbObjectIdArray lines;
    const auto lineTo = [&](AcGePoint3d point) {
        // A repeated point would make a line of no length, so it is passed over.
        if (point.isEqualTo(points.back()))
            return;
        lines.push_back(AddFromUcs(std::make_unique<AcDbLine>(points.back(), point)));
        points.push_back(point);
    };
    for (;;) {
        AcGePoint3d point;
        acedInitGet(0, "Close Undo");
        const int status = acedGetPoint(points.back(), "\n指定下一点或 [闭合(C)/放弃(U)]: ", point);
        if (status == RTNORM) {
            lineTo(point);
        } else if (status != RTKWORD) {
            return;
        } else if (acedGetInput() == "Close") {
            return lineTo(*first);
        } else if (!lines.empty()) {
            // The lines are already in the drawing, so Undo has to erase the last one. With no
            // lines left it does nothing and the first point stays.
            OpenForUpkeep<AcDbEntity>(lines.back())->erase();
            lines.pop_back();
            points.pop_back();
        }
    }
}

void DrawPolyline() {
    const std::optional<AcGePoint3d> start = AskPoint("\n指定起点: ");
    if (!start)
        return;
    PolylineDraft draft(*start);
    while (draft.Step()) {
    }
    draft.Finish();
}

void DrawArc() {
    AcGePoint3d start;
    acedInitGet(0, "Center");
    const int status = acedGetPoint({}, "\n指定圆弧的起点或 [圆心(C)]: ", start);
    if (status == RTNORM)
        DrawArcThrough(start);
    else if (status == RTKWORD)
        DrawArcAroundCenter();
}

void DrawCircle() {
    const std::optional<AcGePoint3d> center = AskPoint("\n指定圆的圆心: ");
    if (const std::optional<double> radius = center ? AskRadius(*center) : std::nullopt)
        AddFromUcs(std::make_unique<AcDbCircle>(*center, *radius));
}

void DrawText() {
    const std::optional<AcGePoint3d> start = AskPoint("\n指定文字的起点: ");
    if (!start)
        return;
    const AcDbDatabase& drawing = WorkingDatabase();
    const auto* style = Peek<AcDbTextStyleTableRecord>(drawing.textStyleTable().getAt(drawing.textstyle()));
    // A height set in the text style goes before the TEXTSIZE variable as the default.
    const double usualHeight = style && style->textSize() > 0 ? style->textSize() : acedGetVar("TEXTSIZE").AsReal();
    const std::optional<double> height = AskDistance("指定高度", usualHeight, kPositive, start);
    // An unanswered prompt skips those after it, and no text is made.
    const std::optional<double> rotation = height ? AskRotation(*start) : std::nullopt;
    const std::optional<CString> content = rotation ? AskName("\n输入文字: ") : std::nullopt;
    if (!content)
        return;

    auto text = std::make_unique<AcDbText>(*start, *content, *height, *rotation);
    // Copies the style's width and slant to the text itself; without a style record the text keeps
    // its defaults.
    if (style) {
        text->setTextStyleName(style->getName());
        text->setWidthFactor(style->xScale());
        text->setOblique(style->obliquingAngle());
    }
    AddFromUcs(std::move(text));
    // Saves the height as the default for the next text, once this one has been added.
    acedSetVar("TEXTSIZE", *height);
}

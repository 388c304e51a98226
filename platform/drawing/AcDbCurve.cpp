/*
 * Answers questions about a curve by building its CurvePath afresh and asking that, so no result
 * is kept between calls. Points turn into parameters through getParamAtPoint(), on which distances
 * and splitting rest; a class joins in splitting by overriding NewPart().
 */
#include "platform/drawing/AcDbCurve.h"

#include "platform/drawing/AcGiWorldDraw.h"

DB_DEFINE_BASE_CLASS(AcDbCurve, AcDbEntity)

std::optional<double> AcDbCurve::getParamAtPoint(const AcGePoint3d& point) const {
    const CurvePath course = path();
    const double param = course.ClosestParam(point);
    return !course.IsEmpty() && course.PointAt(param).Equal3d(point) ? std::optional(param) : std::nullopt;
}

std::optional<double> AcDbCurve::getDistAtPoint(const AcGePoint3d& point) const {
    const auto param = getParamAtPoint(point);
    return param ? std::optional(getDistAtParam(*param)) : std::nullopt;
}

AcGeVector3d AcDbCurve::getFirstDeriv(const AcGePoint3d& point) const {
    const CurvePath course = path();
    return course.TangentAt(course.ClosestParam(point));
}

std::vector<std::unique_ptr<AcDbCurve>> AcDbCurve::getSplitCurves(const AcGePoint3dArray& points) const {
    const CurvePath course = path();
    const bool closed = isClosed();
    std::vector<double> cuts;
    for (const AcGePoint3d& point : points) {
        if (const auto param = getParamAtPoint(point))
            cuts.push_back(*param);
    }
    if (!closed)
        cuts.insert(cuts.end(), {0, course.EndParam()});
    std::sort(cuts.begin(), cuts.end());
    // Compares lengths along the curve, not parameters, and needs the sorted order to get a
    // difference that is not negative.
    const auto coincide = [&](double a, double b) { return course.DistanceAt(b) - course.DistanceAt(a) <= g_fZero; };
    cuts.erase(std::unique(cuts.begin(), cuts.end(), coincide), cuts.end());
    // The last piece of a closed curve runs through its start: cuts at 1 and 3 with an end
    // parameter of 4 give 1 to 3 and 3 to 5.
    if (closed && !cuts.empty())
        cuts.push_back(cuts.front() + course.EndParam());

    std::vector<std::unique_ptr<AcDbCurve>> pieces;
    // Two cuts bound just the whole curve, which is no split.
    for (size_t i = 1; i < cuts.size() && cuts.size() > 2; ++i) {
        auto piece = NewPart(cuts[i - 1], cuts[i]);
        if (!piece)
            return {};
        piece->setPropertiesFrom(*this);
        piece->setXData(xData());
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

void AcDbCurve::worldDraw(AcGiWorldDraw& draw) const {
    draw.curve(path().segments);
}

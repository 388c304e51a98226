/*
 * Turns ellipses and splines into point lists dense enough to draw as straight segments. A spline
 * with usable control points and knots is evaluated span by span with PointInSpan; otherwise
 * SampleThrough lays a smooth curve through the fit points, or through the control points when the
 * degree or knots do not fit them.
 */
#include "platform/dxf/pictures/Sampling.h"

#include <algorithm>

namespace dxf {
namespace {

constexpr int kStepsInTurn = 96;
constexpr int kStepsInSpan = 16;
constexpr int kHighestDegree = 25;

// De Boor's algorithm, on weighted points.
AcGePoint3d PointInSpan(const Spline& spline, size_t span, double param) {
    // Needs span >= degree and knots[span] < knots[span + 1]. Every divisor below is then at least
    // as long as that span, so none is zero.
    const size_t degree = spline.degree;
    std::vector<std::pair<AcGeVector3d, double>> points;
    for (size_t i = span - degree; i <= span; ++i) {
        // A missing, zero or negative weight counts as 1, which keeps the final division away from
        // zero.
        const double weight = i < spline.weights.size() && spline.weights[i] > 0 ? spline.weights[i] : 1;
        points.emplace_back(spline.controlPoints[i].asVector() * weight, weight);
    }
    for (size_t level = 1; level <= degree; ++level) {
        // Runs downwards because points[i - 1] must still hold the value of the level before.
        for (size_t i = degree; i >= level; --i) {
            const double from = spline.knots[span - degree + i];
            const double share = (param - from) / (spline.knots[span + 1 + i - level] - from);
            points[i] = {points[i - 1].first * (1 - share) + points[i].first * share,
                         std::lerp(points[i - 1].second, points[i].second, share)};
        }
    }
    return AcGePoint3d::kOrigin + points.back().first / points.back().second;
}

// A smooth curve through the points: cubic pieces whose tangents point from one neighbour to the other.
AcGePoint3dArray SampleThrough(const AcGePoint3dArray& points, bool closed) {
    const int count = static_cast<int>(points.size());
    if (count < 3)
        return points;
    // Past the ends a closed curve wraps round and an open one repeats its end point, so its end
    // tangents follow the first and last chord.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    AcGePoint3dArray samples{points.front()};
    // Four open points give 3 pieces and 1 + 3 * 16 = 49 samples; closed they give 4 pieces and
    // 65, the last back at the start.
    for (int i = 0; i < count - !closed; ++i) {
        const double reach = at(i).distanceTo(at(i + 1)) / 3;
        const AcGePoint3d first = at(i) + (at(i + 1) - at(i - 1)).normal() * reach;
        const AcGePoint3d second = at(i + 1) - (at(i + 2) - at(i)).normal() * reach;
        for (int step = 1; step <= kStepsInSpan; ++step) {
            const double t = double(step) / kStepsInSpan;
            const AcGePoint3d middle = Lerp(first, second, t);
            samples.push_back(
                Lerp(Lerp(Lerp(at(i), first, t), middle, t), Lerp(middle, Lerp(second, at(i + 1), t), t), t));
        }
    }
    return samples;
}

}  // namespace

AcGePoint3dArray SampleEllipse(const AcGePoint3d& center, const AcGeVector3d& major, const AcGeVector3d& minor,
                               double startParam, double sweep) {
    AcGePoint3dArray points;
    // The number of steps does not depend on the sweep: a quarter turn also gets 97 points, both
    // ends included.
    for (int step = 0; step <= kStepsInTurn; ++step) {
        const double param = startParam + sweep * step / kStepsInTurn;
        points.push_back(center + major * std::cos(param) + minor * std::sin(param));
    }
    return points;
}

AcGePoint3dArray SampleSpline(const Spline& spline) {
    const size_t count = spline.controlPoints.size();
    if (count == 0)
        return SampleThrough(spline.fitPoints, spline.closed);
    const size_t degree = spline.degree;
    // The degree is tested as an int first, since a negative one would be huge as size_t.
    if (spline.degree < 1 || spline.degree > kHighestDegree || count <= degree ||
        spline.knots.size() != count + degree + 1 || !std::ranges::is_sorted(spline.knots))
        return SampleThrough(spline.controlPoints, spline.closed);

    AcGePoint3dArray points;
    for (size_t span = degree; span < count; ++span) {
        const double from = spline.knots[span], to = spline.knots[span + 1];
        // Repeated knots make empty spans, which are skipped. Only the first span adds its own
        // start, as later ones begin where the last ended: two spans give 17 + 16 points.
        for (int step = points.empty() ? 0 : 1; from < to && step <= kStepsInSpan; ++step)
            points.push_back(PointInSpan(spline, span, std::lerp(from, to, double(step) / kStepsInSpan)));
    }
    return points;
}

}  // namespace dxf

/*
 * Measures and copies parts of curves by distance from the start, for tools that replace a pipe by
 * its pieces.
 */
#include "tools/shell/crossings/CurveCutting.h"

#include "kernel/nt/CurveUtilities.h"
#include "platform/drawing/Entities.h"

bool CanCut(const AcDbCurve& curve) {
    return curve.isKindOf(AcDbLine::desc()) || curve.isKindOf(AcDbArc::desc()) ||
           (curve.isKindOf(AcDbPolyline::desc()) && !curve.isClosed());
}

bool IsEndOf(const AcDbCurve& curve, const AcGePoint3d& point) {
    const CurvePath path = curve.path();
    return !curve.isClosed() && (point.Equal3d(path.StartPoint()) || point.Equal3d(path.EndPoint()));
}

double DistanceAlong(const AcDbCurve& curve, const AcGePoint3d& point) {
    const CurvePath path = curve.path();
    return path.DistanceAt(path.ClosestParam(point));
}

std::unique_ptr<AcDbCurve> PieceOf(const AcDbCurve& curve, double from, double to) {
    if (to - from <= g_distZero)
        return nullptr;
    // Both distances are measured on the untouched original. For 2 to 6 on a length of 10, the end
    // would land at 8 if it were measured on the piece whose start has already moved.
    const CurvePath path = curve.path();
    std::unique_ptr<AcDbCurve> piece = curve.clone();
    if (from > g_fZero)
        NT::ChangeCurveStart(piece.get(), path.PointAt(path.ParamAtDistance(from)));
    if (to < path.Length() - g_fZero)
        NT::ChangeCurveEnd(piece.get(), path.PointAt(path.ParamAtDistance(to)));
    return piece;
}

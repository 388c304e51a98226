#pragma once

// The bits and names that reading, writing and pictures share.
namespace dxf {

inline constexpr char kModelSpace[] = "*Model_Space";
inline constexpr char kPaperSpace[] = "*Paper_Space";

enum LayerFlag { kLayerFrozen = 1, kLayerLocked = 4 };
enum TextFlag { kTextBackwards = 2, kTextUpsideDown = 4 };
enum MaskFlag { kMaskOn = 1, kMaskInWindowColor = 2 };
enum PolylineFlag {
    kClosed = 1,
    kSplineFit = 4,
    kInSpace = 8,
    kPolygonMesh = 16,
    kClosedAcross = 32,
    kPolyfaceMesh = 64
};
enum VertexFlag { kFrameVertex = 16, kVertexInSpace = 32, kMeshVertex = 64, kFaceVertex = 128 };

// The low bits of a dimension's flags.
enum DimensionKind {
    kRotated,
    kAligned,
    kAngular,
    kDiameter,
    kRadius,
    kAngularByPoints,
    kOrdinate,
    kDimensionKindMask
};

}  // namespace dxf

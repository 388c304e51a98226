#pragma once

#include "heating/common/WindowSlots.h"
#include "kernel/equipment/ports/Ports.h"
#include "platform/base/StoredField.h"

// FjSq is short for 分集水器, a manifold.

inline constexpr char kManifoldName[] = "分集水器";
inline constexpr char kHeatingManifold[] = "采暖分集水器";
inline constexpr char kCoolingManifold[] = "空调分集水器";
inline constexpr int kMostOutletPairs = 30;

using SFhFjSqPipeData = PipePort;
using ManifoldPorts = KyArray<SFhFjSqPipeData>;

// A model of the library, or a definition of the port file.
struct SFhFjSqModelData {
    CString name;  // the group in the port file
    CString modelKey;
    CString block2DName;
    CString block3DName;
    double pressureDrop = 0;
    int pairs = 2;
    double length = 190;  // mm
    double width = 180;
    double height = 400;
    ManifoldPorts ports;
};

enum class ManifoldLayoutMode { Anywhere, InWindows, AlongWall };

// The values of the manifold dialog.
struct SFhFjSqData {
    double length = 420;  // mm
    double width = 200;
    double height = 600;
    double elevation = 0;  // m
    int pairs = 4;
    double outletSpacing = 50;  // mm
    double outletLength = 200;
    double flow = 800;      // kg/h
    double velocity = 0.4;  // m/s
    CString material = "耐热聚乙烯(PE-RT)";
    CString diameter = "De16";
    CString path2D;
    CString path3D;
    CString valvePath2D;
    CString valvePath3D;
    int heating = 1;  // 0 for air conditioning
    bool lockScale = false;
    bool drawValves = false;
    double valveScale = 0.2;
    CString equipName;             // under which the ports are saved
    double equipElevation = 0.12;  // m
    double supplyHeight = 0.5;     // m, of the mains above the bottom
    double returnHeight = 0.35;
    double mainsDistance = 0.1;  // m, in plan
    CString model;
    CString markPos = "右面";
    bool autoLabel = false;
    SFhFjSqModelData modelData;  // its ports are the templates
    ManifoldLayoutMode mode = ManifoldLayoutMode::Anywhere;
    double spaceToWall = 250;  // mm, from the centre
    int windowKinds = kAllWindows;

    double DiameterValue() const;  // 16 for "De16"

    void LoadHistory();
    void SaveHistory();

private:
    StoredFields Fields();
};

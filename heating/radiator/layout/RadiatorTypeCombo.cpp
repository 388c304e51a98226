/*
 * Fills a combo box with the given layout types, each shown by its name and a small painted
 * picture. For each type the constructor makes a sample layout, ShapeOf turns that into radiators,
 * pipes and riser points, and PictureOf paints them as a front view. Items stand in the order of
 * the list passed in, so an item's index is its place in that list, not the value of the type.
 */
#include "heating/radiator/layout/RadiatorTypeCombo.h"

#include <QComboBox>
#include <QPainter>

#include "platform/base/QtString.h"
#include "platform/view/Colors.h"

namespace {

// Indexed by the numeric value of EHvacRadType, so the order here must follow that enum.
constexpr const char* kTypeNames[] = {
    "单组 无立管",     "单组 单立管",     "单组 同侧双立管", "单组 异侧双立管", "两组 单立管",
    "两组 同侧双立管", "两组 异侧双立管", "两组 中间单立管", "两组 中间双立管", "单组 下进下出",
};

constexpr QSize kPictureSize(180, 40);
constexpr int kSharpness = 2;  // picture pixels to one of the screen
// The sample radiator, 900 by 500 mm, comes out 45 by 25 in a picture of 180 by 40.
constexpr double kPixelsPerMm = 0.05;
constexpr int kSections = 8;
constexpr QRgb kRadiatorRgb = 0xd8dee6;
constexpr PerSide<QRgb> kRiserRgb{0xff6050, 0x50b0ff};

// Its pipes are longer than is usual, so that they show at this size.
RadiatorLayout SampleLayout(EHvacRadType type, bool exchanged) {
    constexpr double kPipe = 300;
    // Exchanging sides has an effect only with two risers.
    return {.type = type,
            .supplyPipeLeft = exchanged && RiserCountOf(type) == 2,
            .length = 900,
            .height = 500,
            .riserDist = kPipe,
            .pipeDist1 = kPipe,
            .pipeDist2 = kPipe,
            .pipeDist3 = kPipe,
            .drawSet = {.upperPortDistance = 100, .lowerPortDistance = 100}};
}

// The group seen from the front, with the supply riser red and the return riser blue.
QPixmap PictureOf(const RadiatorLayout& layout) {
    // Holds 360 by 80 real pixels, while the device pixel ratio lets the painter go on working in
    // 180 by 40.
    QPixmap picture(kPictureSize * kSharpness);
    picture.setDevicePixelRatio(kSharpness);
    picture.fill(QColor(kBackgroundRgb));
    QPainter painter(&picture);
    // Height grows upwards but y grows downwards, hence the minus. Mid-height falls on the centre:
    // for a height of 500, z = 500 gives y = 7.5 and z = 0 gives 32.5.
    const auto at = [&](double x, double z) {
        return QPointF(kPictureSize.width() / 2 + x * kPixelsPerMm,
                       kPictureSize.height() / 2 - (z - layout.height / 2) * kPixelsPerMm);
    };

    const RadiatorShape shape = ShapeOf(layout);
    painter.setPen(QColor(kRadiatorRgb));
    const double section = layout.length / kSections;
    for (const RadiatorShape::Radiator& radiator : shape.radiators) {
        for (int i = 0; i < kSections; ++i) {
            const double left = radiator.location.x - layout.length / 2 + i * section;
            painter.drawRect(QRectF(at(left, layout.height), at(left + section, 0)));
        }
    }
    for (const RadiatorShape::Pipe& pipe : shape.pipes)
        painter.drawLine(at(pipe.start.x, pipe.start.z), at(pipe.end.x, pipe.end.z));
    for (const FlowSide side : std::span(kFlowSides).first(RiserCountOf(layout.type))) {
        const QPointF joint = at(shape.riserPoints[side].x, shape.riserPoints[side].z);
        // RisersUnder starts its risers at the joint and runs them down; the other types have
        // theirs cross the whole picture.
        const double top = layout.type == EHvacRadType::RisersUnder ? joint.y() : 0;
        painter.setPen(QPen(QColor(kRiserRgb[side]), 2));
        painter.drawLine(QPointF(joint.x(), top), QPointF(joint.x(), kPictureSize.height()));
    }
    return picture;
}

}  // namespace

RadiatorTypeCombo::RadiatorTypeCombo(KyUiDialog& dialog, int id, const std::vector<EHvacRadType>& types, bool exchanged)
    : Combo(dialog, id) {
    QComboBox& box = As<QComboBox>();
    box.setIconSize(kPictureSize);
    for (const EHvacRadType type : types) {
        const QPixmap picture = PictureOf(SampleLayout(type, exchanged));
        QIcon icon(picture);
        // Without a picture of its own for the selected state, Qt would derive a tinted one and
        // spoil the riser colours.
        icon.addPixmap(picture, QIcon::Selected);
        box.addItem(icon, ToQString(kTypeNames[static_cast<int>(type)]));
    }
}

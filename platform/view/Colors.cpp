/*
 * Turns colour indexes into RGB values and lightens colours too dark for the background. Indexes 0
 * to 9 and 250 to 255 are looked up in tables, while those between are computed from hue,
 * saturation and brightness.
 */
#include "platform/view/Colors.h"

#include <QColor>

namespace {

constexpr int kWhite = 0xffffff;
constexpr int kFirstHue = 10;
constexpr int kFirstGrey = 250;

// Ten indexes share a hue: five brightnesses, each in full and in half saturation.
int RgbOfHueIndex(int index) {
    constexpr int kDegreesPerHue = 15;
    constexpr std::array kBrightness{255, 204, 153, 127, 76};
    const int shade = index % 10;
    // Index 23 has hue (2 - 1) * 15 = 15 degrees and shade 3: half saturation, brightness 204. The
    // mask drops the alpha byte.
    return QColor::fromHsv((index / 10 - 1) * kDegreesPerHue, shade % 2 ? 127 : 255, kBrightness[shade / 2]).rgb() &
           kWhite;
}

}  // namespace

int RgbOfColorIndex(int index) {
    constexpr std::array kNamed{kWhite,   0xff0000, 0xffff00, 0x00ff00, 0x00ffff,
                                0x0000ff, 0xff00ff, kWhite,   0x808080, 0xc0c0c0};
    constexpr std::array kGreys{0x333333, 0x5b5b5b, 0x848484, 0xadadad, 0xd6d6d6, kWhite};
    if (index < 0 || index > 255)
        return kWhite;
    if (index < kFirstHue)
        return kNamed[index];
    return index < kFirstGrey ? RgbOfHueIndex(index) : kGreys[index - kFirstGrey];
}

int LegibleOnBackground(int rgb) {
    constexpr int kDarkestGrey = 87;
    if (rgb == 0)
        return kWhite;
    // 0x000080 has grey 20, so each channel rises by 67, giving 0x4343c3.
    const int lift = std::max(0, kDarkestGrey - qGray(rgb));
    const auto lifted = [lift](int channel) { return std::min(255, channel + lift); };
    return qRgb(lifted(qRed(rgb)), lifted(qGreen(rgb)), lifted(qBlue(rgb))) & kWhite;
}

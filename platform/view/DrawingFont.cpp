#include "platform/view/DrawingFont.h"

#include <mutex>

#include <QFontMetricsF>
#include <QTransform>

#include "platform/drawing/AcGiWorldDraw.h"

namespace {

constexpr int kDesignSize = 512;  // pixels an em, at which the outlines are taken
constexpr double kCapHeight = 0.714;
constexpr char32_t kFirstWideCharacter = 0x2e80;

// As in drafting fonts, a Chinese character fills a square of the text height and stands on the baseline.
const QTransform kWideGlyphToCell(1.0 / kDesignSize, 0, 0, -1.1 / kDesignSize, 0, 0.1);
const QTransform kNarrowGlyphToCell =
    QTransform::fromScale(0.95 / kCapHeight / kDesignSize, -1 / kCapHeight / kDesignSize);

Glyph MakeGlyph(char32_t character) {
    QFont font(kChineseFamily);
    font.setPixelSize(kDesignSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    // The font's own sign for degrees Celsius is blank.
    const QString text = character == U'℃' ? QString("°C") : QString::fromUcs4(&character, 1);
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    outline.addText(0, 0, font, text);
    const QTransform& toCell = character >= kFirstWideCharacter ? kWideGlyphToCell : kNarrowGlyphToCell;
    return {toCell.map(outline), QFontMetricsF(font).horizontalAdvance(text) * toCell.m11()};
}

// Pictures are painted on several threads at once. A glyph, once made, stays where it is.
const Glyph& GlyphOf(char32_t character) {
    static std::unordered_map<char32_t, Glyph> glyphs;
    static std::mutex guard;
    thread_local std::unordered_map<char32_t, const Glyph*> known;
    const Glyph*& glyph = known[character];
    if (!glyph) {
        const std::lock_guard making(guard);
        const auto [entry, isNew] = glyphs.try_emplace(character);
        if (isNew)
            entry->second = MakeGlyph(character);
        glyph = &entry->second;
    }
    return *glyph;
}

double MeasureWithFont(const CString& text) {
    double width = 0;
    ForEachGlyph(text, [&](const Glyph& glyph) { width += glyph.advance; });
    return width;
}

}  // namespace

void InstallDrawingFont() {
    SetTextMeasure(MeasureWithFont);
}

void ForEachGlyph(const CString& text, const std::function<void(const Glyph&)>& visit) {
    for (int i = 0; i < text.GetLength(); ++i) {
        char32_t character = text[i];
        if (QChar::isHighSurrogate(character) && QChar::isLowSurrogate(text[i + 1])) {
            character = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        visit(GlyphOf(character));
    }
}

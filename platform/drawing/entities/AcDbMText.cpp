/*
 * Turns contents with format codes into placed pieces of single-line text. ContentsParser makes
 * paragraphs of words, Wrap joins the words into lines, Block measures the lines, and pieces
 * places each stretch in the world. layOut, worldDraw and explode all start from pieces, so they
 * agree on the layout. No layout is stored here: each call parses the contents again.
 */
#include "platform/base/Numbers.h"
#include "platform/drawing/entities/Texts.h"

DB_DEFINE_CLASS(AcDbMText, AcDbEntity, "MTEXT")

namespace {

constexpr double kLinePitch = 5.0 / 3;  // in heights

// Equality of formats decides where one stretch ends and the next begins, so a new field that
// changes the look must take part in it.
struct TextFormat {
    double height;
    double widthFactor = 1;
    double oblique = 0;
    int colorIndex = kColorByBlock;  // as the whole text
    bool underlined = false;

    bool operator==(const TextFormat&) const = default;
};

// A stretch of one format. Before wrapping, one within which no line may end.
struct Stretch {
    CString text;
    TextFormat format;

    // Codes are expanded first, so that a symbol is measured and not the characters that spell it.
    double Width() const { return MeasureText(ExpandTextCodes(text)) * format.height * format.widthFactor; }
};

using Line = std::vector<Stretch>;

// Wide characters, such as Chinese ones, allow a break after each. The first half of a surrogate
// pair does not, which keeps the pair on one line; the second half does.
bool AllowsBreakAfter(char16_t character) {
    constexpr char16_t kFirstWideCharacter = 0x2E80, kFirstSurrogate = 0xD800, kFirstLowSurrogate = 0xDC00;
    return character == u' ' ||
           (character >= kFirstWideCharacter && (character < kFirstSurrogate || character >= kFirstLowSurrogate));
}

// Splits the contents into paragraphs of words, obeying the format codes.
class ContentsParser {
public:
    // Keeps a reference to the contents, which must outlive the parser.
    ContentsParser(const CString& contents, double height) : m_contents(contents), m_formats{{height}} {}

    // Good for one call, as the paragraphs are moved out. The first format is never popped, so
    // m_formats.back() stays valid; a closing brace without a partner is dropped. Empty contents
    // give one empty paragraph.
    std::vector<Line> Parse() {
        while (m_at < m_contents.GetLength()) {
            const char16_t character = m_contents[m_at++];
            if (character == u'\\')
                Obey(m_contents[m_at++]);
            else if (character == u'{')
                m_formats.push_back(m_formats.back());
            else if (character == u'}' && m_formats.size() > 1)
                m_formats.pop_back();
            else if (character == u'\n')
                m_paragraphs.emplace_back();
            else if (character != u'}')
                Add(character);
        }
        return std::move(m_paragraphs);
    }

private:
    // A space stays with the word before it: "ab cd" becomes "ab " and "cd".
    void Add(char16_t character) {
        Line& words = m_paragraphs.back();
        if (words.empty() || words.back().format != m_formats.back() ||
            AllowsBreakAfter(words.back().text.Utf16().back()))
            words.push_back({{}, m_formats.back()});
        words.back().text += character;
    }

    // Reads up to the next semicolon and steps over it. Without one it takes the rest and leaves
    // m_at past the end, which ends the loop in Parse.
    CString Argument() {
        const int end = m_contents.Find(u';', m_at);
        const CString argument = end < 0 ? m_contents.Mid(m_at) : m_contents.Mid(m_at, end - m_at);
        m_at += argument.GetLength() + 1;
        return argument;
    }

    // A trailing x multiplies: at height 3, "0.5x" gives 1.5 and "5" gives 5. Zero, a negative
    // number or no number leaves the size alone.
    void Resize(double& size) {
        const CString argument = Argument();
        if (const double number = LeadingDouble(argument); number > 0)
            size = argument.Lower().EndsWith("x") ? size * number : number;
    }

    // Changes the innermost format, so a setting lasts until the brace that closes its group.
    void Obey(char16_t code) {
        TextFormat& format = m_formats.back();
        switch (code) {
            case u'P':
            case u'N':
            case u'X': m_paragraphs.emplace_back(); break;
            case u'~': Add(u'\u00A0'); break;
            case u'H': Resize(format.height); break;
            case u'W': Resize(format.widthFactor); break;
            case u'Q': format.oblique = ToRadians(LeadingDouble(Argument())); break;
            case u'C': format.colorIndex = LeadingInt(Argument()); break;
            case u'L':
            case u'l': format.underlined = code == u'L'; break;
            // Both "1^2" and "1#2" come out as "1/2"; a lone raised "2^" loses its mark and reads
            // "2".
            case u'S':  // a stacked fraction, shown on one line
                for (CString fraction = Argument(); char16_t character : fraction.Trim("^ "))
                    Add(character == u'^' || character == u'#' ? u'/' : character);
                break;
            case u'A':
            case u'F':
            case u'f':
            case u'T':
            case u'c':
            // These have no effect here, but their arguments must be consumed or they would show
            // up as text.
            case u'p': Argument(); break;
            case u'O':
            case u'o':
            case u'K':
            case u'k':
            case u'\0': break;
            default:
                // An escape such as \U+00B0 is 7 characters long, and m_at already stands 2 into
                // it, hence the 5 to skip. Other unknown codes yield their own character, which is
                // how an escaped backslash or brace gets through.
                if (const CString escape = ExpandTextCodes(m_contents.Mid(m_at - 2, 7));
                    code == u'U' && escape.GetLength() == 1) {
                    m_at += 5;
                    Add(escape[0]);
                } else {
                    Add(code);
                }
        }
    }

    const CString& m_contents;
    int m_at = 0;
    std::vector<TextFormat> m_formats;
    std::vector<Line> m_paragraphs{1};
};

std::vector<Line> Wrap(const std::vector<Line>& paragraphs, double width) {
    constexpr double kSlack = 1.15;  // our font runs wider than those for which most widths were chosen
    std::vector<Line> lines;
    for (const Line& paragraph : paragraphs) {
        lines.emplace_back();
        double used = 0;
        for (const Stretch& word : paragraph) {
            const double size = width > 0 ? word.Width() : 0;
            // With width 100 a line may reach 115: words of 60 and 50 share one, two of 60 do not.
            // A word wider than that stays whole on its own line, since nothing breaks while used
            // is 0. A width of 0 or less leaves used at 0, so paragraphs are not wrapped.
            if (used > 0 && used + size > width * kSlack) {
                lines.emplace_back();
                used = 0;
            }
            used += size;
            Line& line = lines.back();
            if (!line.empty() && line.back().format == word.format)
                line.back().text += word.text;
            else
                line.push_back(word);
        }
    }
    return lines;
}

// The lines with their sizes. Baselines are measured down from the top.
struct Block {
    std::vector<Line> lines;
    std::vector<double> widths;
    std::vector<double> baselines;

    explicit Block(const AcDbMText& text)
        : lines(Wrap(ContentsParser(text.contents(), text.textHeight()).Parse(), text.width())) {
        for (const Line& line : lines) {
            // The tallest stretch sets a line's height; an empty line takes the text's own, so
            // blank paragraphs keep their space. At height 3 and factor 1 the baselines are 3, 8
            // and 13. There is at least one line, on which pieces relies.
            double width = 0, height = line.empty() ? text.textHeight() : 0;
            for (const Stretch& stretch : line) {
                width += stretch.Width();
                height = std::max(height, stretch.format.height);
            }
            widths.push_back(width);
            baselines.push_back(baselines.empty() ? height
                                                  : baselines.back() + height * kLinePitch * text.lineSpacingFactor());
        }
    }
};

TextRun RunOf(const AcDbText& piece, bool masked) {
    TextRun run = piece.layOut().front();
    run.masked = masked;
    return run;
}

// Carries one piece's colour into a picture.
class ColoredRun : public AcDbText {
public:
    ColoredRun(const AcDbText& piece, bool masked) : AcDbText(piece), m_masked(masked) {}
    void worldDraw(AcGiWorldDraw& draw) const override { draw.text(RunOf(*this, m_masked)); }

private:
    bool m_masked;
};

}  // namespace

std::vector<AcDbText> AcDbMText::pieces() const {
    const Block block(*this);
    // Attachment points count row by row from the top left, so cell / 3 is the row and cell % 3
    // the column.
    const int cell = std::clamp<int>(m_attachment, kTopLeft, kBottomRight) - kTopLeft;
    // Raises the lines by none, half or all of the last baseline. For a middle row with baselines
    // 3, 8 and 13 it is 6.5: the first line lies at 3.5, the last at -6.5.
    const double top = block.baselines.back() * (cell / 3) / 2;
    const AcGeMatrix3d frame = frameAt(m_location);
    std::vector<AcDbText> texts;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        double x = -block.widths[i] * (cell % 3) / 2;
        for (const Stretch& stretch : block.lines[i]) {
            const TextFormat& format = stretch.format;
            AcDbText& text =
                texts.emplace_back(frame * AcGePoint3d(x, top - block.baselines[i]),
                                   format.underlined ? "%%u" + stretch.text : stretch.text, format.height, rotation());
            // Must come before the colour below, which replaces the text's own only where a format
            // names one.
            text.setPropertiesFrom(*this);
            text.setNormal(normal());
            text.setTextStyleName(textStyleName());
            text.setWidthFactor(format.widthFactor);
            text.setOblique(format.oblique);
            if (format.colorIndex > kColorByBlock && format.colorIndex <= kColorByLayer)
                text.setColorIndex(format.colorIndex);
            x += stretch.Width();
        }
    }
    return texts;
}

std::vector<TextRun> AcDbMText::layOut() const {
    std::vector<TextRun> runs;
    for (const AcDbText& piece : pieces())
        runs.push_back(RunOf(piece, m_masked));
    return runs;
}

void AcDbMText::worldDraw(AcGiWorldDraw& draw) const {
    for (const AcDbText& piece : pieces()) {
        // A bare run has no colour of its own, so a piece that differs is drawn as an entity.
        if (piece.colorIndex() == colorIndex())
            draw.text(RunOf(piece, m_masked));
        else
            draw.entity(ColoredRun(piece, m_masked));
    }
}

Acad::ErrorStatus AcDbMText::transformBy(const AcGeMatrix3d& matrix) {
    const AcGeMatrix3d frame = turnWith(matrix);
    m_location = matrix * m_location;
    m_height *= frame.yAxis.length();
    m_width *= frame.xAxis.length();
    if (matrix.isMirroring()) {  // it stays readable, and hangs from the mirrored corner
        const int cell = std::clamp<int>(m_attachment, kTopLeft, kBottomRight) - kTopLeft, row = cell / 3,
                  column = cell % 3;
        // If the text still runs the way the mirror sent its old direction, the rows are
        // exchanged, otherwise the columns: top left (cell 0) becomes bottom left (6) or top right
        // (2).
        const bool upsideDown = frameAt({}).xAxis.IsSameDirection(frame.xAxis);
        m_attachment =
            static_cast<AttachmentPoint>(kTopLeft + (upsideDown ? (2 - row) * 3 + column : row * 3 + 2 - column));
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::explode(EntityList& parts) const {
    for (const AcDbText& piece : pieces())
        parts.push_back(piece.clone());
    return Acad::eOk;
}

void AcDbMText::getOsnapPoints(std::vector<SnapPoint>& points) const {
    points.push_back({SnapPoint::kInsertion, m_location});
}

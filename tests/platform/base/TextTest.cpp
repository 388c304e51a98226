/*
 * These tests pin down the text helpers by small examples: characters and positions in CString,
 * printf-like formatting, numbers to and from text, conversion between encodings, and wildcard
 * patterns. They need no fixture and share no state, so they can run in any order.
 */
#include <gmock/gmock.h>

#include "platform/base/Encoding.h"
#include "platform/base/Numbers.h"
#include "platform/base/Wildcard.h"

using testing::ElementsAre;

TEST(CString, CountsCharactersAndClampsPositions) {
    CString text = " 供水DN20\t";
    EXPECT_EQ(text.Trim().GetLength(), 6);
    // Positions count characters, not bytes. Mid(4, 99) is cut to "20", while a negative length
    // and a start past the end both give "".
    EXPECT_EQ(text.Left(2) + text.Mid(4, 99) + text.Right(-1) + text.Mid(7), "供水20");
    EXPECT_EQ(text.Find("DN"), 2);
    EXPECT_TRUE(text.EqualsNoCase("供水dn20"));
    EXPECT_EQ(text.Replace("D", "DD"), 1);
    EXPECT_THAT(CString(";a;;b").Split(";"), ElementsAre("", "a", "", "b"));
}

TEST(Format, FollowsPrintfAndConvertsArguments) {
    EXPECT_EQ(Format("%s<%.3lf>m %d%%", CString("标高"), 2.5, short{-7}), "标高<2.500>m -7%");
    // -2.25 lies exactly between two results and goes to the even digit, -2.2; the zeros fill the
    // width after the sign.
    EXPECT_EQ(Format("%05.1f|%-4d|%3s|%+d|%02X|%g|%c", -2.25, 7, "a", 1, 10, 0.5, 'x'), "-02.2|7   |  a|+1|0A|0.5|x");
    // Arguments are converted to what the format asks for, so 2.9 is cut to 2. A placeholder
    // without an argument stays in the text.
    EXPECT_EQ(Format("%d %.1f %s", 2.9, 3), "2 3.0 %s");
    EXPECT_EQ(Format("100%"), "100%");
}

TEST(Numbers, AreWrittenWithOrWithoutTrailingZeros) {
    // Only zeros after the decimal point are dropped, so 300 keeps its own. -0.001 rounds to zero
    // and loses its sign.
    EXPECT_THAT((CStringArray{NT::ftoa(2, 2, true), NT::ftoa(3.2, 2, true), NT::ftoa(300, 0, true),
                              NT::ftoa(300, 2, true), NT::ftoa(3.2, 3, false), NT::ftoa(-0.001, 2, true)}),
                ElementsAre("2", "3.2", "300", "300", "3.200", "0"));
}

TEST(Numbers, AreReadFromEitherEndOrFromTheWholeText) {
    const struct {
        const char* text;
        double leading, trailing;
        bool whole;
    } cases[] = {{" -3 ", -3, -3, true},     {"+1.5", 1.5, 1.5, true}, {"M-132", 0, 132, false},
                 {"De12.5", 0, 12.5, false}, {"No.5", 0, 5, false},    {"20mm", 20, 0, false},
                 {"nan", 0, 0, false},       {"1e999", 0, 999, false}, {"", 0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LeadingDouble(c.text), c.leading);
        EXPECT_EQ(NT::GetCStringRightNumber(c.text), c.trailing);
        EXPECT_EQ(ParseDouble(c.text).has_value(), c.whole);
    }
    EXPECT_FALSE(ParseInt("2.5") || ParseInt("99999999999"));
}

TEST(Encoding, TellsWhenSomethingIsLost) {
    // The literal is split because the "a" would otherwise be read as another digit of the hex
    // escape.
    EXPECT_EQ(Encode("供a").bytes,
              "\xB9\xA9"
              "a");
    EXPECT_EQ(Decode("\xB9\xA9").text, "供");
    EXPECT_FALSE(Encode("한").lossless);
    // This is the first half of a two-byte character, with its second byte missing.
    EXPECT_FALSE(Decode("\xB9").lossless);
    EXPECT_EQ(Decode("\xE9", CodePageFromName("ansi_1252")).text, "é");
    // The same character must come out of a file in the Chinese code page and of one that begins
    // with the UTF-8 mark, and the mark itself must not stay in the text.
    EXPECT_EQ(DecodeTextFile("\xB9\xA9").text, DecodeTextFile("\xEF\xBB\xBF供").text);
}

TEST(Wildcard, Matches) {
    // "@" stands for a letter, "#" for a digit and "." for a character that is neither. A comma
    // separates alternatives, and an empty one matches nothing. A leading "~" turns the result
    // round, and "`" makes the next character literal. For "*ab?" the first "ab" in "abcabd"
    // leaves too much text, so the search has to go on to the second.
    const std::tuple<const char*, const char*, bool> cases[] = {{"水平-散热器", "*散热器", true},
                                                                {"dn20", "@@##", true},
                                                                {"a-b", "A.B", true},
                                                                {"axb", "a.b", false},
                                                                {"b", "a,,b", true},
                                                                {"", "a,,b", false},
                                                                {"c", "[a-c]", true},
                                                                {"c", "[~a-c]", false},
                                                                {"pipe", "~duct*", true},
                                                                {"管(1)", "管(?)", true},
                                                                {"*U1", "`*U*", true},
                                                                {"AU1", "`*U*", false},
                                                                {"abcabd", "*ab?", true},
                                                                {"abcab", "a*b*c", false}};
    for (const auto& [text, pattern, matches] : cases)
        EXPECT_EQ(WildcardPattern(pattern).Matches(text), matches) << text << " against " << pattern;
    EXPECT_TRUE(WildcardPattern(EscapeWildcards("~a,[#]`")).Matches("~a,[#]`"));
}

/*
 * Builds the text of one location at a time: Begin clears the state, the printing and line methods
 * fill the detail, and Finish hands it over. Flawed figures become words on the way, and their
 * problems gather across all locations until the report is made.
 */
#include "smoke/books/BookText.h"

namespace {

const char* WordFor(Figure::Flaw flaw) {
    return flaw == Figure::Flaw::NoSolution ? "无解" : flaw == Figure::Flaw::NotInTable ? "不适用查表" : "无法计算";
}

// What follows a number's placeholder, less the unit that belongs to the number: a word is no quantity.
CString WithoutUnit(const CString& rest) {
    // Only a Latin word after at least one space counts as a unit, and it ends at the next space
    // or tab.
    int end = 0;
    while (rest[end] == u' ')
        ++end;
    if (end == 0 || !((rest[end] >= u'a' && rest[end] <= u'z') || (rest[end] >= u'A' && rest[end] <= u'Z')))
        return rest;
    while (end < rest.GetLength() && rest[end] != u' ' && rest[end] != u'\t')
        ++end;
    return rest.Mid(end);
}

}  // namespace

void BookText::Report(const CString& location, const CString& problem) {
    const CString text = location + "：" + problem;
    // A figure may be printed more than once, but its problem is listed once.
    if (std::find(m_problems.begin(), m_problems.end(), text) == m_problems.end())
        m_problems.push_back(text);
}

CString BookText::Print(const CString& format, const Figure& figure) {
    if (figure.IsSound())
        return Format(format, figure.value);
    NoteBadInput(m_badInputs, figure);
    Report(m_location, figure.input ? Format("%s（%s）", WordFor(figure.flaw), figure.input) : WordFor(figure.flaw));
    // The format needs a placeholder ending in f: "V=%.3f m/s" without a solution gives "V=无解",
    // the unit dropped.
    const int placeholder = format.Find(u'%');
    return format.Left(placeholder) + WordFor(figure.flaw) +
           WithoutUnit(format.Mid(format.Find(u'f', placeholder) + 1));
}

void BookText::Begin(const CFPYObject& location) {
    m_location = location.GetParent() ? location.GetParent()->GetName() + " " + location.GetName() : location.GetName();
    m_badInputs.clear();
    m_detail = {};
    m_lastNumber = 0;
}

Detail BookText::Finish() {
    // These lines take no number, so the numbered ones stay in sequence.
    for (const CString& input : m_badInputs)
        Unnumbered("输入有误：" + input);
    return std::move(m_detail);
}

void BookText::Heading(const CString& text) {
    Unnumbered(text);
    m_lastNumber = 0;
}

void BookText::Line(const CString& text) {
    Unnumbered(Format("%d.%s", ++m_lastNumber, text));
}

/*
 * Keeps the last error and the distinct warnings about one file, each worded with the file name
 * and, if above 0, the line.
 */
#include "platform/dxf/read/Messages.h"

namespace dxf {

bool Messages::Fail(int line, const CString& text) {
    m_error = Located(line, text);
    return false;
}

void Messages::Warn(int line, const CString& text) {
    // A repeated text finds its old entry, so the warning shows the line of its first occurrence.
    const auto [entry, isNew] = m_indexOfText.try_emplace(text, m_warnings.size());
    if (isNew)
        m_warnings.push_back({line, text});
    ++m_warnings[entry->second].count;
}

CStringArray Messages::Warnings() const {
    CStringArray lines;
    for (const auto& [line, text, count] : m_warnings)
        lines.push_back(Located(line, count > 1 ? Format("%s（共 %d 处）", text, count) : text));
    return lines;
}

CString Messages::Located(int line, const CString& text) const {
    return line > 0 ? Format("%s 第 %d 行：%s", m_fileName, line, text) : Format("%s：%s", m_fileName, text);
}

}  // namespace dxf

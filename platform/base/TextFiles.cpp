/*
 * Reads and saves whole files through the path resolver, and turns text into lines and back.
 * Reading decodes the bytes before splitting them; writing ends each line with a line feed.
 */
#include "platform/base/TextFiles.h"

#include "platform/base/Encoding.h"
#include "platform/base/Paths.h"

FileContent ReadDataFile(const CString& path) {
    return ReadResolvedFile(path);
}

bool SaveDataFile(const CString& path, std::string_view bytes) {
    CString cause;
    const CString place = ResolveForWriting(path, &cause);
    if (!cause.IsEmpty())
        return ReportFailedSave(Format("无法保存 %s：%s", place, cause));
    return SaveWholeFile(place, bytes);
}

bool NT::ReadTextFile(const CString& path, CStringArray& lines) {
    const FileContent file = ReadDataFile(path);
    if (!file)
        return false;
    CString text = DecodeTextFile(file.bytes).text;
    // The pair goes first, or each would turn into two line ends.
    text.Replace("\r\n", "\n");
    text.Replace("\r", "\n");
    lines = text.Split("\n");
    // A final line end closes the last line: "a\nb\n" gives two lines, not three.
    if (text.EndsWith("\n"))
        lines.pop_back();
    return true;
}

bool NT::WriteTextFile(const CString& path, const CStringArray& lines) {
    std::string bytes;
    for (const CString& line : lines)
        bytes += line.ToUtf8() + '\n';
    return SaveDataFile(path, bytes);
}

void NT::SpitCString(const CString& text, const CString& separator, CStringArray& items) {
    items = text.Split(separator);
}

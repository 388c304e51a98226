#include "platform/office/OfficeFile.h"

#include <QTemporaryDir>

#include "platform/base/Files.h"

bool SaveThroughScratchFile(const CString& path, const std::function<bool(const std::string&)>& write) {
    const QTemporaryDir folder;
    const std::string scratch = folder.filePath("scratch").toStdString();
    if (!folder.isValid() || !write(scratch))
        return false;
    const FileContent content = ReadWholeFile(scratch);
    return content && SaveWholeFile(path, content.bytes);
}

std::string XmlSafeText(const CString& text) {
    CString safe;
    for (char16_t character : text) {
        if ((character >= u' ' && character < 0xFFFE) || character == u'\t' || character == u'\n')
            safe += character;
    }
    return safe.ToUtf8();
}

#include "platform/office/OfficeFile.h"

#include <cerrno>

#include "platform/base/Files.h"

bool SaveThroughScratchFile(const CString& path, const std::function<bool(const std::string&)>& write) {
    if (const auto refusal = WhyUnsavable(path))
        return ReportFailedSave(*refusal);
    // Made before the scratch folder, so that a signal ends the program only once that has gone.
    const SaveUnderWay underWay;
    const ScratchFolder folder;
    if (!folder)
        return ReportFailedSave(Format("无法保存 %s：%s", path, folder.Cause()));
    // Written, read back and removed through the folder as it was made, whatever becomes of the names in TMPDIR.
    errno = 0;
    if (!write(folder.PathOf("scratch"))) {
        // The libraries say only that they failed; what they met is left in errno.
        const int error = errno != 0 ? errno : EIO;
        return ReportFailedSave(Format("无法保存 %s：%s（临时文件夹 %s）", path, CauseOfError(error), folder.Place()));
    }
    const FileContent content = folder.Read("scratch");
    if (!content)
        return ReportFailedSave(Format("无法保存 %s：无法读回临时文件", path));
    return SaveWholeFile(path, content.bytes);
}

std::string XmlSafeText(const CString& text) {
    CString safe;
    for (char16_t character : text) {
        if ((character >= u' ' && character < 0xFFFE) || character == u'\t' || character == u'\n')
            safe += character;
    }
    return safe.ToUtf8();
}

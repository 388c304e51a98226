#include "app/Batch.h"

#include <QSaveFile>
#include <iostream>

#include "platform/base/Encoding.h"
#include "platform/base/Files.h"
#include "platform/base/QtString.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/Script.h"
#include "platform/editor/Session.h"
#include "platform/view/Picture.h"

namespace {

std::optional<CStringArray> ReadScript(const CString& path) {
    const FileContent content = ReadWholeFile(path);
    if (!content)
        return std::nullopt;
    CString text = DecodeTextFile(content.bytes).text;
    text.Replace("\r\n", "\n");
    CStringArray lines = text.Split("\n");
    if (text.EndsWith("\n"))
        lines.pop_back();
    return lines;
}

// A save that is begun and never committed leaves the file as it is.
bool CanWrite(const CString& path) {
    return QSaveFile(ToQString(path)).open(QIODevice::WriteOnly);
}

ExitStatus WriteResults(const Arguments& arguments) {
    for (const CString& path : {arguments.output, arguments.png}) {
        if (!path.IsEmpty() && !CanWrite(path))
            return Fail(kExitFileError, "无法写入 " + path);
    }
    if (const auto error = arguments.output.IsEmpty() ? std::nullopt : SaveDrawing(arguments.output))
        return Fail(kExitFileError, *error);
    if (!arguments.png.IsEmpty() && !SavePng(WorkingDatabase(), arguments.png))
        return Fail(kExitFileError, "无法写入 " + arguments.png);
    return kExitDone;
}

}  // namespace

ExitStatus Fail(ExitStatus status, const CString& message) {
    std::cerr << "talmiro: " << message << '\n';
    return status;
}

ExitStatus RunBatch(const Arguments& arguments) {
    if (const auto error = arguments.drawing.IsEmpty() ? std::nullopt : OpenDrawing(arguments.drawing))
        return Fail(kExitFileError, *error);
    if (!arguments.script.IsEmpty()) {
        const std::optional<CStringArray> lines = ReadScript(arguments.script);
        if (!lines)
            return Fail(kExitFileError, "无法读取 " + arguments.script);
        if (const std::optional<ScriptError> error = RunScript(*lines))
            return Fail(kExitUsageError, Format("%s:%d: %s", arguments.script, error->line, error->message));
    }
    return WriteResults(arguments);
}

#include "app/Batch.h"

#include <cerrno>
#include <iostream>

#include "platform/base/Encoding.h"
#include "platform/base/Files.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/dxf/Dxf.h"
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

// Before the script runs, so that its work is not lost to an output that could never be written.
std::optional<ExitStatus> CheckResults(const Arguments& arguments) {
    if (!arguments.png.IsEmpty()) {
        if (const auto refusal = WhyNoPictureFormat(arguments.png))
            return Fail(kExitUsageError, "--png " + *refusal);
        if (!arguments.output.IsEmpty() && LeadToOneFile(arguments.output, arguments.png))
            return Fail(kExitUsageError, Format("--output %s 和 --png %s 是同一个文件：图片会取代图形",
                                                arguments.output, arguments.png));
    }
    for (const CString& path : {arguments.output, arguments.png}) {
        if (const auto refusal = path.IsEmpty() ? std::nullopt : WhyUnsavable(path))
            return Fail(kExitFileError, *refusal);
    }
    return std::nullopt;
}

// The drawing and its picture are one result: either both are saved or neither.
ExitStatus WriteResults(const Arguments& arguments) {
    if (!FailedSaves().empty()) {
        CStringArray failures;
        for (const CString& failure : FailedSaves()) {
            if (std::ranges::find(failures, failure) == failures.end())
                failures.push_back(failure);
        }
        return Fail(kExitFileError, Join(failures, "\n"));
    }
    std::string drawing, picture;
    std::vector<std::pair<CString, std::string_view>> files;
    // Memory may run out in making the bytes of a large drawing, before any file is touched.
    CString making = arguments.output;
    try {
        if (!arguments.output.IsEmpty()) {
            drawing = WriteDxf(WorkingDatabase());
            files.emplace_back(arguments.output, drawing);
        }
        making = arguments.png;
        if (!arguments.png.IsEmpty()) {
            const std::optional<std::string> encoded = EncodePicture(RenderDrawing(WorkingDatabase()), arguments.png);
            if (!encoded)
                return Fail(kExitFileError, "无法生成图片 " + arguments.png);
            picture = *encoded;
            files.emplace_back(arguments.png, picture);
        }
    } catch (const std::bad_alloc&) {
        return Fail(kExitFileError, Format("无法保存 %s：%s", making, CauseOfError(ENOMEM)));
    }
    return SaveWholeFiles(files) ? kExitDone : Fail(kExitFileError, LastSaveError());
}

}  // namespace

ExitStatus Fail(ExitStatus status, const CString& message) {
    std::cerr << "talmiro: " << message << '\n';
    return status;
}

ExitStatus RunBatch(const Arguments& arguments) {
    if (const auto failure = CheckResults(arguments))
        return *failure;
    if (const auto error = arguments.drawing.IsEmpty() ? std::nullopt : OpenDrawing(arguments.drawing))
        return Fail(kExitFileError, *error);
    if (const std::optional<CString> note = ForeignUnitNote())
        std::cerr << "talmiro: " << *note << "图形未换算。\n";
    if (!arguments.script.IsEmpty()) {
        const std::optional<CStringArray> lines = ReadScript(arguments.script);
        if (!lines)
            return Fail(kExitFileError, "无法读取 " + arguments.script);
        if (const std::optional<ScriptError> error = RunScript(*lines))
            return Fail(kExitUsageError, Format("%s:%d: %s", arguments.script, error->line, error->message));
    }
    return WriteResults(arguments);
}

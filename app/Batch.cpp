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

// The lines of a script, or why it cannot be played (with the line, where one is at fault) and the status for that.
struct ScriptLines {
    CStringArray lines;
    std::optional<ScriptError> error;
    ExitStatus status = kExitDone;
};

ScriptLines ReadScript(const CString& path) {
    FileContent content;
    // A script without end (a device) runs out of memory rather than be played.
    try {
        content = ReadWholeFile(path);
    } catch (const std::bad_alloc&) {
        content = {ReadStatus::Unreadable, {}, "脚本太大，内存不足以读取它"};
    }
    if (!content)
        return {{}, ScriptError{0, Format("无法读取 %s：%s", path, content.cause)}, kExitFileError};
    const DecodedText decoded = DecodeTextFile(content.bytes);
    // Bytes of neither encoding would be typed as other text, and a name among them saved as another name; a stray
    // byte in a UTF-8 script would turn all of it into GBK.
    if (!decoded.lossless && !decoded.cut) {
        int line = 1;
        for (std::string_view rest = content.bytes; !rest.empty(); ++line) {
            const size_t end = std::min(rest.find('\n'), rest.size());
            if (!Decode(rest.substr(0, end), kCodePageUtf8).lossless)
                break;
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        return {{}, ScriptError{line, "这一行不是 UTF-8 文本，整个脚本也不是 GBK 文本：脚本未运行"}, kExitUsageError};
    }
    CString text = decoded.text;
    text.Replace("\r\n", "\n");
    CStringArray lines = text.Split("\n");
    if (text.EndsWith("\n"))
        lines.pop_back();
    return {std::move(lines)};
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
    // A file that the script saves there would be lost at the end of the run.
    KeepForTheEnd(arguments.output, "--output " + arguments.output, "图形");
    KeepForTheEnd(arguments.png, "--png " + arguments.png, "图片");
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
    if (!SaveWholeFiles(files))
        return Fail(kExitFileError, LastSaveError());
    // Saved, but what a save could not keep is a right that someone has lost.
    for (const CString& note : SaveNotes())
        std::cerr << "talmiro: " << note << '\n';
    return kExitDone;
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
        const ScriptLines script = ReadScript(arguments.script);
        if (script.error && script.error->line == 0)
            return Fail(script.status, script.error->message);
        if (script.error)
            return Fail(script.status,
                        Format("%s:%d: %s", arguments.script, script.error->line, script.error->message));
        if (const std::optional<ScriptError> error = RunScript(script.lines))
            return Fail(kExitUsageError, Format("%s:%d: %s", arguments.script, error->line, error->message));
    }
    return WriteResults(arguments);
}

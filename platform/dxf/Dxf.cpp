#include "platform/dxf/Dxf.h"

#include <cerrno>

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/dxf/read/DrawingReader.h"
#include "platform/dxf/read/FileParser.h"
#include "platform/dxf/write/DrawingWriter.h"

namespace {

DxfReadResult Failure(const CString& path, const CString& reason) {
    dxf::Messages messages(path);
    messages.Fail(0, reason);
    return {nullptr, messages.Error()};
}

struct LibraryDrawing {
    std::optional<FileStamp> stamp;
    std::shared_ptr<const AcDbDatabase> database;
};

}  // namespace

DxfReadResult ReadDxf(std::string bytes, const CString& nameInMessages) {
    dxf::Messages messages(nameInMessages);
    const auto file = dxf::ParseFile(std::move(bytes), messages);
    if (!file)
        return {nullptr, messages.Error()};
    auto database = dxf::ReadDrawing(file, messages);
    return {std::move(database), {}, messages.Warnings()};
}

namespace {

DxfReadResult ReadDxfBy(FileContent (*read)(const CString&), const CString& path) {
    // Memory may run out anywhere on the way, in reading the bytes, decoding them or building the drawing; what was
    // made so far goes with the exception, and nothing else has changed yet.
    try {
        FileContent content = read(path);
        if (!content)
            return Failure(path, content.cause);
        return ReadDxf(std::move(content.bytes), path);
    } catch (const std::bad_alloc&) {
        return Failure(path, kTooLargeForMemory);
    }
}

}  // namespace

DxfReadResult ReadDxfFile(const CString& path) {
    return ReadDxfBy(ReadNamedFile, path);
}

std::string WriteDxf(const AcDbDatabase& database) {
    return dxf::WriteDrawing(database);
}

std::optional<CString> SaveDxfFile(const AcDbDatabase& database, const CString& path) {
    std::string bytes;
    // A drawing too large to be written out whole in memory is not saved; the open one stays as it is.
    try {
        bytes = WriteDxf(database);
    } catch (const std::bad_alloc&) {
        ReportFailedSave(Format("无法保存 %s：%s", path, CauseOfError(ENOMEM)));
        return LastSaveError();
    }
    if (SaveWholeFile(path, bytes))
        return std::nullopt;
    return LastSaveError();
}

std::shared_ptr<const AcDbDatabase> ReadLibraryDrawing(const CString& path, CString* error) {
    // Never destroyed: the classes of its entities may be unloaded before this library is.
    static auto& cache = *new std::map<CString, LibraryDrawing>;
    const CString file = ResolveFile(path).value_or(path);
    const std::optional<FileStamp> stamp = StampOfFile(file);

    LibraryDrawing& drawing = cache[file];
    if (!drawing.database || drawing.stamp != stamp) {
        // One in the user's data folder is read as it was saved there, whatever the length of its path.
        DxfReadResult result = ReadDxfBy(ReadResolvedFile, file);
        if (error && !result)
            *error = result.error;
        drawing = {stamp, std::move(result.database)};
    }
    return drawing.database;
}

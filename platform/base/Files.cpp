#include "platform/base/Files.h"

#include <QFile>
#include <QSaveFile>
#include <filesystem>

#include "platform/base/QtString.h"

namespace fs = std::filesystem;

namespace {

fs::file_type TypeOf(const CString& path) {
    std::error_code error;
    return fs::status(path.ToUtf8(), error).type();
}

}  // namespace

FileContent ReadWholeFile(const CString& path) {
    if (TypeOf(path) == fs::file_type::not_found)
        return {ReadStatus::Missing};
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {ReadStatus::Unreadable};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return {ReadStatus::Unreadable};
    return {ReadStatus::Ok, bytes.toStdString()};
}

bool SaveWholeFile(const CString& path, std::string_view bytes) {
    QSaveFile file(ToQString(path));
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) &&
           file.commit();
}

bool FileExists(const CString& path) {
    return TypeOf(path) == fs::file_type::regular;
}

bool FolderExists(const CString& path) {
    return TypeOf(path) == fs::file_type::directory;
}

bool CreateFolders(const CString& path) {
    std::error_code error;
    fs::create_directories(path.ToUtf8(), error);
    return FolderExists(path);
}

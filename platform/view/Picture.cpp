#include "platform/view/Picture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

#include "platform/base/Files.h"
#include "platform/base/QtString.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/view/Colors.h"
#include "platform/view/Painter.h"

namespace {

QByteArray FormatOf(const CString& path) {
    const QByteArray suffix = QFileInfo(ToQString(path)).suffix().toLower().toLatin1();
    return suffix.isEmpty() ? QByteArray("png") : suffix;
}

bool CanWrite(const QByteArray& format) {
    return QImageWriter::supportedImageFormats().contains(format);
}

}  // namespace

QImage RenderDrawing(const AcDbDatabase& database, const Viewport& viewport, const AcDbObjectIdSet& hidden,
                     double pixelRatio) {
    QImage image(QSize(viewport.width, viewport.height) * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(QColor(kBackgroundRgb));
    QPainter device(&image);
    Painter(device, viewport, database).ModelSpace(hidden);
    return image;
}

QImage RenderDrawing(const AcDbDatabase& database) {
    Viewport viewport;
    viewport.Fit(database.extents());
    return RenderDrawing(database, viewport);
}

std::optional<CString> WhyNoPictureFormat(const CString& path) {
    if (CanWrite(FormatOf(path)))
        return std::nullopt;
    QStringList formats;
    for (const QByteArray& format : QImageWriter::supportedImageFormats())
        formats << QString::fromLatin1(format);
    return Format("无法写出图片 %s：不支持 .%s 格式，可用的格式有 %s", path,
                  ToCString(QString::fromLatin1(FormatOf(path))), ToCString(formats.join("、")));
}

std::optional<std::string> EncodePicture(const QImage& image, const CString& path) {
    constexpr int kLightCompression = 70;
    const QByteArray format = FormatOf(path);
    // Compression means size for PNG, and quality for the lossy formats, where Qt's default serves.
    const int quality = format == "png" ? kLightCompression : -1;
    QBuffer bytes;
    if (!CanWrite(format) || !bytes.open(QIODevice::WriteOnly) || !image.save(&bytes, format.constData(), quality))
        return std::nullopt;
    return bytes.data().toStdString();
}

bool SavePicture(const QImage& image, const CString& path) {
    const std::optional<std::string> bytes = EncodePicture(image, path);
    return bytes && SaveWholeFile(path, *bytes);
}

bool SavePicture(const AcDbDatabase& database, const CString& path) {
    return SavePicture(RenderDrawing(database), path);
}

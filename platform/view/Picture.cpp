#include "platform/view/Picture.h"

#include <QBuffer>

#include "platform/base/Files.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/view/Colors.h"
#include "platform/view/Painter.h"

QImage RenderDrawing(const AcDbDatabase& database, const Viewport& viewport, const AcDbObjectIdSet& hidden,
                     double pixelRatio) {
    QImage image(QSize(viewport.width, viewport.height) * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(QColor(kBackgroundRgb));
    QPainter device(&image);
    Painter(device, viewport, database).ModelSpace(hidden);
    return image;
}

bool SavePng(const QImage& image, const CString& path) {
    constexpr int kLightCompression = 70;
    QBuffer png;
    return image.save(&png, "PNG", kLightCompression) &&
           SaveWholeFile(path, {png.data().constData(), static_cast<size_t>(png.size())});
}

bool SavePng(const AcDbDatabase& database, const CString& path) {
    Viewport viewport;
    viewport.Fit(database.extents());
    return SavePng(RenderDrawing(database, viewport), path);
}

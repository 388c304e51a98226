#pragma once

#include <QImage>
#include <optional>
#include <string>

#include "platform/drawing/AcDbObjectId.h"
#include "platform/view/Viewport.h"

// The model space on the background, as large as the viewport.
QImage RenderDrawing(const AcDbDatabase& database, const Viewport& viewport, const AcDbObjectIdSet& hidden = {},
                     double pixelRatio = 1);

// The whole drawing in plan, at the size of a default viewport.
QImage RenderDrawing(const AcDbDatabase& database);

// Why a picture cannot be written under this name: its ending asks for a format that we cannot write. A name without
// an ending is a PNG.
std::optional<CString> WhyNoPictureFormat(const CString& path);

// The picture in the format that the name asks for; nothing when the format cannot be written.
std::optional<std::string> EncodePicture(const QImage& image, const CString& path);

// Saves the picture whole, in the format of its name.
[[nodiscard]] bool SavePicture(const QImage& image, const CString& path);
[[nodiscard]] bool SavePicture(const AcDbDatabase& database, const CString& path);

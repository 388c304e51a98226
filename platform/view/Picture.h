#pragma once

#include <QImage>

#include "platform/drawing/AcDbObjectId.h"
#include "platform/view/Viewport.h"

// The model space on the background, as large as the viewport.
QImage RenderDrawing(const AcDbDatabase& database, const Viewport& viewport, const AcDbObjectIdSet& hidden = {},
                     double pixelRatio = 1);

[[nodiscard]] bool SavePng(const QImage& image, const CString& path);
// The whole drawing in plan, at the size of a default viewport.
[[nodiscard]] bool SavePng(const AcDbDatabase& database, const CString& path);

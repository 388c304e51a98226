#pragma once

#include <QImage>
#include <chrono>
#include <optional>
#include <string>

#include "platform/drawing/AcDbObjectId.h"
#include "platform/view/Painter.h"
#include "platform/view/Viewport.h"

// A picture painted in bands of rows, the bands shared out over all cores. Work can also be spread over several
// turns of the event loop. The bands depend on the picture's size alone, so the picture is the same however many
// threads paint it and however its work is split.
class BandedPicture {
public:
    // Paints `ids` over `base`, or what can be seen of the model space over the background when no ids are given.
    // Nothing is done before the first Advance, and the database must not change until the last.
    BandedPicture(const AcDbDatabase& database, const Viewport& viewport, const AcDbObjectIdSet& hidden = {},
                  double pixelRatio = 1, QImage base = {}, std::optional<AcDbObjectIdArray> ids = std::nullopt,
                  Painter::Look look = Painter::Look::Normal);

    // Paints at least one band, then more while the time lasts. True once the picture is whole.
    bool Advance(std::chrono::steady_clock::duration budget = std::chrono::steady_clock::duration::max());
    bool IsWhole() const { return m_painted == m_bandCount; }
    const Viewport& View() const { return m_viewport; }
    const QImage& Image() const { return m_image; }

private:
    void Prepare();
    void PaintBand(int band) const;

    const AcDbDatabase& m_database;
    const Viewport m_viewport;
    const AcDbObjectIdSet m_hidden;
    const Painter::Look m_look;
    double m_pixelRatio;
    QImage m_image;
    std::optional<AcDbObjectIdArray> m_ids;
    std::vector<std::vector<std::vector<int>>> m_bands;  // of each piece of the ids, those that each band may meet
    int m_bandCount;
    int m_bandHeight;
    int m_painted = 0;
    bool m_prepared = false;
};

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

#pragma once

#include <QImage>
#include <chrono>
#include <optional>
#include <string>

#include "platform/drawing/AcDbObjectId.h"
#include "platform/view/Painter.h"
#include "platform/view/Viewport.h"

// A picture painted in tiles, the tiles shared out over all cores. Work can also be spread over several turns of the
// event loop. The tiles depend on the picture's size alone, so the picture is the same however many threads paint it
// and however its work is split.
class TiledPicture {
public:
    // Paints `ids` over `base`, or what can be seen of the model space over the background when no ids are given.
    // Nothing is done before the first Advance, and the database must not change until the last.
    TiledPicture(const AcDbDatabase& database, const Viewport& viewport, const AcDbObjectIdSet& hidden = {},
                 double pixelRatio = 1, QImage base = {}, std::optional<AcDbObjectIdArray> ids = std::nullopt,
                 Painter::Look look = Painter::Look::Normal);

    TiledPicture(const TiledPicture&) = delete;
    TiledPicture& operator=(const TiledPicture&) = delete;

    // Paints at least one tile, then more while the time lasts. True once the picture is whole.
    bool Advance(std::chrono::steady_clock::duration budget = std::chrono::steady_clock::duration::max());
    bool IsWhole() const { return m_painted == m_tileCount; }
    const Viewport& View() const { return m_viewport; }
    const QImage& Image() const { return m_image; }

private:
    struct TileRange {
        int firstRow, lastRow, firstColumn, lastColumn;
    };

    void Prepare();
    void SortOut(size_t piece);
    AcDbExtents PixelBoxOf(const AcDbExtents& box, const AcGeMatrix3d& toPixels) const;
    std::optional<TileRange> TilesMet(const AcDbExtents& pixels, double margin) const;
    void HandOut(const Painter::Dots& dots, size_t piece);
    void OrderByWork();
    void PaintTile(int tile) const;

    const AcDbDatabase& m_database;
    const Viewport m_viewport;
    const AcDbObjectIdSet m_hidden;
    const Painter::Look m_look;
    double m_pixelRatio;
    QImage m_image;
    std::optional<AcDbObjectIdArray> m_ids;
    const AcDbObjectIdArray* m_list = nullptr;  // what is painted: `m_ids`, or the model space's own list
    // Of each piece of the ids, those that each tile may meet, and the dots that lie in each tile.
    std::vector<std::vector<std::vector<int>>> m_tiles;
    std::vector<std::vector<Painter::Dots>> m_dots;
    std::vector<int> m_order;  // in which the tiles are painted
    int m_tileWidth;
    int m_tileHeight;
    int m_rows;
    int m_columns;
    int m_tileCount;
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

// Saves the picture whole, in the format of its name; a failure is told as every failed save is (Files.h).
[[nodiscard]] bool SavePicture(const QImage& image, const CString& path);
[[nodiscard]] bool SavePicture(const AcDbDatabase& database, const CString& path);

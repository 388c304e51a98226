#include "platform/view/Picture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <atomic>
#include <cmath>
#include <numeric>

#include "platform/base/Files.h"
#include "platform/base/Parallel.h"
#include "platform/base/QtString.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/drawing/Entities.h"
#include "platform/drawing/Open.h"
#include "platform/view/Colors.h"

namespace {

// In pixels. Tiles are small enough for the threads to share the work out evenly, even when some of them are slowed
// down by other programs, and large enough for few entities to meet more than one.
constexpr int kTileHeight = 32;
constexpr int kTileWidth = 540;
// An entity's picture stays within its extents grown by this many pixels (anti-aliasing, dots, marks and the widest
// highlight), and by half its own size unless it is a plain curve without width (for text, its mask and wide pens).
constexpr double kPaintedMargin = 3;

QByteArray FormatOf(const CString& path) {
    const QByteArray suffix = QFileInfo(ToQString(path)).suffix().toLower().toLatin1();
    return suffix.isEmpty() ? QByteArray("png") : suffix;
}

bool CanWrite(const QByteArray& format) {
    return QImageWriter::supportedImageFormats().contains(format);
}

bool IsPlainCurve(const AcDbEntity& entity) {
    return entity.isA() == AcDbLine::desc() || entity.isA() == AcDbArc::desc() || entity.isA() == AcDbCircle::desc();
}

constexpr size_t kIdsAPiece = 16384;

}  // namespace

TiledPicture::TiledPicture(const AcDbDatabase& database, const Viewport& viewport, const AcDbObjectIdSet& hidden,
                           double pixelRatio, QImage base, std::optional<AcDbObjectIdArray> ids, Painter::Look look)
    : m_database(database),
      m_viewport(viewport),
      m_hidden(hidden),
      m_look(look),
      m_pixelRatio(pixelRatio),
      m_image(std::move(base)),
      m_ids(std::move(ids)) {
    // Tile edges must fall on whole pixels of the image.
    const bool wholeRatio = pixelRatio == std::round(pixelRatio);
    m_tileHeight = wholeRatio ? kTileHeight : std::max(viewport.height, 1);
    m_tileWidth = wholeRatio ? kTileWidth : std::max(viewport.width, 1);
    m_rows = std::max(1, (viewport.height + m_tileHeight - 1) / m_tileHeight);
    m_columns = std::max(1, (viewport.width + m_tileWidth - 1) / m_tileWidth);
    m_tileCount = m_rows * m_columns;
}

bool TiledPicture::Advance(std::chrono::steady_clock::duration budget) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline =
        budget >= Clock::time_point::max() - start ? Clock::time_point::max() : start + budget;
    if (!m_prepared)
        Prepare();
    if (IsWhole())
        return true;
    // Each thread paints one tile at least, then takes the next while time is left. The tile that takes longest comes
    // first, so that the threads end together.
    std::atomic<int> next = m_painted;
    const auto run = [&] {
        for (bool first = true; first || Clock::now() < deadline; first = false) {
            const int turn = next++;
            if (turn >= m_tileCount)
                return;
            PaintTile(m_order[turn]);
        }
    };
    RunTogether(ThreadCountFor(m_tileCount - m_painted), run);
    m_painted = std::min(next.load(), m_tileCount);
    return IsWhole();
}

// Finds the tiles that each entity may reach.
void TiledPicture::Prepare() {
    m_prepared = true;
    if (m_image.isNull()) {
        m_image = QImage(QSize(m_viewport.width, m_viewport.height) * m_pixelRatio, QImage::Format_RGB32);
        m_image.fill(QColor(kBackgroundRgb));
    }
    m_image.setDevicePixelRatio(m_pixelRatio);
    m_image.bits();  // the tiles share its pixels, so it must be its own
    if (!m_ids)
        m_list = &Painter::ModelSpaceIds(m_database, m_viewport, m_hidden, m_ids.emplace());
    else if (!m_hidden.empty())
        std::erase_if(*m_ids, [&](AcDbObjectId id) { return m_hidden.contains(id); });
    m_database.extents();  // brings every entity's box up to date
    if (!m_list)
        m_list = &*m_ids;
    const size_t pieceCount = (m_list->size() + kIdsAPiece - 1) / kIdsAPiece;
    m_tiles.assign(pieceCount, std::vector<std::vector<int>>(m_tileCount));
    m_dots.assign(pieceCount, std::vector<Painter::Dots>(m_tileCount));
    ForEachTask(pieceCount, [&](size_t piece) { SortOut(piece); });
    OrderByWork();
}

// Hands the entities of one piece of the list to the tiles that they may reach.
void TiledPicture::SortOut(size_t piece) {
    const AcDbObjectIdArray& ids = *m_list;
    const AcGeMatrix3d toPixels = m_viewport.WorldToPixels();
    std::vector<std::vector<int>>& tiles = m_tiles[piece];
    // What is smaller than a dot and known well enough from the index becomes one here, without a second look.
    QImage nowhere(1, 1, QImage::Format_RGB32);
    QPainter device(&nowhere);
    Painter dots(device, m_viewport, m_database, m_look);
    const int end = static_cast<int>(std::min(ids.size(), (piece + 1) * kIdsAPiece));
    for (int i = static_cast<int>(piece * kIdsAPiece); i < end; ++i) {
        if (ids[i].isErased())
            continue;
        const AcDbExtents box = m_database.extentsOf(ids[i]);
        TileRange range{0, m_rows - 1, 0, m_columns - 1};
        if (box.isValid()) {
            const AcDbExtents pixels = PixelBoxOf(box, toPixels);
            if (const AcGeVector3d size = pixels.size(); m_viewport.IsPlan() && size.x < Painter::kDotSize &&
                                                         size.y < Painter::kDotSize && dots.keptEntity(ids[i]))
                continue;
            // What is small gets the wider margin without a look at the entity itself.
            const double half = std::max(pixels.size().x, pixels.size().y) / 2;
            const auto* entity = half <= kPaintedMargin ? nullptr : Peek<AcDbEntity>(ids[i]);
            const std::optional<TileRange> met =
                TilesMet(pixels, kPaintedMargin + (entity && IsPlainCurve(*entity) ? 0 : half));
            if (!met)
                continue;
            range = *met;
        }
        for (int row = range.firstRow; row <= range.lastRow; ++row) {
            for (int column = range.firstColumn; column <= range.lastColumn; ++column)
                tiles[row * m_columns + column].push_back(i);
        }
    }
    HandOut(dots.TakeDots(), piece);
}

// The box in pixels of a box in the drawing: in plan its corners are enough.
AcDbExtents TiledPicture::PixelBoxOf(const AcDbExtents& box, const AcGeMatrix3d& toPixels) const {
    AcDbExtents pixels;
    const AcGePoint3d& low = box.minPoint();
    const AcGePoint3d& high = box.maxPoint();
    if (m_viewport.IsPlan()) {
        pixels.addPoint(toPixels * low);
        pixels.addPoint(toPixels * high);
        return pixels;
    }
    for (int corner = 0; corner < 8; ++corner)
        pixels.addPoint(toPixels * AcGePoint3d(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                               corner & 4 ? high.z : low.z));
    return pixels;
}

// The tiles that a box in pixels meets, grown by the margin; none when it lies off the picture.
std::optional<TiledPicture::TileRange> TiledPicture::TilesMet(const AcDbExtents& pixels, double margin) const {
    const double top = pixels.minPoint().y - margin, bottom = pixels.maxPoint().y + margin;
    const double left = pixels.minPoint().x - margin, right = pixels.maxPoint().x + margin;
    if (!(bottom >= 0 && top <= m_viewport.height && right >= 0 && left <= m_viewport.width))
        return std::nullopt;
    const auto place = [](double pixel, int size, int last) {
        return static_cast<int>(std::clamp(pixel / size, 0.0, double(last)));
    };
    return TileRange{place(top, m_tileHeight, m_rows - 1), place(bottom, m_tileHeight, m_rows - 1),
                     place(left, m_tileWidth, m_columns - 1), place(right, m_tileWidth, m_columns - 1)};
}

// Each dot goes to the tile that holds its pixel.
void TiledPicture::HandOut(const Painter::Dots& dots, size_t piece) {
    for (const auto& [rgb, points] : dots) {
        for (const QPoint& point : points) {
            const int row = std::clamp(point.y() / m_tileHeight, 0, m_rows - 1);
            Painter::Dots& tile =
                m_dots[piece][row * m_columns + std::clamp(point.x() / m_tileWidth, 0, m_columns - 1)];
            if (tile.empty() || tile.back().first != rgb)
                tile.emplace_back(rgb, std::vector<QPoint>());
            tile.back().second.push_back(point);
        }
    }
}

// The tile with the most work comes first. The work of a tile grows with the entities that it meets; a dot costs much
// less.
void TiledPicture::OrderByWork() {
    constexpr size_t kDotsAnEntity = 16;
    std::vector<size_t> work(m_tileCount);
    for (int tile = 0; tile < m_tileCount; ++tile) {
        for (size_t piece = 0; piece < m_tiles.size(); ++piece) {
            work[tile] += m_tiles[piece][tile].size();
            for (const auto& [rgb, points] : m_dots[piece][tile])
                work[tile] += points.size() / kDotsAnEntity;
        }
    }
    m_order.resize(m_tileCount);
    std::iota(m_order.begin(), m_order.end(), 0);
    std::ranges::stable_sort(m_order, std::greater(), [&](int tile) { return work[tile]; });
}

// Tiles of one picture are painted side by side: each writes only its own pixels, through an image of its own that
// shares them, so that every tile sees the same coordinates as the whole picture.
void TiledPicture::PaintTile(int tile) const {
    AcDbObjectIdArray ids;
    bool dotted = false;
    for (size_t piece = 0; piece < m_tiles.size(); ++piece) {
        for (const int i : m_tiles[piece][tile])
            ids.push_back((*m_list)[i]);
        dotted = dotted || !m_dots[piece][tile].empty();
    }
    if (ids.empty() && !dotted)
        return;
    QImage rows(const_cast<uchar*>(m_image.constBits()), m_image.width(), m_image.height(), m_image.bytesPerLine(),
                m_image.format());
    rows.setDevicePixelRatio(m_pixelRatio);
    QPainter device(&rows);
    device.setClipRect(
        QRect(tile % m_columns * m_tileWidth, tile / m_columns * m_tileHeight, m_tileWidth, m_tileHeight));
    Painter painter(device, m_viewport, m_database, m_look);
    // Those that the index alone could show became dots while the tiles were found, so these are opened at once.
    for (const AcDbObjectId id : ids) {
        if (const auto* entity = Peek<AcDbEntity>(id))
            painter.entity(*entity);
    }
    for (const std::vector<Painter::Dots>& piece : m_dots)
        painter.AddDots(piece[tile]);
}

QImage RenderDrawing(const AcDbDatabase& database, const Viewport& viewport, const AcDbObjectIdSet& hidden,
                     double pixelRatio) {
    TiledPicture picture(database, viewport, hidden, pixelRatio);
    picture.Advance();
    return picture.Image();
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
    if (!bytes)
        return ReportFailedSave("无法生成图片 " + path);
    return SaveWholeFile(path, *bytes);
}

bool SavePicture(const AcDbDatabase& database, const CString& path) {
    return SavePicture(RenderDrawing(database), path);
}

#include "platform/view/Picture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <atomic>
#include <cmath>
#include <thread>

#include "platform/base/Files.h"
#include "platform/base/QtString.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/drawing/Entities.h"
#include "platform/drawing/Open.h"
#include "platform/view/Colors.h"

namespace {

constexpr int kBandHeight = 32;  // pixels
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

constexpr int kIdsAPiece = 16384;

int ThreadCount(int tasks) {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(tasks, 1));
}

// Runs `work` on tasks 0 to count - 1, spread over all cores.
void ForEachTask(int count, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    const auto run = [&] {
        for (int task = next++; task < count; task = next++)
            work(task);
    };
    std::vector<std::jthread> helpers(ThreadCount(count) - 1);
    for (std::jthread& helper : helpers)
        helper = std::jthread(run);
    run();
}

}  // namespace

BandedPicture::BandedPicture(const AcDbDatabase& database, const Viewport& viewport, const AcDbObjectIdSet& hidden,
                             double pixelRatio, QImage base, std::optional<AcDbObjectIdArray> ids, Painter::Look look)
    : m_database(database),
      m_viewport(viewport),
      m_hidden(hidden),
      m_look(look),
      m_pixelRatio(pixelRatio),
      m_image(std::move(base)),
      m_ids(std::move(ids)) {
    // Band edges must fall on whole pixels of the image.
    const bool wholeRatio = pixelRatio == std::round(pixelRatio);
    m_bandHeight = wholeRatio ? kBandHeight : std::max(viewport.height, 1);
    m_bandCount = std::max(1, (viewport.height + m_bandHeight - 1) / m_bandHeight);
}

bool BandedPicture::Advance(std::chrono::steady_clock::duration budget) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline =
        budget >= Clock::time_point::max() - start ? Clock::time_point::max() : start + budget;
    if (!m_prepared)
        Prepare();
    if (IsWhole())
        return true;
    // Each thread paints one band at least, then takes the next while time is left.
    std::atomic<int> next = m_painted;
    const auto run = [&] {
        for (bool first = true; first || Clock::now() < deadline; first = false) {
            const int band = next++;
            if (band >= m_bandCount)
                return;
            PaintBand(band);
        }
    };
    {
        std::vector<std::jthread> helpers(ThreadCount(m_bandCount - m_painted) - 1);
        for (std::jthread& helper : helpers)
            helper = std::jthread(run);
        run();
    }
    m_painted = std::min(next.load(), m_bandCount);
    return IsWhole();
}

// Finds the bands that each entity may reach.
void BandedPicture::Prepare() {
    m_prepared = true;
    if (m_image.isNull()) {
        m_image = QImage(QSize(m_viewport.width, m_viewport.height) * m_pixelRatio, QImage::Format_RGB32);
        m_image.fill(QColor(kBackgroundRgb));
    }
    m_image.setDevicePixelRatio(m_pixelRatio);
    m_image.bits();  // the bands share its pixels, so it must be its own
    if (!m_ids)
        m_ids = Painter::ModelSpaceIds(m_database, m_viewport, m_hidden, true);
    else if (!m_hidden.empty())
        std::erase_if(*m_ids, [&](AcDbObjectId id) { return m_hidden.contains(id); });
    m_database.extents();  // brings every entity's box up to date
    const AcDbObjectIdArray& ids = *m_ids;
    const AcGeMatrix3d toPixels = m_viewport.WorldToPixels();
    const bool plan = m_viewport.IsPlan();
    const int lastBand = m_bandCount - 1;
    const int pieceCount = static_cast<int>((ids.size() + kIdsAPiece - 1) / kIdsAPiece);
    m_bands.assign(pieceCount, std::vector<std::vector<int>>(m_bandCount));
    ForEachTask(pieceCount, [&](int piece) {
        std::vector<std::vector<int>>& bands = m_bands[piece];
        const int end = static_cast<int>(std::min(ids.size(), (piece + size_t{1}) * kIdsAPiece));
        for (int i = piece * kIdsAPiece; i < end; ++i) {
            if (ids[i].isErased())
                continue;
            const AcDbExtents box = m_database.extentsOf(ids[i]);
            int first = 0, last = lastBand;
            if (box.isValid()) {
                AcDbExtents pixels;
                if (plan) {
                    pixels.addPoint(toPixels * box.minPoint());
                    pixels.addPoint(toPixels * box.maxPoint());
                } else {
                    const AcGePoint3d& low = box.minPoint();
                    const AcGePoint3d& high = box.maxPoint();
                    for (int corner = 0; corner < 8; ++corner)
                        pixels.addPoint(toPixels * AcGePoint3d(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                                               corner & 4 ? high.z : low.z));
                }
                // What is small gets the wider margin without a look at the entity itself.
                const double half = std::max(pixels.size().x, pixels.size().y) / 2;
                const auto* entity = half <= kPaintedMargin ? nullptr : Peek<AcDbEntity>(ids[i]);
                const double margin = kPaintedMargin + (entity && IsPlainCurve(*entity) ? 0 : half);
                const double top = pixels.minPoint().y - margin, bottom = pixels.maxPoint().y + margin;
                if (!(bottom >= 0 && top <= m_viewport.height && pixels.maxPoint().x + margin >= 0 &&
                      pixels.minPoint().x - margin <= m_viewport.width))
                    continue;
                first = static_cast<int>(std::clamp(top / m_bandHeight, 0.0, double(lastBand)));
                last = static_cast<int>(std::clamp(bottom / m_bandHeight, 0.0, double(lastBand)));
            }
            for (int band = first; band <= last; ++band)
                bands[band].push_back(i);
        }
    });
}

// Bands of one picture are painted side by side: each writes only its own rows, through an image of its own that
// shares the pixels, so that every band sees the same coordinates as the whole picture.
void BandedPicture::PaintBand(int band) const {
    AcDbObjectIdArray ids;
    for (const std::vector<std::vector<int>>& piece : m_bands) {
        for (const int i : piece[band])
            ids.push_back((*m_ids)[i]);
    }
    if (ids.empty())
        return;
    QImage rows(const_cast<uchar*>(m_image.constBits()), m_image.width(), m_image.height(), m_image.bytesPerLine(),
                m_image.format());
    rows.setDevicePixelRatio(m_pixelRatio);
    QPainter device(&rows);
    device.setClipRect(QRect(0, band * m_bandHeight, m_viewport.width, m_bandHeight));
    Painter(device, m_viewport, m_database, m_look).Entities(ids);
}

QImage RenderDrawing(const AcDbDatabase& database, const Viewport& viewport, const AcDbObjectIdSet& hidden,
                     double pixelRatio) {
    BandedPicture picture(database, viewport, hidden, pixelRatio);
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
    return bytes && SaveWholeFile(path, *bytes);
}

bool SavePicture(const AcDbDatabase& database, const CString& path) {
    return SavePicture(RenderDrawing(database), path);
}

/*
 * Draws strokes into a CoverageAccumulator at device resolution and lays them over the picture in
 * one colour. Begin fixes the surface's pixel grid and the transform from painter to surface;
 * AddPolyline and EndStroke then feed in points and stroke boundaries, and Composite or Discard
 * empties the surface. Composite tints each run the drain hands over into band_, draws only runs
 * of touched 64-pixel tiles, and makes those pixels transparent again before the next band.
 */
#include "app/paint/curve_mask.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

void CurveMask::Begin(const QPainter& painter, QRectF area)
{
    const QTransform device = painter.deviceTransform();
    ratio_ = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    scale_ = device.m11();
    const QRectF onDevice = device.mapRect(area);
    // Floor and ceiling make the surface hold every pixel the area touches: a left of 10.3 and a
    // right of 20.7 give origin 10 and width 11.
    origin_ = QPoint(static_cast<int>(std::floor(onDevice.left())), static_cast<int>(std::floor(onDevice.top())));
    const int width = static_cast<int>(std::ceil(onDevice.right())) - origin_.x();
    const int height = static_cast<int>(std::ceil(onDevice.bottom())) - origin_.y();
    toSurface_ = device * QTransform::fromTranslate(-origin_.x(), -origin_.y());
    // The buffers are reallocated only when the size changes; otherwise the same surface is
    // cleared.
    if (width != coverage_.width() || height != coverage_.height()) {
        coverage_.Reset(width, height);
        band_ = QImage(std::max(width, 1), CoverageAccumulator::kBandRows, QImage::Format_ARGB32_Premultiplied);
        band_.fill(Qt::transparent);
    } else {
        coverage_.Clear();
    }
}

void CurveMask::AddPolyline(const QPointF* points, int count, double width)
{
    mapped_.resize(static_cast<std::size_t>(count));
    // Only scale and translation are applied, as Begin requires of the painter's transform.
    const double sx = toSurface_.m11(), sy = toSurface_.m22(), dx = toSurface_.dx(), dy = toSurface_.dy();
    for (int i = 0; i < count; ++i)
        mapped_[i] = QPointF(points[i].x() * sx + dx, points[i].y() * sy + dy);
    AddPolylineStroke(coverage_, mapped_.data(), count, StrokePen::OfWidth(width * scale_));
}

void CurveMask::EndStroke()
{
    coverage_.EndLayer();
}

void CurveMask::Composite(QPainter& painter, QColor color)
{
    // One premultiplied pixel for each coverage value, so tinting a pixel is a lookup; the
    // colour's own alpha is not used.
    QRgb tint[256];
    for (int alpha = 0; alpha < 256; ++alpha)
        tint[alpha] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), alpha));
    const int tilesAcross = (band_.width() >> kTileShift) + 1;
    tiles_.assign(static_cast<std::size_t>(tilesAcross), 0);
    // Laid one to one onto device pixels, a run of touched tiles of each band at a time: the
    // transparent rest of the surface costs nothing.
    painter.save();
    painter.setWorldTransform(QTransform());
    uchar* bits = band_.bits();
    const qsizetype bytesPerLine = band_.bytesPerLine();
    auto line = [&](int row) { return reinterpret_cast<QRgb*>(bits + row * bytesPerLine); };
    auto spans = [&](int y, int x, const std::uint8_t* alpha, int n) {
        QRgb* pixels = line(y % CoverageAccumulator::kBandRows) + x;
        for (int i = 0; i < n; ++i)
            pixels[i] = tint[alpha[i]];
        spans_.push_back({y % CoverageAccumulator::kBandRows, x, n});
        // Marks tiles x >> 6 through (x + n - 1) >> 6: x = 60 and n = 10 mark tiles 0 and 1.
        std::fill(tiles_.begin() + (x >> kTileShift), tiles_.begin() + ((x + n - 1) >> kTileShift) + 1, 1);
    };
    auto bandDone = [&](int top, int rows) {
        for (int tx = 0; tx < tilesAcross;) {
            if (!tiles_[tx]) {
                ++tx;
                continue;
            }
            const int first = tx;
            // Zeroing the flags during the walk leaves tiles_ clear for the next band.
            while (tx < tilesAcross && tiles_[tx])
                tiles_[tx++] = 0;
            // The last tile may reach past the image's right edge, and the last band may hold
            // fewer rows: a width of 100 trims tile 1 to columns 64 to 99.
            const QRect source =
                QRect(first << kTileShift, 0, (tx - first) << kTileShift, rows) & QRect(0, 0, band_.width(), rows);
            const QRectF target((origin_.x() + source.x()) / ratio_, (origin_.y() + top) / ratio_,
                                source.width() / ratio_, source.height() / ratio_);
            painter.drawImage(target, band_, source);
        }
        // Clearing only the spans written keeps band_ transparent outside what the next band
        // writes.
        for (const Span& s : spans_)
            std::memset(line(s.y) + s.x, 0, sizeof(QRgb) * static_cast<std::size_t>(s.n));
        spans_.clear();
    };
    coverage_.Drain(spans, bandDone);
    painter.restore();
}

void CurveMask::Discard()
{
    coverage_.Clear();
}

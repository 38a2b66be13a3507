#include "app/paint/text_cache.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Filled pixels are kept in squares this many device pixels wide, counted from a corner this
// far above and left of the text's first pixel: a short text, with its bearings and marks,
// takes one square.
constexpr int kTile = 256;
constexpr int kTileLead = 64;

// The characters laid out first; every label is whole with them.
constexpr qsizetype kShortest = 64;
// Shaping joins a character to its near neighbours (kerning, ligatures, a mark composed with
// its base), and a glyph's ink strays from its pen position by less than two ems. So the glyphs
// of a text cut short are those of the whole text up to this many characters before the cut,
// and their pixels are up to two ems left of those characters.
constexpr qsizetype kShapingReach = 16;
constexpr double kStrayEms = 2;

// What a cache entry costs beyond its own data: its node, links and key.
constexpr qsizetype kEntryBytes = 128;

// Shares of the bound, in sixteenths: most of it for filled pixels, which cost the most to make
// again.
constexpr qsizetype kExtentSixteenths = 1, kOutlineSixteenths = 5;

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

int TileOf(int pixel)
{
    return static_cast<int>(std::floor((pixel + kTileLead) / static_cast<double>(kTile)));
}

// The device's pixels: an image counts its own, a widget units of its pixel ratio.
QRect DevicePixels(const QPaintDevice& device)
{
    const int type = device.devType();
    const double scale = type == QInternal::Image || type == QInternal::Pixmap ? 1 : device.devicePixelRatioF();
    return QRect(0, 0, static_cast<int>(std::ceil(device.width() * scale)),
                 static_cast<int>(std::ceil(device.height() * scale)));
}

qsizetype KeyBytes(const QString& text)
{
    return kEntryBytes + text.size() * static_cast<qsizetype>(sizeof(QChar));
}

// The pen position `kShapingReach` characters before the end, less the farthest a later
// glyph's ink strays back; nothing before the reach is known where the text is that short.
double ExactWidth(const QString& text, const QFont& font)
{
    if (text.size() <= kShapingReach)
        return -kUnbounded;
    // The options QPainterPath::addText lays out with.
    QTextOption option;
    option.setUseDesignMetrics(true);
    return QFontMetricsF(font).horizontalAdvance(text.left(text.size() - kShapingReach), option) -
           kStrayEms * font.pixelSize();
}

}  // namespace

TextCache::TextCache(qsizetype bytes)
    : extents_(bytes * kExtentSixteenths / 16),
      outlines_(bytes * kOutlineSixteenths / 16),
      tiles_(bytes - bytes * (kExtentSixteenths + kOutlineSixteenths) / 16)
{
}

QPainterPath TextCache::Outline(const QString& text, const QFont& font)
{
    return ContoursOf({font.pixelSize(), text}, font)->Path();
}

qsizetype TextCache::Bytes() const
{
    return extents_.totalCost() + outlines_.totalCost() + tiles_.totalCost();
}

std::shared_ptr<const GlyphContours> TextCache::ContoursOf(const TextKey& key, const QFont& font)
{
    if (const auto* kept = outlines_.object(key))
        return *kept;
    auto contours = std::make_shared<const GlyphContours>(key.text, font);
    outlines_.insert(key, new std::shared_ptr<const GlyphContours>(contours), KeyBytes(key.text) + contours->Bytes());
    return contours;
}

TextCache::Level TextCache::LevelOf(const TextPrefix& prefix, const QFont& font)
{
    Level level{{font.pixelSize(), prefix.text}, {}};
    if (const Extent* kept = extents_.object(level.key)) {
        level.extent = *kept;
    } else {
        level.extent = {ContoursOf(level.key, font)->Bounds(), ExactWidth(prefix.text, font)};
        extents_.insert(level.key, new Extent(level.extent), KeyBytes(prefix.text) + sizeof(Extent));
    }
    if (prefix.whole)
        level.extent.exact = kUnbounded;
    return level;
}

TextCache::Tile TextCache::FillSquare(const GlyphContours& contours, const QTransform& toDevice, const QRect& square,
                                      QColor color)
{
    const QPainterPath part = contours.Over(square, toDevice);
    // The painter's columns next to an image's left edge come out a few levels off where an
    // outline crosses that edge; so the contours are filled whole, then the square cut out.
    const QRect reach = toDevice.mapRect(part.controlPointRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
    const QRect inked = reach & square;
    if (part.isEmpty() || inked.isEmpty())
        return {};
    // The same pixels as filling the outline in place: the same geometry, moved by whole pixels.
    QImage whole(reach.size(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    {
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(toDevice * QTransform::fromTranslate(-reach.x(), -reach.y()));
        painter.fillPath(part, color);
    }
    Tile tile{whole.copy(inked.translated(-reach.topLeft())), inked.topLeft()};
    tile.image.setDevicePixelRatio(toDevice.m11());
    return tile;
}

std::vector<TextCache::Level> TextCache::LevelsFor(const PlotText& text, const QFont& font, const QTransform& toDevice,
                                                   int rightmost)
{
    std::vector<Level> levels;
    for (qsizetype units = kShortest;; units *= 2) {
        levels.push_back(LevelOf(PrefixOf(text, units), font));
        if (levels.back().InexactFrom(toDevice) >= rightmost || units >= kLongest)
            return levels;
    }
}

void TextCache::Fill(QPainter& painter, const PlotText& text, const QFont& font, QColor color, QPointF at)
{
    const double ratio = painter.device()->devicePixelRatioF();
    const QPoint pixel(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    const QRect view = DevicePixels(*painter.device()).translated(-pixel);
    // Labels of an axis panned far away, and legends below the plot, are not laid out.
    if (view.right() < 0 || view.bottom() < 0 || view.top() > QFontMetricsF(font).height() * ratio)
        return;
    // The outline's coordinates to device pixels counted from the text's first pixel.
    const QTransform toDevice(ratio, 0, 0, ratio, at.x() - pixel.x(), at.y() - pixel.y());
    const std::vector<Level> levels = LevelsFor(text, font, toDevice, (TileOf(view.right()) + 1) * kTile - kTileLead);
    const QRect inked = toDevice.mapRect(levels.back().extent.ink).toAlignedRect().adjusted(-1, -1, 1, 1) & view;
    if (inked.isEmpty())
        return;

    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(QTransform());
    std::vector<std::shared_ptr<const GlyphContours>> contours(levels.size());
    for (int row = TileOf(inked.top()); row <= TileOf(inked.bottom()); ++row) {
        for (int column = TileOf(inked.left()); column <= TileOf(inked.right()); ++column) {
            const QRect square(column * kTile - kTileLead, row * kTile - kTileLead, kTile, kTile);
            // The shortest level exact over the square: a wider view adds levels, not squares.
            std::size_t l = 0;
            while (l + 1 < levels.size() && levels[l].InexactFrom(toDevice) < square.right() + 1)
                ++l;
            const TileKey key{levels[l].key, color.rgba(), ratio, toDevice.dx(), toDevice.dy(), column, row};
            const Tile* tile = tiles_.object(key);
            Tile filled;
            if (!tile) {
                if (!contours[l])
                    contours[l] = ContoursOf(levels[l].key, font);
                filled = FillSquare(*contours[l], toDevice, square, color);
                tile = &filled;
            }
            if (!tile->image.isNull())
                painter.drawImage(QPointF(pixel + tile->offset) / ratio, tile->image);
            if (tile == &filled) {
                const qsizetype bytes = KeyBytes(key.text.text) + filled.image.sizeInBytes();
                tiles_.insert(key, new Tile(std::move(filled)), bytes);
            }
        }
    }
    painter.setWorldTransform(world);
}

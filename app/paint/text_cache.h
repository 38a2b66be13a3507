#pragma once
// Texts of the plot kept between paints. Extracting glyph outlines from the font costs more
// than the rest of a repaint, and filling them costs more than all of the curves of an ordinary
// line; the labels, legends and hints repeat from one paint to the next.
//
// A text is laid out only as far as the device can show it: first its opening characters,
// then twice as many as often as more can show, so that a pasted megabyte costs what fits
// across the window. Its filled pixels are kept in squares of device pixels placed from the
// text's own first pixel, so that a wider window fills only the squares it newly shows and
// a moved text fills none. All of it is bounded in bytes.

#include <QCache>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QString>
#include <QTransform>
#include <cmath>
#include <memory>
#include <vector>

#include "app/paint/glyph_contours.h"
#include "app/paint/plot_text.h"

class QPainter;

class TextCache {
public:
    // The most characters laid out, even where more could show. The narrowest printing
    // character of the plot's fonts is over four pixels wide, so that many reach past the
    // widest screen; only glyphs without advance, as thousands of combining marks or zero-width
    // spaces, bring more into the window, and shaping those costs time that grows faster than
    // their number.
    static constexpr qsizetype kLongest = 2048;

    // Holds at most `bytes` of outlines and filled pixels.
    explicit TextCache(qsizetype bytes = qsizetype(32) << 20);

    // The outline of the whole text with its cell's top-left corner at (0, 0).
    QPainterPath Outline(const QString& text, const QFont& font);

    // Lays the text, filled in `color` as fillPath would fill its outline, over the painter's
    // device, with its cell's top-left corner at the device point `at` (in device pixels).
    void Fill(QPainter& painter, const PlotText& text, const QFont& font, QColor color, QPointF at);

    // The memory its entries hold, within the bound it was made with.
    qsizetype Bytes() const;

private:
    struct TextKey {
        int pixelSize;  // texts of the plot come in few fonts, each with its own pixel size
        QString text;
        bool operator==(const TextKey& other) const { return pixelSize == other.pixelSize && text == other.text; }
        friend size_t qHash(const TextKey& key, size_t seed = 0) { return qHashMulti(seed, key.pixelSize, key.text); }
    };
    // What a laid-out prefix of a text shows: its ink, and how far from its left edge its
    // pixels are those of the whole text.
    struct Extent {
        QRectF ink;
        double exact;
    };
    // A text laid out as far as its first so many characters.
    struct Level {
        TextKey key;
        Extent extent;
        // The first device column, counted from the text's first pixel, whose pixels may not
        // be those of the whole text.
        double InexactFrom(const QTransform& toDevice) const
        {
            return std::floor(toDevice.map(QPointF(extent.exact, 0)).x());
        }
    };
    struct TileKey {
        TextKey text;
        QRgb color;
        double ratio;
        double fractionX, fractionY;  // of the text's corner within its first pixel
        int column, row;
        bool operator==(const TileKey& other) const
        {
            return column == other.column && row == other.row && color == other.color && ratio == other.ratio &&
                   fractionX == other.fractionX && fractionY == other.fractionY && text == other.text;
        }
        friend size_t qHash(const TileKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.color, key.ratio, key.fractionX, key.fractionY, key.column, key.row);
        }
    };
    struct Tile {
        QImage image;   // null where no ink falls
        QPoint offset;  // of its top-left pixel from the text's first pixel
    };

    Level LevelOf(const TextPrefix& prefix, const QFont& font);
    // The levels, shortest first, up to one exact as far as `rightmost`, or the longest.
    std::vector<Level> LevelsFor(const PlotText& text, const QFont& font, const QTransform& toDevice, int rightmost);
    std::shared_ptr<const GlyphContours> ContoursOf(const TextKey& key, const QFont& font);
    // The pixels of `square`, in device pixels from the text's first pixel.
    static Tile FillSquare(const GlyphContours& contours, const QTransform& toDevice, const QRect& square, QColor color);

    QCache<TextKey, Extent> extents_;
    QCache<TextKey, std::shared_ptr<const GlyphContours>> outlines_;
    QCache<TileKey, Tile> tiles_;
};

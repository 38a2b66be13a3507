#include "app/paint/text_paint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

QFont SerifFont(int pixelHeight)
{
    QFont font(QStringLiteral("serif"));
    font.setStyleHint(QFont::Serif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(pixelHeight);
    return font;
}

QFont StatusFont()
{
    QFont font(QStringLiteral("monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(16);
    return font;
}

namespace {

// Panning and zooming bring ever new labels: a cache this full starts afresh rather than grow
// without end.
constexpr qsizetype kMostKept = 4096;

}  // namespace

const QPainterPath& TextCache::Outline(const QString& text, const QFont& font)
{
    // Texts of the plot come in few fonts, each with its own pixel size.
    const QString key = QString::number(font.pixelSize()) + QLatin1Char('\x1f') + text;
    auto it = outlines_.constFind(key);
    if (it != outlines_.constEnd())
        return *it;
    if (outlines_.size() >= kMostKept)
        outlines_.clear();
    QPainterPath path;
    path.addText(0, QFontMetricsF(font).ascent(), font, text);
    return *outlines_.insert(key, path);
}

const TextCache::Filled& TextCache::Fill(const QString& text, const QFont& font, QColor color, double ratio,
                                         QPointF fraction)
{
    const QString key = QStringLiteral("%1 %2 %3 %4 %5\x1f")
                            .arg(font.pixelSize())
                            .arg(color.rgba())
                            .arg(ratio)
                            .arg(fraction.x())
                            .arg(fraction.y()) +
                        text;
    auto it = filled_.constFind(key);
    if (it != filled_.constEnd())
        return *it;
    if (filled_.size() >= kMostKept)
        filled_.clear();
    const QPainterPath& outline = Outline(text, font);
    // The same pixels as filling the outline in place: the same geometry, moved by whole pixels.
    const QRect pixels = QTransform::fromScale(ratio, ratio).mapRect(outline.boundingRect()).translated(fraction).toAlignedRect();
    Filled filled{QImage(pixels.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied), pixels.topLeft()};
    filled.image.fill(Qt::transparent);
    {
        QPainter painter(&filled.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(fraction - QPointF(pixels.topLeft()));
        painter.scale(ratio, ratio);
        painter.fillPath(outline, color);
    }
    filled.image.setDevicePixelRatio(ratio);
    return *filled_.insert(key, filled);
}

void FillText(QPainter& painter, TextCache& texts, double x, double y, const QString& text, const QFont& font,
              QColor color)
{
    const QFontMetricsF metrics(font);
    // Labels of an axis panned far away lie far outside the image; don't lay them out.
    const QRectF device = painter.worldTransform().inverted().mapRect(
        QRectF(QPointF(0, 0), QSizeF(painter.device()->width(), painter.device()->height())));
    if (x > device.right() || y > device.bottom() || y + metrics.height() < device.top())
        return;
    const QTransform transform = painter.worldTransform();
    if (transform.type() > QTransform::TxTranslate) {
        painter.translate(x, y);
        painter.fillPath(texts.Outline(text, font), color);
        painter.setWorldTransform(transform);
        return;
    }
    const double ratio = painter.device()->devicePixelRatioF();
    const QPointF at = painter.deviceTransform().map(QPointF(x, y));
    const QPoint pixel(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    const TextCache::Filled& filled = texts.Fill(text, font, color, ratio, at - QPointF(pixel));
    painter.setWorldTransform(QTransform());
    painter.drawImage(QPointF(pixel + filled.offset) / ratio, filled.image);
    painter.setWorldTransform(transform);
}

void DrawText(QPainter& painter, int x, int y, const QString& text, const QFont& font,
              QColor color)
{
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QPointF(x, y + QFontMetricsF(font).ascent()), text);
}

QString VisiblePart(const QString& text, int width)
{
    // Visible glyphs at the plot's font sizes are at least a pixel wide; four characters a
    // pixel leaves room for marks that combine with their neighbour.
    const qsizetype keep = 4 * static_cast<qsizetype>(std::max(width, 0)) + 16;
    if (text.size() <= keep)
        return text;
    qsizetype cut = keep;
    if (text[cut - 1].isHighSurrogate())
        --cut;
    return text.left(cut);
}

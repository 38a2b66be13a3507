#include "app/text_paint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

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

const QPainterPath& TextOutlines::Get(const QString& text, const QFont& font)
{
    // Texts of the plot come in few fonts, each with its own pixel size.
    const QString key = QString::number(font.pixelSize()) + QLatin1Char('\x1f') + text;
    auto it = outlines_.constFind(key);
    if (it != outlines_.constEnd())
        return *it;
    // Panning and zooming bring ever new labels: start afresh rather than grow without end.
    if (outlines_.size() >= 4096)
        outlines_.clear();
    QPainterPath path;
    path.addText(0, QFontMetricsF(font).ascent(), font, text);
    return *outlines_.insert(key, path);
}

void FillText(QPainter& painter, TextOutlines& outlines, double x, double y, const QString& text,
              const QFont& font, QColor color)
{
    const QFontMetricsF metrics(font);
    // Labels of an axis panned far away lie far outside the image; don't lay them out.
    const QRectF device = painter.worldTransform().inverted().mapRect(
        QRectF(QPointF(0, 0), QSizeF(painter.device()->width(), painter.device()->height())));
    if (x > device.right() || y > device.bottom() || y + metrics.height() < device.top())
        return;
    const QTransform transform = painter.worldTransform();
    painter.translate(x, y);
    painter.fillPath(outlines.Get(text, font), color);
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

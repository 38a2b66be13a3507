/*
 * Makes the plot's fonts and places text by the top-left corner of its cell. FillText goes through
 * the text cache, as cached pixel squares when the painter only translates and as a filled outline
 * otherwise.
 */
#include "app/paint/text_paint.h"

#include <QFontMetricsF>
#include <QPainter>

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

void FillText(QPainter& painter, TextCache& texts, double x, double y, const PlotText& text, const QFont& font,
              QColor color)
{
    const QTransform transform = painter.worldTransform();
    // Rotation, scaling or shear would misplace device-pixel squares, so the outline of the first
    // kLongest units is filled under the transform instead.
    if (transform.type() <= QTransform::TxTranslate) {
        texts.Fill(painter, text, font, color, painter.deviceTransform().map(QPointF(x, y)));
        return;
    }
    painter.translate(x, y);
    painter.fillPath(texts.Outline(PrefixOf(text, TextCache::kLongest).text, font), color);
    painter.setWorldTransform(transform);
}

void FillText(QPainter& painter, TextCache& texts, double x, double y, const QString& text, const QFont& font,
              QColor color)
{
    FillText(painter, texts, x, y, PlotText{text, {}}, font, color);
}

void DrawText(QPainter& painter, int x, int y, const QString& text, const QFont& font,
              QColor color)
{
    painter.setFont(font);
    painter.setPen(color);
    // drawText takes a baseline; adding the ascent puts the cell's top at y.
    painter.drawText(QPointF(x, y + QFontMetricsF(font).ascent()), text);
}

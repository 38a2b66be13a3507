/*
 * Keeps the sixteen curve colours in one function-local static array, built on first use and
 * returned by reference, so all callers share one order.
 */
#include "app/palette.h"

const std::array<QColor, 16>& CurvePalette()
{
    static const std::array<QColor, 16> palette = {
        QColor(128, 0, 0),     QColor(0, 128, 0),     QColor(0, 0, 128),     QColor(128, 0, 255),
        QColor(0, 128, 128),   QColor(255, 0, 0),     QColor(0, 255, 0),     QColor(0, 0, 255),
        QColor(255, 0, 255),   QColor(0, 255, 255),   QColor(128, 128, 0),   QColor(255, 255, 0),
        QColor(128, 128, 128), QColor(224, 224, 224), QColor(255, 255, 192), QColor(192, 192, 192),
    };
    return palette;
}

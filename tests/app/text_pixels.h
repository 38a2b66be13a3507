#pragma once
// Texts of the plot drawn on white images and compared with their outlines filled in place.

#include <QImage>
#include <QSize>
#include <algorithm>
#include <cstdlib>

// A white image of `logical` units at the given device pixel ratio.
inline QImage WhiteImage(QSize logical, double ratio)
{
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// The largest difference of a colour channel between two images of one size.
inline int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// How much darker than white the image is, summed over its pixels' red channels.
inline long long Ink(const QImage& image)
{
    long long ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - qRed(image.pixel(x, y));
    return ink;
}

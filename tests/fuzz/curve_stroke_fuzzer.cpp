// Arbitrary polylines, pen widths and device pixel ratios through the stroking of curves: onto a
// coverage surface directly, as polygons and as strokes, and through a curve mask laid over a
// small image.
//
// Input: a byte each for the device pixel ratio, the pen's width, and the image's width and
// height in device pixels; then points, each led by a byte whose value modulo 8 says what
// follows: 0-4 two 16-bit integers, a point near the image in 1/128 px; 5 two raw doubles,
// huge, tiny or not finite; 6 nothing, the previous point again; 7 nothing, the end of a
// polyline.
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/paint/coverage_accumulator.h"
#include "app/paint/curve_mask.h"
#include "app/paint/polyline_stroke.h"

namespace {

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return size_ == 0; }
    // Zeros once the input is used up.
    template <class T>
    T Take()
    {
        T value{};
        const std::size_t n = sizeof value < size_ ? sizeof value : size_;
        std::memcpy(&value, data_, n);
        data_ += n;
        size_ -= n;
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

struct Scene {
    double ratio = 1;
    double penWidth = 2;
    int columns = 1, rows = 1;  // device pixels
    std::vector<std::vector<QPointF>> polylines;
};

Scene ReadScene(Reader& in)
{
    Scene scene;
    scene.ratio = (in.Take<std::uint8_t>() % 24 + 4) / 8.0;      // 0.5 to 3.375
    scene.penWidth = (in.Take<std::uint8_t>() % 32 + 1) / 8.0;   // 0.125 to 4
    scene.columns = in.Take<std::uint8_t>() % 96 + 1;
    scene.rows = in.Take<std::uint8_t>() % 96 + 1;
    std::vector<QPointF> line;
    auto endLine = [&] {
        if (line.size() >= 2)
            scene.polylines.push_back(line);
        line.clear();
    };
    while (!in.done()) {
        const int op = in.Take<std::uint8_t>() % 8;
        if (op <= 4) {
            const double x = in.Take<std::int16_t>() / 128.0, y = in.Take<std::int16_t>() / 128.0;
            line.push_back({x, y});
        } else if (op == 5) {
            const double x = in.Take<double>(), y = in.Take<double>();
            line.push_back({x, y});
        } else if (op == 6) {
            line.push_back(line.empty() ? QPointF() : line.back());
        } else {
            endLine();
        }
    }
    endLine();
    return scene;
}

void Check(bool promise, const char* what)
{
    if (!promise) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// Drains the surface, checking that every run lies on it, starts on a covered pixel,
// and comes in order of rows, band by band; returns the number of runs.
int DrainChecked(CoverageAccumulator& coverage)
{
    int runs = 0, lastRow = -1, nextBand = 0;
    coverage.Drain(
        [&](int y, int x, const std::uint8_t* alpha, int n) {
            Check(y >= nextBand && y >= lastRow && y < coverage.height(), "a run's row lies in its band, in order");
            Check(x >= 0 && n > 0 && x + n <= coverage.width(), "a run lies on the surface");
            Check(alpha[0] != 0, "a run starts on a covered pixel");
            lastRow = y;
            ++runs;
        },
        [&](int top, int rows) {
            Check(top >= nextBand && top % CoverageAccumulator::kBandRows == 0, "bands come in order");
            Check(rows > 0 && rows <= CoverageAccumulator::kBandRows && top + rows <= coverage.height(),
                  "a band lies on the surface");
            Check(lastRow < top + rows, "a band's runs come before it is done");
            nextBand = top + rows;
        });
    return runs;
}

void StrokeOntoSurface(const Scene& scene)
{
    CoverageAccumulator coverage;
    coverage.Reset(scene.columns, scene.rows);
    const StrokePen pen = StrokePen::OfWidth(scene.penWidth);
    // Layers of two polylines each, so that bands hold one layer or several.
    for (std::size_t i = 0; i < scene.polylines.size(); ++i) {
        const std::vector<QPointF>& line = scene.polylines[i];
        coverage.AddPolygon(line.data(), static_cast<int>(line.size()));
        AddPolylineStroke(coverage, line.data(), static_cast<int>(line.size()), pen);
        if (i % 2)
            coverage.EndLayer();
    }
    DrainChecked(coverage);
    Check(DrainChecked(coverage) == 0, "draining clears the surface");
}

void StrokeThroughMask(const Scene& scene)
{
    QImage image(scene.columns, scene.rows, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scene.ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    CurveMask mask;
    // As the window does, the surface reaches a few pixels beyond the image.
    mask.Begin(painter, QRectF(QPointF(), image.deviceIndependentSize()).adjusted(-9, -9, 9, 9));
    for (std::size_t i = 0; i < scene.polylines.size(); ++i) {
        const std::vector<QPointF>& line = scene.polylines[i];
        mask.AddPolyline(line.data(), static_cast<int>(line.size()), scene.penWidth);
        if (i % 2)
            mask.EndStroke();
    }
    mask.Composite(painter, QColor(128, 0, 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Reader in(data, size);
    const Scene scene = ReadScene(in);
    StrokeOntoSurface(scene);
    StrokeThroughMask(scene);
    return 0;
}

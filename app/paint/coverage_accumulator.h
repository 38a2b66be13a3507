#pragma once
// Antialiased coverage of polygons, computed exactly from their areas, as the raster engine's
// own scan converter computes it: every pixel receives the area of each polygon over it, and
// the sum, at most 1, is the pixel's coverage. Overlapping polygons therefore saturate rather
// than darken, and the work grows with the length of the polygons' edges, however they cross.
//
// Edges are kept, cut into bands of rows, until the surface is drained; each band is then
// scan converted and handed over in turn, so the work of a whole plot passes through buffers
// of one band's size, which stay in the processor's cache.

#include <QPointF>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

class CoverageAccumulator {
public:
    static constexpr int kBandRows = 32;

    // A cleared surface of width x height pixels.
    void Reset(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Adds a closed polygon, in pixel coordinates, counted once whichever way it turns. Parts
    // beyond the surface count for nothing; a polygon may reach anywhere.
    void AddPolygon(const QPointF* points, int count);

    // Hands over what the polygons cover, band by band from the top, and clears the surface:
    // spans(y, x, alpha, n) for each run of pixels x .. x + n - 1 of row y, with their coverage
    // as alpha values (a run starts and ends on covered pixels, and may hold short gaps), then
    // bandDone(top, rows) once the band's runs are over.
    template <class Spans, class BandDone>
    void Drain(Spans&& spans, BandDone&& bandDone);
    // Clears the surface without scan converting what it holds.
    void Clear();

private:
    // Rows are cut into chunks of this many pixels; a chunk that no edge reached has the same
    // coverage all along, which the drain hands over without adding it up pixel by pixel.
    static constexpr int kChunkShift = 3;

    struct Edge {
        float xTop, yTop, xBottom, yBottom;  // yTop < yBottom, both within one band
        float sign;                          // +1 going down, -1 going up
    };

    void AddEdge(QPointF a, QPointF b, double sign);
    void AddEdgePiece(QPointF a, QPointF b, double sign);
    void ScanEdge(const Edge& e, int bandTop);
    void AddToRow(float* cells, double xTop, double xBottom, double height);
    // Turns row r of the band into alpha values for pixels low .. end - 1, and clears it.
    void ResolveRow(int r, int low, int end);
    // The first covered pixel from x on, or end. And the end of the run of pixels from x on that
    // ends at the first eight uncovered pixels in a row: shorter gaps stay inside the run, as
    // transparent pixels, which costs less than handing over many short runs.
    static int NextCovered(const std::uint8_t* alpha, int x, int end);
    static int RunEnd(const std::uint8_t* alpha, int x, int end);
    static std::uint64_t Eight(const std::uint8_t* alpha);

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;       // cells a row: width_ + 2
    int chunkStride_ = 0;  // chunks of columns
    std::vector<std::vector<Edge>> bands_;  // the edges reaching into each band of rows
    // One band: per row, the change of coverage from the cell before, so that a running sum
    // along the row gives each pixel's coverage; the chunks of columns that edges reached in
    // any of its rows, and the first and last cell they reached.
    std::vector<float> cells_;
    std::vector<std::uint8_t> touchedChunks_;
    int bandLow_ = 0, bandHigh_ = -1;
    std::vector<std::uint8_t> alpha_;  // one row's coverage as alpha values
};

inline std::uint64_t CoverageAccumulator::Eight(const std::uint8_t* alpha)
{
    std::uint64_t eight;
    std::memcpy(&eight, alpha, sizeof eight);
    return eight;
}

inline int CoverageAccumulator::NextCovered(const std::uint8_t* alpha, int x, int end)
{
    while (x + 8 <= end && Eight(alpha + x) == 0)
        x += 8;
    while (x < end && alpha[x] == 0)
        ++x;
    return x;
}

inline int CoverageAccumulator::RunEnd(const std::uint8_t* alpha, int x, int end)
{
    while (x + 8 <= end && Eight(alpha + x) != 0)
        x += 8;
    while (x < end && alpha[x] != 0)
        ++x;
    return x;
}

template <class Spans, class BandDone>
void CoverageAccumulator::Drain(Spans&& spans, BandDone&& bandDone)
{
    for (std::size_t band = 0; band < bands_.size(); ++band) {
        std::vector<Edge>& edges = bands_[band];
        if (edges.empty())
            continue;
        const int bandTop = static_cast<int>(band) * kBandRows;
        bandLow_ = stride_;
        bandHigh_ = -1;
        for (const Edge& e : edges)
            ScanEdge(e, bandTop);
        edges.clear();
        const int rows = std::min(kBandRows, height_ - bandTop);
        const int low = bandLow_, end = std::min(bandHigh_ + 1, width_);
        for (int r = 0; r < rows && low < end; ++r) {
            ResolveRow(r, low, end);
            for (int x = low; x < end;) {
                const int start = NextCovered(alpha_.data(), x, end);
                x = RunEnd(alpha_.data(), start, end);
                if (x > start)
                    spans(bandTop + r, start, alpha_.data() + start, x - start);
            }
        }
        if (low <= bandHigh_)
            std::fill(touchedChunks_.begin() + (low >> kChunkShift), touchedChunks_.begin() + (bandHigh_ >> kChunkShift) + 1, 0);
        bandDone(bandTop, rows);
    }
}

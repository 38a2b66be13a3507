#pragma once
// Antialiased coverage of polygons, computed exactly from their areas, as the raster engine's
// own scan converter computes it: every pixel receives the area of each polygon over it, and
// the sum, at most 1, is the pixel's coverage. Overlapping polygons therefore saturate rather
// than darken, and the work grows with the length of the polygons' edges, however they cross.
//
// Polygons are gathered in layers, one for each stroke the painter would lay over the picture
// on its own: a later layer covers what an earlier one left uncovered, as a second coat of one
// colour does, so that coverages a and b give a + b - a·b.
//
// Edges are kept, cut into bands of rows, until the surface is drained; each band is then
// scan converted and handed over in turn, so the work of a whole plot passes through buffers
// of one band's size, which stay in the processor's cache.

#include <QPointF>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

class CoverageAccumulator {
public:
    static constexpr int kBandRows = 32;

    // A cleared surface of width x height pixels.
    void Reset(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Adds a closed polygon, in pixel coordinates, to the current layer, counted once whichever
    // way it turns. Parts beyond the surface count for nothing. A polygon with a point that is
    // not finite, or farther than kFarthest from the surface's corner, is refused: nothing that
    // is painted reaches that far, and there its edges' arithmetic would lose the pixels.
    static constexpr double kFarthest = 1e15;
    void AddPolygon(const QPointF* points, int count);
    // Ends the current layer: the next polygon begins a new one.
    void EndLayer();

    // Hands over what the layers cover, band by band from the top, and clears the surface:
    // spans(y, x, alpha, n) for each run of pixels x .. x + n - 1 of row y, with their coverage
    // as alpha values (a run starts on a covered pixel, and may hold or end in a few uncovered
    // ones), then bandDone(top, rows) once the band's runs are over.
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
        int layer;
    };

    void AddEdge(QPointF a, QPointF b, double sign);
    void AddEdgePiece(QPointF a, QPointF b, double sign);
    // Scans the edges of one layer into the band's cells, and notes the rows and columns reached.
    void ScanLayer(const Edge* first, const Edge* end, int bandTop);
    void ScanEdge(const Edge& e, int bandTop);
    // The pixels from the first chunk that the scanned edges reached to the end of the last,
    // or to the surface's right border: pixels left of the edges hold no coverage, and those
    // right of them none either, but whole chunks resolve eight pixels at a time.
    std::pair<int, int> ReachedColumns() const;
    void AddToRow(float* cells, double xTop, double xBottom, double height);
    // Turns row r of the band into alpha values for pixels low .. end - 1 of `out`, laid over
    // the values there when `coat`, and clears it.
    void ResolveRow(int r, int low, int end, std::uint8_t* out, bool coat);
    void ClearTouchedChunks();
    template <class Spans>
    static void HandOverRow(int y, const std::uint8_t* alpha, int low, int end, Spans& spans);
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
    int rowLow_ = 0, rowHigh_ = -1;    // the rows of the band that edges reached
    std::vector<std::uint8_t> alpha_;  // one row's coverage as alpha values
    // Where a band holds several layers: the alpha values of the layers laid over one another.
    std::vector<std::uint8_t> layered_;
    int layer_ = 0;             // the layer that polygons are added to
    bool layerEmpty_ = true;    // no edge has been added to it yet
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

template <class Spans>
void CoverageAccumulator::HandOverRow(int y, const std::uint8_t* alpha, int low, int end, Spans& spans)
{
    for (int x = low; x < end;) {
        const int start = NextCovered(alpha, x, end);
        x = RunEnd(alpha, start, end);
        if (x > start)
            spans(y, start, alpha + start, x - start);
    }
}

template <class Spans, class BandDone>
void CoverageAccumulator::Drain(Spans&& spans, BandDone&& bandDone)
{
    for (std::size_t band = 0; band < bands_.size(); ++band) {
        std::vector<Edge>& edges = bands_[band];
        if (edges.empty())
            continue;
        const int bandTop = static_cast<int>(band) * kBandRows;
        const int rows = std::min(kBandRows, height_ - bandTop);
        if (edges.front().layer == edges.back().layer) {
            // One layer, by far the most common band: its rows are handed over as resolved.
            ScanLayer(edges.data(), edges.data() + edges.size(), bandTop);
            const auto [low, end] = ReachedColumns();
            for (int r = rowLow_; r <= rowHigh_ && low < end; ++r) {
                ResolveRow(r, low, end, alpha_.data(), false);
                HandOverRow(bandTop + r, alpha_.data(), low, end, spans);
            }
            ClearTouchedChunks();
        } else {
            int low = width_, end = 0, rowLow = kBandRows, rowHigh = -1;
            const Edge* const last = edges.data() + edges.size();
            for (const Edge* first = edges.data(); first != last;) {
                const Edge* next = first;
                while (next != last && next->layer == first->layer)
                    ++next;
                ScanLayer(first, next, bandTop);
                const auto [layerLow, layerEnd] = ReachedColumns();
                for (int r = rowLow_; r <= rowHigh_ && layerLow < layerEnd; ++r)
                    ResolveRow(r, layerLow, layerEnd, layered_.data() + static_cast<std::size_t>(r) * stride_, true);
                ClearTouchedChunks();
                if (layerLow < layerEnd) {
                    low = std::min(low, layerLow);
                    end = std::max(end, layerEnd);
                    rowLow = std::min(rowLow, rowLow_);
                    rowHigh = std::max(rowHigh, rowHigh_);
                }
                first = next;
            }
            for (int r = rowLow; r <= rowHigh; ++r) {
                std::uint8_t* alpha = layered_.data() + static_cast<std::size_t>(r) * stride_;
                HandOverRow(bandTop + r, alpha, low, end, spans);
                std::memset(alpha + low, 0, static_cast<std::size_t>(end - low));
            }
        }
        edges.clear();
        bandDone(bandTop, rows);
    }
    layer_ = 0;
    layerEmpty_ = true;
}

#include "app/paint/coverage_accumulator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
// KURVANO_SCALAR_COVERAGE builds the plain loops that processors without SSE2 run, so that
// they can be tested on processors with it.
#if defined(__SSE2__) && !defined(KURVANO_SCALAR_COVERAGE)
#define KURVANO_SSE2_COVERAGE
#include <emmintrin.h>
#endif

void CoverageAccumulator::Reset(int width, int height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    stride_ = width_ + 2;
    chunkStride_ = (stride_ >> kChunkShift) + 1;
    bands_.assign(static_cast<std::size_t>((height_ + kBandRows - 1) / kBandRows), {});
    cells_.assign(static_cast<std::size_t>(stride_) * kBandRows, 0.0f);
    touchedChunks_.assign(static_cast<std::size_t>(chunkStride_), 0);
    alpha_.assign(static_cast<std::size_t>(stride_), 0);
    layered_.assign(static_cast<std::size_t>(stride_) * kBandRows, 0);
    layer_ = 0;
    layerEmpty_ = true;
}

void CoverageAccumulator::Clear()
{
    for (std::vector<Edge>& edges : bands_)
        edges.clear();
    layer_ = 0;
    layerEmpty_ = true;
}

void CoverageAccumulator::EndLayer()
{
    if (!layerEmpty_)
        ++layer_;
    layerEmpty_ = true;
}

void CoverageAccumulator::AddPolygon(const QPointF* points, int count)
{
    if (count < 3)
        return;
    for (int i = 0; i < count; ++i)
        if (!(std::fabs(points[i].x()) <= kFarthest && std::fabs(points[i].y()) <= kFarthest))
            return;  // also false for NaN
    double twiceArea = 0;
    for (int i = 0, j = count - 1; i < count; j = i++)
        twiceArea += points[j].x() * points[i].y() - points[i].x() * points[j].y();
    if (twiceArea == 0)
        return;
    const double sign = twiceArea > 0 ? 1 : -1;
    for (int i = 0, j = count - 1; i < count; j = i++)
        AddEdge(points[j], points[i], sign);
}

// Where an edge leaves the surface sideways it is cut there, so that what lies beyond counts
// as lying on the border.
void CoverageAccumulator::AddEdge(QPointF a, QPointF b, double sign)
{
    if (a.y() == b.y())
        return;
    const double borders[] = {0.0, static_cast<double>(width_)};
    double cuts[2];
    int cutCount = 0;
    for (double border : borders)
        if ((a.x() < border) != (b.x() < border) && a.x() != border && b.x() != border)
            cuts[cutCount++] = (border - a.x()) / (b.x() - a.x());
    if (cutCount == 2 && cuts[0] > cuts[1])
        std::swap(cuts[0], cuts[1]);
    QPointF from = a;
    for (int i = 0; i < cutCount; ++i) {
        const QPointF to = a + cuts[i] * (b - a);
        AddEdgePiece(from, to, sign);
        from = to;
    }
    AddEdgePiece(from, b, sign);
}

// Keeps the piece, cut at the bands' borders, for the bands it crosses.
void CoverageAccumulator::AddEdgePiece(QPointF a, QPointF b, double sign)
{
    if (a.y() == b.y())
        return;
    if (a.y() > b.y()) {
        std::swap(a, b);
        sign = -sign;
    }
    const double top = std::max(a.y(), 0.0), bottom = std::min(b.y(), static_cast<double>(height_));
    if (top >= bottom)
        return;
    // Each x from the piece's own ends, so that a piece almost level stays finite and exact.
    auto xAt = [&](double y) {
        return y == a.y() ? a.x() : y == b.y() ? b.x() : a.x() + (b.x() - a.x()) * ((y - a.y()) / (b.y() - a.y()));
    };
    int band = static_cast<int>(top) / kBandRows;
    double y = top, x = xAt(top);
    while (y < bottom) {
        const double next = std::min(bottom, (band + 1.0) * kBandRows);
        const double xNext = xAt(next);
        bands_[static_cast<std::size_t>(band)].push_back({static_cast<float>(x), static_cast<float>(y),
                                                          static_cast<float>(xNext), static_cast<float>(next),
                                                          static_cast<float>(sign), layer_});
        x = xNext;
        y = next;
        ++band;
    }
    layerEmpty_ = false;
}

void CoverageAccumulator::ScanLayer(const Edge* first, const Edge* end, int bandTop)
{
    bandLow_ = stride_;
    bandHigh_ = -1;
    rowLow_ = kBandRows;
    rowHigh_ = -1;
    for (const Edge* e = first; e != end; ++e)
        ScanEdge(*e, bandTop);
}

std::pair<int, int> CoverageAccumulator::ReachedColumns() const
{
    if (bandLow_ > bandHigh_)
        return {0, 0};
    const int chunk = 1 << kChunkShift;
    return {bandLow_ & -chunk, std::min((bandHigh_ + chunk) & -chunk, width_)};
}

// An edge adds, row by row, the part of each row's height it spans to every pixel right of it,
// and to the pixels it passes through the part of that lying right of it.
void CoverageAccumulator::ScanEdge(const Edge& e, int bandTop)
{
    // Edges were cut at the borders. A piece right of the surface runs along its right border,
    // where it covers no pixel but ends the coverage of the row there; a piece left of the
    // surface runs along its left border; one that ends a rounding error beyond a border ends
    // on it.
    if (std::min(e.xTop, e.xBottom) >= width_) {
        bandHigh_ = std::max(bandHigh_, width_);
        return;
    }
    const double limit = width_;
    const double xTop = std::clamp<double>(e.xTop, 0, limit), xBottom = std::clamp<double>(e.xBottom, 0, limit);
    const int first = static_cast<int>(std::min(xTop, xBottom));
    const int last = static_cast<int>(std::ceil(std::max(xTop, xBottom))) + 1;
    bandLow_ = std::min(bandLow_, first);
    bandHigh_ = std::max(bandHigh_, last);
    std::fill(touchedChunks_.begin() + (first >> kChunkShift), touchedChunks_.begin() + (last >> kChunkShift) + 1, 1);

    const double yTop = e.yTop - bandTop, yBottom = e.yBottom - bandTop;
    if (yBottom <= yTop)
        return;  // kept in single precision, a piece may have lost its height
    const double slope = (xBottom - xTop) / (yBottom - yTop);
    int row = static_cast<int>(yTop);
    const int lastRow = static_cast<int>(std::ceil(yBottom)) - 1;
    rowLow_ = std::min(rowLow_, row);
    rowHigh_ = std::max(rowHigh_, lastRow);
    float* cells = cells_.data() + static_cast<std::size_t>(row) * stride_;
    if (row == lastRow) {
        AddToRow(cells, xTop, xBottom, e.sign * (yBottom - yTop));
        return;
    }
    // A part of the first row, whole rows, and a part of the last.
    double x = xTop + (row + 1 - yTop) * slope;
    AddToRow(cells, xTop, x, e.sign * (row + 1 - yTop));
    // Whole rows are most of the work of a steep edge: where it stays within one pixel of a
    // row, that pixel and the next take all of the row's height between them.
    const double leftOffset = std::min(slope, 0.0), rightOffset = std::max(slope, 0.0), halfSlope = slope / 2;
    const float sign = e.sign;
    for (++row, cells += stride_; row < lastRow; ++row, cells += stride_) {
        const int first = static_cast<int>(x + leftOffset);
        if (x + rightOffset - first <= 1) {
            const float mean = static_cast<float>(x + halfSlope - first);
            cells[first] += sign - sign * mean;
            cells[first + 1] += sign * mean;
        } else {
            AddToRow(cells, x, x + slope, sign);
        }
        x += slope;
    }
    AddToRow(cells, x, xBottom, e.sign * (yBottom - row));
}

void CoverageAccumulator::AddToRow(float* cells, double xTop, double xBottom, double height)
{
    const double left = std::min(xTop, xBottom), right = std::max(xTop, xBottom);
    const int first = static_cast<int>(left);
    if (right - first <= 1) {
        // Within one pixel: the part right of the edge is one minus the edge's mean position.
        const double mean = 0.5 * (left + right) - first;
        cells[first] += static_cast<float>(height * (1 - mean));
        cells[first + 1] += static_cast<float>(height * mean);
        return;
    }
    // Across several pixels: the area right of the edge up to column t, as a function of t, is
    // 0 before the edge, a parabola while t crosses it and a straight line after it.
    const double w = right - left;
    auto areaLeftOf = [&](double t) {
        if (t <= left)
            return 0.0;
        if (t >= right)
            return t - 0.5 * (left + right);
        return (t - left) * (t - left) / (2 * w);
    };
    const int last = std::min(static_cast<int>(std::ceil(right)), width_);
    double before = 0;  // coverage of the pixel before
    for (int x = first; x <= last; ++x) {
        const double covered = areaLeftOf(x + 1.0) - areaLeftOf(x);
        cells[x] += static_cast<float>(height * (covered - before));
        before = covered;
    }
}

namespace {

std::uint8_t Alpha(float sum)
{
    return static_cast<std::uint8_t>(std::min(std::fabs(sum), 1.0f) * 255 + 0.5f);
}

#if defined(KURVANO_SSE2_COVERAGE)
// Eight pixels at once: the running sum within four lanes by two shifted additions, carried
// from lane to lane, then scaled to alpha values.
float ResolveEight(float* cells, std::uint8_t* alpha, float sum)
{
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    const __m128 one = _mm_set1_ps(1), scale = _mm_set1_ps(255), half = _mm_set1_ps(0.5f);
    __m128 carry = _mm_set1_ps(sum);
    __m128i values[2];
    for (int i = 0; i < 2; ++i) {
        __m128 v = _mm_loadu_ps(cells + 4 * i);
        v = _mm_add_ps(v, _mm_castsi128_ps(_mm_slli_si128(_mm_castps_si128(v), 4)));
        v = _mm_add_ps(v, _mm_castsi128_ps(_mm_slli_si128(_mm_castps_si128(v), 8)));
        v = _mm_add_ps(v, carry);
        carry = _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 3, 3, 3));
        const __m128 c = _mm_min_ps(_mm_and_ps(v, magnitude), one);
        values[i] = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(c, scale), half));
    }
    const __m128i words = _mm_packs_epi32(values[0], values[1]);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(alpha), _mm_packus_epi16(words, words));
    _mm_storeu_ps(cells, _mm_setzero_ps());
    _mm_storeu_ps(cells + 4, _mm_setzero_ps());
    return _mm_cvtss_f32(carry);
}
#endif

// a + b - a·b, in the painter's rounding of a product of two alpha values.
std::uint8_t Coat(int a, int b)
{
    const int t = a * b + 128;
    return static_cast<std::uint8_t>(a + b - ((t + (t >> 8)) >> 8));
}

#if defined(KURVANO_SSE2_COVERAGE)
void CoatEight(std::uint8_t* layered, const std::uint8_t* alpha)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i a = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(layered)), zero);
    const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(alpha)), zero);
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128));
    t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    const __m128i coated = _mm_sub_epi16(_mm_add_epi16(a, b), t);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(layered), _mm_packus_epi16(coated, coated));
}
#endif

}  // namespace

void CoverageAccumulator::ResolveRow(int r, int low, int end, std::uint8_t* out, bool coat)
{
    static_assert(kChunkShift == 3, "chunks of eight pixels are resolved eight at a time");
    float* row = cells_.data() + static_cast<std::size_t>(r) * stride_;
    float sum = 0;
    for (int x = low; x < end;) {
        const int chunkEnd = std::min(end, ((x >> kChunkShift) + 1) << kChunkShift);
        if (!touchedChunks_[x >> kChunkShift]) {
            // No edge reached these pixels: they keep the coverage they start with.
            const std::uint8_t alpha = Alpha(sum);
            if (!coat)
                std::memset(out + x, alpha, static_cast<std::size_t>(chunkEnd - x));
            else if (alpha)
                for (int i = x; i < chunkEnd; ++i)
                    out[i] = Coat(out[i], alpha);
            x = chunkEnd;
            continue;
        }
#if defined(KURVANO_SSE2_COVERAGE)
        if (chunkEnd - x == 8) {
            if (coat) {
                std::uint8_t eight[8];
                sum = ResolveEight(row + x, eight, sum);
                CoatEight(out + x, eight);
            } else {
                sum = ResolveEight(row + x, out + x, sum);
            }
            x = chunkEnd;
            continue;
        }
#endif
        for (; x < chunkEnd; ++x) {
            sum += row[x];
            row[x] = 0;
            out[x] = coat ? Coat(out[x], Alpha(sum)) : Alpha(sum);
        }
    }
    // Edges right of the last pixel drawn leave cells that nothing reads.
    std::fill(row + end, row + std::max(end, std::min(bandHigh_ + 1, stride_)), 0.0f);
}

void CoverageAccumulator::ClearTouchedChunks()
{
    if (bandLow_ <= bandHigh_)
        std::fill(touchedChunks_.begin() + (bandLow_ >> kChunkShift),
                  touchedChunks_.begin() + (bandHigh_ >> kChunkShift) + 1, 0);
}

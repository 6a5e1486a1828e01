#include "Root/Source/Packing/MaxRectsBinPack.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

// The MaxRects packer of the text atlases beside two baselines on the same seeded sizes: a shelf packer (rows as
// tall as their tallest rectangle, filled left to right), the simple packer an atlas could use instead, on label
// cells in a 2048 × 1024 atlas; and an exhaustive first fit over every position of a small bin, the floor of
// wasted space for a packer that never moves what it placed. Each reports how many rectangles it placed and the
// share of the bin they cover.
namespace
{
struct Size
{
    int32_t width;
    int32_t height;
};

// Label cells: widths of a text line raised past the next multiple of 16, mostly one line high.
std::vector<Size> LabelCells(int count)
{
    std::mt19937 random(32106);
    std::uniform_int_distribution<int32_t> width(40, 300);
    std::vector<Size> cells;
    for (int i = 0; i < count; ++i)
    {
        const int32_t lines = random() % 8 == 0 ? 2 : 1;
        cells.push_back({(width(random) + 16) / 16 * 16, (17 * lines + 16) / 16 * 16});
    }
    return cells;
}

std::vector<Size> SmallRectangles(int count)
{
    std::mt19937 random(5);
    std::uniform_int_distribution<int32_t> side(1, 12);
    std::vector<Size> sizes;
    for (int i = 0; i < count; ++i)
        sizes.push_back({side(random), side(random)});
    return sizes;
}

class ShelfPacker
{
public:
    ShelfPacker(int32_t width, int32_t height) : m_nWidth(width), m_nHeight(height) {}
    bool Insert(Size size)
    {
        if (m_nX + size.width > m_nWidth)
        {
            m_nY += m_nShelfHeight;
            m_nX = 0;
            m_nShelfHeight = 0;
        }
        if (size.width > m_nWidth || m_nY + size.height > m_nHeight)
            return false;
        m_nX += size.width;
        m_nShelfHeight = std::max(m_nShelfHeight, size.height);
        return true;
    }

private:
    int32_t m_nWidth, m_nHeight, m_nX = 0, m_nY = 0, m_nShelfHeight = 0;
};

class FirstFitGrid
{
public:
    FirstFitGrid(int32_t width, int32_t height) : m_nWidth(width), m_nHeight(height), m_vecUsed(width * height) {}
    bool Insert(Size size)
    {
        for (int32_t y = 0; y + size.height <= m_nHeight; ++y)
            for (int32_t x = 0; x + size.width <= m_nWidth; ++x)
                if (IsFree(x, y, size))
                {
                    for (int32_t j = y; j < y + size.height; ++j)
                        std::fill_n(m_vecUsed.begin() + j * m_nWidth + x, size.width, true);
                    return true;
                }
        return false;
    }

private:
    bool IsFree(int32_t x, int32_t y, Size size) const
    {
        for (int32_t j = y; j < y + size.height; ++j)
            for (int32_t i = x; i < x + size.width; ++i)
                if (m_vecUsed[j * m_nWidth + i])
                    return false;
        return true;
    }

    int32_t m_nWidth, m_nHeight;
    std::vector<char> m_vecUsed;
};

template <class PACK> void Pack(benchmark::State& state, const std::vector<Size>& sizes, int32_t width, int32_t height,
                                PACK&& pack)
{
    int placed = 0;
    int64_t area = 0;
    for (auto _ : state)
    {
        placed = 0;
        area = 0;
        pack([&](Size size) {
            placed += 1;
            area += int64_t{size.width} * size.height;
        });
    }
    state.counters["placed"] = placed;
    state.counters["occupancy"] = static_cast<double>(area) / (double{1.0} * width * height);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sizes.size()));
}

void BM_MaxRectsLabels(benchmark::State& state)
{
    const std::vector<Size> cells = LabelCells(static_cast<int>(state.range(0)));
    Pack(state, cells, 2048, 1024, [&](auto placed) {
        Root::MaxRectsBinPack packer(2048, 1024);
        for (const Size& cell : cells)
            if (packer.Insert(cell.width, cell.height, Root::MaxRectsBinPack::RectBestShortSideFit).height > 0)
                placed(cell);
    });
}
BENCHMARK(BM_MaxRectsLabels)->Arg(200)->Arg(600);

void BM_ShelfLabels(benchmark::State& state)
{
    const std::vector<Size> cells = LabelCells(static_cast<int>(state.range(0)));
    Pack(state, cells, 2048, 1024, [&](auto placed) {
        ShelfPacker packer(2048, 1024);
        for (const Size& cell : cells)
            if (packer.Insert(cell))
                placed(cell);
    });
}
BENCHMARK(BM_ShelfLabels)->Arg(200)->Arg(600);

void BM_MaxRectsSmallBin(benchmark::State& state)
{
    const std::vector<Size> sizes = SmallRectangles(150);
    Pack(state, sizes, 64, 64, [&](auto placed) {
        Root::MaxRectsBinPack packer(64, 64);
        for (const Size& size : sizes)
            if (packer.Insert(size.width, size.height, Root::MaxRectsBinPack::RectBestShortSideFit).height > 0)
                placed(size);
    });
}
BENCHMARK(BM_MaxRectsSmallBin);

void BM_ExhaustiveFirstFitSmallBin(benchmark::State& state)
{
    const std::vector<Size> sizes = SmallRectangles(150);
    Pack(state, sizes, 64, 64, [&](auto placed) {
        FirstFitGrid packer(64, 64);
        for (const Size& size : sizes)
            if (packer.Insert(size))
                placed(size);
    });
}
BENCHMARK(BM_ExhaustiveFirstFitSmallBin);
}  // namespace

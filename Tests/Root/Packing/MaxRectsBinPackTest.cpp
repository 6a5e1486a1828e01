/*
 * Runs MaxRectsBinPack next to a plain grid of cells and compares the two after each insert. The
 * grid, BruteForceBin, finds its answers by trying every position and size, so it shares no method
 * with the packer. The random test asks the grid for the free rectangles first, lets the packer
 * place an item, checks the place and its score, and then marks the cells as used. A second test
 * covers sizes at and beyond the edges of the bin.
 */
#include "Root/Source/Packing/MaxRectsBinPack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <tuple>
#include <vector>

namespace
{
using Root::MaxRectsBinPack;
using Root::Rect;

// A bin as a grid of unit cells, searched exhaustively.
class BruteForceBin
{
public:
    // One flag per cell, row after row: in a bin 12 wide, cell (3, 2) has index 2 * 12 + 3 = 27.
    BruteForceBin(int width, int height) : m_nWidth(width), m_nHeight(height), m_vecUsed(width * height, false) {}

    bool IsFree(const Rect& r) const
    {
        // Must come before the cells are read, because MaximalFreeRectangles also asks about
        // rectangles starting at -1 or ending past the edge. Those count as not free.
        if (r.x < 0 || r.y < 0 || r.width < 1 || r.height < 1 || r.x + r.width > m_nWidth || r.y + r.height > m_nHeight)
            return false;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                if (m_vecUsed[y * m_nWidth + x])
                    return false;
        return true;
    }
    // Does no bounds check of its own; the caller has to make sure with IsFree first.
    void Use(const Rect& r)
    {
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                m_vecUsed[y * m_nWidth + x] = true;
    }
    // Whether any place holds the size.
    bool Fits(int width, int height) const
    {
        for (int y = 0; y + height <= m_nHeight; ++y)
            for (int x = 0; x + width <= m_nWidth; ++x)
                if (IsFree({x, y, width, height}))
                    return true;
        return false;
    }
    // Every free rectangle that cannot grow by a row or a column in any direction.
    std::vector<Rect> MaximalFreeRectangles() const
    {
        std::vector<Rect> found;
        for (int y = 0; y < m_nHeight; ++y)
            for (int x = 0; x < m_nWidth; ++x)
                for (int h = 1; y + h <= m_nHeight; ++h)
                    for (int w = 1; x + w <= m_nWidth; ++w)
                    {
                        const Rect r{x, y, w, h};
                        // Every wider rectangle with this corner and height contains the same
                        // blocked cell or edge, so the row of widths can end here.
                        if (!IsFree(r))
                            break;
                        // One step in each direction is enough, since any larger free rectangle
                        // around this one contains such a step. In an empty bin just the whole bin
                        // passes.
                        if (!IsFree({x - 1, y, w + 1, h}) && !IsFree({x, y, w + 1, h}) && !IsFree({x, y - 1, w, h + 1}) &&
                            !IsFree({x, y, w, h + 1}))
                            found.push_back(r);
                    }
        return found;
    }

private:
    int m_nWidth;
    int m_nHeight;
    std::vector<bool> m_vecUsed;
};

// The smaller leftover decides and the larger one breaks ties. A 5 x 4 item in a 7 x 10 space
// leaves 2 and 6, giving {2, 6}, which beats {3, 3}.
std::pair<int, int> ShortSideScore(const Rect& free, int width, int height)
{
    const int x = free.width - width;
    const int y = free.height - height;
    return {std::min(x, y), std::max(x, y)};
}

// The packer may list its rectangles in any order. Duplicates stay in, so a rectangle listed twice
// makes the comparison fail.
std::vector<Rect> Sorted(std::vector<Rect> rects)
{
    std::sort(rects.begin(), rects.end(), [](const Rect& a, const Rect& b)
              { return std::tie(a.x, a.y, a.width, a.height) < std::tie(b.x, b.y, b.width, b.height); });
    return rects;
}

// Seeded random sequences into small bins, each step checked against the exhaustive search: the packer's free list
// is exactly the set of maximal free rectangles, an insert succeeds exactly when some place holds the size, on a
// free place, and with the best short-side score any maximal free rectangle offers.
TEST(MaxRectsBinPack, EveryStepMatchesAnExhaustiveSearch)
{
    for (const unsigned seed : {1u, 2u, 3u, 4u})
    {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // Gives widths from 12 to 24 and heights from 8 to 16, small enough for the exhaustive
        // search.
        const int width = 12 + static_cast<int>(random() % 13);
        const int height = 8 + static_cast<int>(random() % 9);
        std::uniform_int_distribution<int> sides(1, 7);
        MaxRectsBinPack packer(width, height);
        BruteForceBin bin(width, height);
        int64_t used = 0;
        // Sides average 4, so 40 items ask for about 640 cells where the largest bin has 384.
        // Later steps therefore tend to meet refusals as well.
        for (int step = 0; step < 40; ++step)
        {
            const int w = sides(random);
            const int h = sides(random);
            // Taken before the insert, because the score is judged by the space that was free at
            // that moment.
            const std::vector<Rect> maximal = bin.MaximalFreeRectangles();
            const Rect placed = packer.Insert(w, h, MaxRectsBinPack::RectBestShortSideFit);
            // A height of 0 marks a refusal. It is right just when the grid finds no place either.
            ASSERT_EQ(placed.height > 0, bin.Fits(w, h)) << "step " << step << ": " << w << " x " << h;
            if (placed.height > 0)
            {
                // The sides must come back as asked, so an item turned by 90 degrees would fail
                // here.
                ASSERT_EQ(placed.width, w);
                ASSERT_EQ(placed.height, h);
                ASSERT_TRUE(bin.IsFree(placed));
                // Starts above any real score. As the size fits somewhere, at least one maximal
                // rectangle holds it and replaces this value.
                std::pair<int, int> best{INT_MAX, INT_MAX};
                for (const Rect& free : maximal)
                    if (free.width >= w && free.height >= h)
                        best = std::min(best, ShortSideScore(free, w, h));
                // Several rectangles can share the best score and any of them will do, but the
                // item must sit at the corner with the lowest x and y.
                const auto chosen = std::find_if(maximal.begin(), maximal.end(), [&](const Rect& free)
                                                 { return free.x == placed.x && free.y == placed.y &&
                                                          free.width >= w && free.height >= h &&
                                                          ShortSideScore(free, w, h) == best; });
                ASSERT_NE(chosen, maximal.end()) << "step " << step << ": not at the corner of a best free rectangle";
                bin.Use(placed);
                used += int64_t{w} * h;
            }
            ASSERT_EQ(Sorted(packer.GetFreeRectangles()), Sorted(bin.MaximalFreeRectangles())) << "step " << step;
            ASSERT_FLOAT_EQ(packer.Occupancy(), static_cast<float>(used) / static_cast<float>(width * height));
        }
    }
}

TEST(MaxRectsBinPack, SizesNoFreePlaceHoldsAreRefused)
{
    MaxRectsBinPack packer(64, 32);
    // One too wide, one too high and one without width: each is refused and leaves the bin empty,
    // as the full-size insert after them proves.
    EXPECT_EQ(packer.Insert(65, 1, MaxRectsBinPack::RectBestShortSideFit), Rect());
    EXPECT_EQ(packer.Insert(1, 33, MaxRectsBinPack::RectBestShortSideFit), Rect());
    EXPECT_EQ(packer.Insert(0, 4, MaxRectsBinPack::RectBestShortSideFit), Rect());
    EXPECT_EQ(packer.Insert(64, 32, MaxRectsBinPack::RectBestShortSideFit), (Rect{0, 0, 64, 32}));
    EXPECT_EQ(packer.Insert(1, 1, MaxRectsBinPack::RectBestShortSideFit), Rect());
    EXPECT_FLOAT_EQ(packer.Occupancy(), 1.0f);
    // Init forgets what was placed, so the same object starts again with one free rectangle over
    // the whole bin.
    packer.Init(64, 32);
    EXPECT_FLOAT_EQ(packer.Occupancy(), 0.0f);
    EXPECT_EQ(packer.GetFreeRectangles(), (std::vector<Rect>{{0, 0, 64, 32}}));
}
}  // namespace

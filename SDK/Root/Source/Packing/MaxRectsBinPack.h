#pragma once

#include <cstdint>
#include <vector>

namespace Root
{
// A rectangle: x, y of its first corner, width and height.
struct Rect
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const Rect&) const = default;
};

// Packs rectangles into a bin by the MaxRects algorithm: the free space is kept as every maximal free rectangle
// (overlapping ones included), a new rectangle goes to the corner of the free rectangle that the heuristic rates best,
// and each free rectangle it overlaps is split into the up to four maximal rectangles around it. Rectangles are never
// rotated. Since every maximal free rectangle is known, an insert fails only when no free place holds the size.
//
//   Root::MaxRectsBinPack packer(2048, 1024);
//   const Root::Rect cell = packer.Insert(112, 32, Root::MaxRectsBinPack::RectBestShortSideFit);
//   if (cell.height == 0) ...   // no room
class MaxRectsBinPack
{
public:
    enum FreeRectChoiceHeuristic
    {
        // The free rectangle whose shorter leftover side is smallest, then the one whose longer leftover is.
        RectBestShortSideFit,
    };

    MaxRectsBinPack() = default;
    MaxRectsBinPack(int32_t width, int32_t height) { Init(width, height); }

    // An empty bin of the size.
    void Init(int32_t width, int32_t height);
    // The place of a width × height rectangle, y counted from the bin's first row; a rectangle of height 0 when none
    // holds it (also for a side below 1).
    Rect Insert(int32_t width, int32_t height, FreeRectChoiceHeuristic heuristic);
    // The share of the bin's area that placed rectangles cover.
    float Occupancy() const;

    const std::vector<Rect>& GetFreeRectangles() const { return m_vecFree; }

private:
    void Place(const Rect& placed);
    // Appends the parts of split free rectangles that no other free rectangle holds.
    void AddMaximal(const std::vector<Rect>& split);

    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int64_t m_nUsedArea = 0;
    std::vector<Rect> m_vecFree;
};
}  // namespace Root

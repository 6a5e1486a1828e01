#include "Root/Source/Packing/MaxRectsBinPack.h"

#include <algorithm>
#include <climits>

namespace Root
{
namespace
{
bool Contains(const Rect& outer, const Rect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool Overlaps(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

void MaxRectsBinPack::Init(int32_t width, int32_t height)
{
    m_nWidth = width;
    m_nHeight = height;
    m_nUsedArea = 0;
    m_vecFree.clear();
    if (width > 0 && height > 0)
        m_vecFree.push_back({0, 0, width, height});
}

Rect MaxRectsBinPack::Insert(int32_t width, int32_t height, FreeRectChoiceHeuristic /*heuristic*/)
{
    if (width < 1 || height < 1)
        return {};
    const Rect* best = nullptr;
    int32_t bestShort = INT32_MAX;
    int32_t bestLong = INT32_MAX;
    for (const Rect& free : m_vecFree)
    {
        if (free.width < width || free.height < height)
            continue;
        const int32_t leftoverX = free.width - width;
        const int32_t leftoverY = free.height - height;
        const int32_t shortSide = std::min(leftoverX, leftoverY);
        const int32_t longSide = std::max(leftoverX, leftoverY);
        if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong))
        {
            best = &free;
            bestShort = shortSide;
            bestLong = longSide;
        }
    }
    if (best == nullptr)
        return {};
    const Rect placed{best->x, best->y, width, height};
    Place(placed);
    return placed;
}

void MaxRectsBinPack::Place(const Rect& placed)
{
    std::vector<Rect> split;
    for (auto free = m_vecFree.begin(); free != m_vecFree.end();)
    {
        if (!Overlaps(*free, placed))
        {
            ++free;
            continue;
        }
        // The parts of the free rectangle beside each side of the placed one, each as tall or wide as it can be.
        const Rect f = *free;
        if (placed.x > f.x)
            split.push_back({f.x, f.y, placed.x - f.x, f.height});
        if (placed.x + placed.width < f.x + f.width)
            split.push_back({placed.x + placed.width, f.y, f.x + f.width - placed.x - placed.width, f.height});
        if (placed.y > f.y)
            split.push_back({f.x, f.y, f.width, placed.y - f.y});
        if (placed.y + placed.height < f.y + f.height)
            split.push_back({f.x, placed.y + placed.height, f.width, f.y + f.height - placed.y - placed.height});
        free = m_vecFree.erase(free);
    }
    AddMaximal(split);
    m_nUsedArea += int64_t{placed.width} * placed.height;
}

void MaxRectsBinPack::AddMaximal(const std::vector<Rect>& split)
{
    // The rectangles kept were maximal, and a part of one that was split lies inside it, so no new part can hold a
    // kept one: only a part inside a kept rectangle or inside another part (of two equal ones, the later) goes.
    const size_t kept = m_vecFree.size();
    for (size_t i = 0; i < split.size(); ++i)
    {
        const Rect& part = split[i];
        bool inside = false;
        for (size_t j = 0; j < kept && !inside; ++j)
            inside = Contains(m_vecFree[j], part);
        for (size_t j = 0; j < split.size() && !inside; ++j)
            inside = j != i && Contains(split[j], part) && (split[j] != part || j < i);
        if (!inside)
            m_vecFree.push_back(part);
    }
}

float MaxRectsBinPack::Occupancy() const
{
    const int64_t area = int64_t{m_nWidth} * m_nHeight;
    return area > 0 ? static_cast<float>(static_cast<double>(m_nUsedArea) / static_cast<double>(area)) : 0.0f;
}
}  // namespace Root

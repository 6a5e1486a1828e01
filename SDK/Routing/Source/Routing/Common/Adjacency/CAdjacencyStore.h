#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <array>
#include <cstdint>
#include <vector>

class CAdjacentBuffer;

namespace RouteCompute
{
// The roads met at one junction, on every graph level read for it, with their direction flags. The entry vector is
// a buffer reused across expansions: Clear resets the counts only, so an expansion allocates nothing once the
// vector has reached the largest junction seen. Indexes are not bounds-tested: callers stay below Size(), and
// below kLevels for Size(level).
//
//   CAdjacencyStore store(/*ignoreOneWays=*/false);
//   store.Append(*junction);
//   for (int i = 0; i < store.Size(); ++i) Use(store[i].element, store.Directions(i));
class CAdjacencyStore
{
public:
    static constexpr int kLevels = 10;

    struct AdjacentElement
    {
        CGraphElement element;
        uint8_t positiveDirection = 0;  // open leaving the junction
        uint8_t negativeDirection = 0;  // open towards the junction
        uint32_t logisticOffset = 0;    // 0xFFFFFFFF: none
    };

    // With ignoreOneWays every road is open both ways.
    explicit CAdjacencyStore(bool ignoreOneWays) : m_bIgnoreOneWays(ignoreOneWays) {}

    void Clear();
    // The roads of one junction read on one graph level, counted under the level of its last road.
    void Append(const CAdjacentBuffer& buffer);

    int Size() const { return m_nCount; }
    int Size(int level) const { return m_arrLevelCounts[static_cast<size_t>(level)]; }

    const AdjacentElement& At(int index) const { return m_vecElements[static_cast<size_t>(index)]; }
    const AdjacentElement& operator[](int index) const { return At(index); }
    // Grows the vector with default entries, to index + 3, when the index lies beyond it.
    AdjacentElement& At(int index);
    AdjacentElement& operator[](int index) { return At(index); }

    uint32_t LogisticOffset(int index) const { return At(index).logisticOffset; }
    // Positive flag in the low byte, negative flag in the high byte.
    uint16_t Directions(int index) const
    {
        return static_cast<uint16_t>(At(index).positiveDirection | (At(index).negativeDirection << 8));
    }

private:
    std::vector<AdjacentElement> m_vecElements;
    int m_nCount = 0;
    std::array<int, kLevels> m_arrLevelCounts{};
    bool m_bIgnoreOneWays;
};
}  // namespace RouteCompute

#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CAdjacentBuffer;

namespace RouteCompute
{
// The roads met at one junction, on every graph level read for it, with their direction flags. The roads are not
// copied: each entry points into the junction read it came from, which the store holds until the next Clear. The
// vectors are reused across expansions, so an expansion allocates nothing once they have reached the largest
// junction seen. Indexes are not bounds-tested: callers stay below Size(), and below kLevels for Size(level).
//
//   CAdjacencyStore store(/*ignoreOneWays=*/false);
//   store.Append(junction);
//   for (int i = 0; i < store.Size(); ++i) Use(store[i].Element(), store.Directions(i));
class CAdjacencyStore
{
public:
    static constexpr int kLevels = 10;

    struct AdjacentElement
    {
        const CGraphElement* element = nullptr;  // in a junction the store holds
        uint8_t positiveDirection = 0;           // open leaving the junction
        uint8_t negativeDirection = 0;           // open towards the junction
        uint32_t logisticOffset = 0;             // 0xFFFFFFFF: none

        const CGraphElement& Element() const { return *element; }
    };

    // With ignoreOneWays every road is open both ways.
    explicit CAdjacencyStore(bool ignoreOneWays) : m_bIgnoreOneWays(ignoreOneWays) {}

    void Clear();
    // The roads of one junction read on one graph level, counted under the level of its last road.
    void Append(const std::shared_ptr<CAdjacentBuffer>& buffer);

    int Size() const { return m_nCount; }
    int Size(int level) const { return m_arrLevelCounts[static_cast<size_t>(level)]; }
    // The roads of the finest graph level read at the junction.
    int FinestLevelSize() const;
    // Drops the roads before index first that a road from first on continues on a coarser level (the same road
    // to the same end): the coarse one stays the only candidate. The level counts stay those read.
    void DropFinerTwins(int first);

    const AdjacentElement& At(int index) const { return m_vecElements[static_cast<size_t>(index)]; }
    const AdjacentElement& operator[](int index) const { return At(index); }

    uint32_t LogisticOffset(int index) const { return At(index).logisticOffset; }
    // Positive flag in the low byte, negative flag in the high byte.
    uint16_t Directions(int index) const
    {
        return static_cast<uint16_t>(At(index).positiveDirection | (At(index).negativeDirection << 8));
    }

private:
    std::vector<AdjacentElement> m_vecElements;
    // The reads the entries point into.
    std::vector<std::shared_ptr<CAdjacentBuffer>> m_vecJunctions;
    int m_nCount = 0;
    std::array<int, kLevels> m_arrLevelCounts{};
    bool m_bIgnoreOneWays;
};
}  // namespace RouteCompute

/*
 * Gathers one junction's roads over several graph levels into a flat list, each read appended
 * behind the last. m_nCount, not the vector's size, tells how many entries are live.
 */
#include "Routing/Source/Routing/Common/Adjacency/CAdjacencyStore.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"

#include <algorithm>
#include <iterator>

namespace RouteCompute
{
void CAdjacencyStore::Clear()
{
    // The old entries stay in the vector, perhaps with dangling pointers; the zero count hides
    // them until Append overwrites or trims them.
    m_nCount = 0;
    m_arrLevelCounts.fill(0);
    m_vecJunctions.clear();
}

void CAdjacencyStore::Append(const std::shared_ptr<CAdjacentBuffer>& buffer)
{
    const int roads = buffer->GetRoadsCount();
    // An empty read must stop here, as the level below comes from elements[roads - 1].
    if (roads == 0)
        return;
    m_vecJunctions.push_back(buffer);
    m_vecElements.resize(static_cast<size_t>(m_nCount + roads));
    const CGraphElement* elements = buffer->GetRawElements();
    for (int k = 0; k < roads; ++k)
    {
        AdjacentElement& entry = m_vecElements[static_cast<size_t>(m_nCount + k)];
        bool positive = false;
        bool negative = false;
        buffer->GetDirections(static_cast<unsigned char>(k), m_bIgnoreOneWays, positive, negative);
        entry.element = &elements[k];
        entry.positiveDirection = positive ? 1 : 0;
        entry.negativeDirection = negative ? 1 : 0;
        entry.logisticOffset = buffer->GetLogisticOffset(k);
    }
    m_nCount += roads;
    // One buffer is one junction on one graph level.
    m_arrLevelCounts.at(elements[roads - 1].GetGraphLevel()) += roads;
}

// With first = 3 of 5 entries and one finer twin, 4 remain and the coarse roads then start at
// index 2.
void CAdjacencyStore::DropFinerTwins(int first)
{
    const auto continuesCoarser = [this, first](const CGraphElement& finer)
    {
        for (int i = first; i < m_nCount; ++i)
        {
            const CGraphElement& coarse = At(i).Element();
            if (coarse.m_nRoadOffset == finer.m_nRoadOffset && coarse.GetToPosition() == finer.GetToPosition())
                return true;
        }
        return false;
    };
    const auto firstCoarse = m_vecElements.begin() + first;
    // The predicate reads only entries from first on, which remove_if leaves in place, and needs
    // m_nCount not yet lowered.
    const auto kept = std::remove_if(m_vecElements.begin(), firstCoarse,
                                     [&](const AdjacentElement& entry) { return continuesCoarser(entry.Element()); });
    m_nCount -= static_cast<int>(std::distance(kept, firstCoarse));
    m_vecElements.erase(kept, firstCoarse);
}

int CAdjacencyStore::FinestLevelSize() const
{
    // Level 0 is the finest: 3 roads there and 2 on level 1 give 3.
    for (const int roads : m_arrLevelCounts)
    {
        if (roads > 0)
            return roads;
    }
    return 0;
}
}  // namespace RouteCompute

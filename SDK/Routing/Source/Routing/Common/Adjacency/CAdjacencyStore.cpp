#include "Routing/Source/Routing/Common/Adjacency/CAdjacencyStore.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"

namespace RouteCompute
{
void CAdjacencyStore::Clear()
{
    m_nCount = 0;
    m_arrLevelCounts.fill(0);
}

void CAdjacencyStore::Append(const CAdjacentBuffer& buffer)
{
    const int roads = buffer.GetRoadsCount();
    if (roads == 0)
        return;
    m_vecElements.resize(static_cast<size_t>(m_nCount + roads));
    for (int k = 0; k < roads; ++k)
    {
        AdjacentElement& entry = m_vecElements[static_cast<size_t>(m_nCount + k)];
        bool positive = false;
        bool negative = false;
        buffer.GetGraphElement(static_cast<unsigned char>(k), positive, negative, m_bIgnoreOneWays, entry.element);
        entry.positiveDirection = positive ? 1 : 0;
        entry.negativeDirection = negative ? 1 : 0;
        entry.logisticOffset = buffer.GetLogisticOffset(k);
    }
    m_nCount += roads;
    // One buffer is one junction on one graph level.
    m_arrLevelCounts.at(m_vecElements[static_cast<size_t>(m_nCount - 1)].element.GetGraphLevel()) += roads;
}

CAdjacencyStore::AdjacentElement& CAdjacencyStore::At(int index)
{
    if (static_cast<size_t>(index) >= m_vecElements.size())
        m_vecElements.resize(static_cast<size_t>(index) + 3);
    return m_vecElements[static_cast<size_t>(index)];
}
}  // namespace RouteCompute

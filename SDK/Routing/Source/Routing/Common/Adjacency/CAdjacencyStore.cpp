#include "Routing/Source/Routing/Common/Adjacency/CAdjacencyStore.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"

namespace RouteCompute
{
void CAdjacencyStore::Clear()
{
    m_nCount = 0;
    m_arrLevelCounts.fill(0);
    m_vecJunctions.clear();
}

void CAdjacencyStore::Append(const std::shared_ptr<CAdjacentBuffer>& buffer)
{
    const int roads = buffer->GetRoadsCount();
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

int CAdjacencyStore::FinestLevelSize() const
{
    for (const int roads : m_arrLevelCounts)
    {
        if (roads > 0)
            return roads;
    }
    return 0;
}
}  // namespace RouteCompute

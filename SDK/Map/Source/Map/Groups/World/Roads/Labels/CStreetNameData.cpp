/*
 * Gathers the pieces of one street record, finds which of them share an end point and hands that
 * table to StreetBuilder, whose lines replace the record's earlier ones.
 */
#include "Map/Source/Map/Groups/World/Roads/Labels/CStreetNameData.h"

#include "Map/Source/Map/Groups/World/Roads/Labels/StreetBuilder.h"

#include <iterator>

namespace Map
{
void CStreetNameData::Merge(CStreetNameData&& other)
{
    // The moved-out vectors remain as elements of other until clear drops them.
    m_geometries.insert(m_geometries.end(), std::make_move_iterator(other.m_geometries.begin()),
                        std::make_move_iterator(other.m_geometries.end()));
    other.m_geometries.clear();
}

void CStreetNameData::ComputePolylines()
{
    // Pieces touch when they share an end point, exactly.
    const auto touch = [](const Geometry& a, const Geometry& b)
    { return b.front() == a.back() || b.back() == a.back() || b.front() == a.front() || b.back() == a.front(); };
    StreetNeighbours neighbours;
    for (size_t i = 0; i < m_geometries.size(); ++i)
    {
        for (size_t j = i + 1; j < m_geometries.size(); ++j)
        {
            // The empty tests come first because touch reads front and back.
            if (m_geometries[i].empty() || m_geometries[j].empty() || !touch(m_geometries[i], m_geometries[j]))
                continue;
            // Entered on both sides, since a walk may arrive from either piece: a chain 0-1-2
            // gives 0:{1}, 1:{0,2}, 2:{1}.
            neighbours[i].push_back({j, true});
            neighbours[j].push_back({i, true});
        }
    }
    m_streetLines = StreetBuilder().BuildPolylines(*this, neighbours);
}

size_t CStreetNameData::GetSize() const
{
    const size_t nameBytes = m_pName ? m_pName->GetText().GetBufferSize() : 0;
    return sizeof(*this) + nameBytes + m_geometries.capacity() * sizeof(Geometry);
}
}  // namespace Map

#include "MapReader/Source/MapReader/MapObjects/RoadNameIndex.h"

#include <algorithm>

namespace MapReader
{
void CRoadNameIndex::Add(int32_t offset)
{
    const auto found = std::lower_bound(m_offsets.begin(), m_offsets.end(), offset);
    const auto position = static_cast<int32_t>(found - m_offsets.begin());
    if (found == m_offsets.end() || *found != offset)
    {
        m_offsets.insert(found, offset);
        // The offsets at and above the new one moved up by one.
        for (int32_t& recorded : m_positions)
        {
            if (recorded >= position)
                ++recorded;
        }
    }
    m_positions.push_back(position);
}

bool CRoadNameIndex::TakeNoName()
{
    const auto found = std::lower_bound(m_offsets.begin(), m_offsets.end(), -1);
    if (found == m_offsets.end() || *found != -1)
        return false;
    // Offsets below -1 (bit 31 set) sort before it: the no-name position moves to the front.
    const auto noName = static_cast<int32_t>(found - m_offsets.begin());
    m_offsets.erase(found);
    for (int32_t& position : m_positions)
        position = position == noName ? 0 : position < noName ? position + 1 : position;
    return true;
}
}  // namespace MapReader

/*
 * Edits and compares the lanes of a road end; lanes that differ only in their forming/ending state
 * count as equal here.
 */
#include "MapReader/Source/MapReader/MapObjects/LanesConectivity.h"

void CLanesConectivity::Reset()
{
    m_connections.clear();
    m_lanes.clear();
}

void CLanesConectivity::SetLane(uint32_t lane, const CLaneInfo& info)
{
    if (lane < m_lanes.size())
        m_lanes[lane] = info;
}

bool CLanesConectivity::operator==(const CLanesConectivity& other) const
{
    return m_connections == other.m_connections && m_lanes == other.m_lanes;
}

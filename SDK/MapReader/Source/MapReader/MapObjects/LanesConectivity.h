#pragma once

#include "MapReader/Source/MapReader/MapObjects/ConectedArray.h"
#include "MapReader/Source/MapReader/MapObjects/LaneInfo.h"

#include <cstdint>
#include <vector>

// All lanes of a road end, numbered from 0 (at most 255), with its connection sets. A plain value.
class CLanesConectivity
{
public:
    void Reset();
    // New lanes are all-zero lanes; surplus lanes are dropped.
    void SetLanesCount(uint8_t count) { m_lanes.resize(count); }
    uint8_t GetLanesCount() const { return static_cast<uint8_t>(m_lanes.size()); }
    uint32_t GetConectivityCount() const { return static_cast<uint32_t>(m_connections.size()); }

    // An all-zero lane out of range.
    CLaneInfo GetLane(uint32_t lane) const { return lane < m_lanes.size() ? m_lanes[lane] : CLaneInfo(); }
    // Null out of range.
    CLaneInfo* GetLanePtr(uint32_t lane) { return lane < m_lanes.size() ? &m_lanes[lane] : nullptr; }
    // Nothing out of range.
    void SetLane(uint32_t lane, const CLaneInfo& info);

    // Throws std::out_of_range at or past GetConectivityCount().
    CConectedArray& GetConnectivity(uint32_t index) { return m_connections.at(index); }
    void AddConnectivity(CConectedArray connection) { m_connections.push_back(std::move(connection)); }

    bool operator==(const CLanesConectivity& other) const;

private:
    std::vector<CConectedArray> m_connections;
    std::vector<CLaneInfo> m_lanes;
};

#pragma once

#include <cstdint>
#include <vector>

// Per lane of a road end: the travel direction in force (0..3) and the mask of vehicle types it applies to
// (0xFFFF: all). A plain value.
class CLanesDirections
{
public:
    uint32_t GetDirectionsCount() const { return static_cast<uint32_t>(m_directions.size()); }
    // 0 out of range.
    uint8_t GetDirection(uint32_t lane) const { return lane < m_directions.size() ? m_directions[lane] : 0; }
    // 1 out of range.
    uint16_t GetVehicleType(uint32_t lane) const
    {
        return lane < m_vehicleTypes.size() ? m_vehicleTypes[lane] : uint16_t{1};
    }

    // Sizes both lists to count lanes; new lanes hold direction 0 and mask 0 until Set.
    void Resize(uint32_t count);
    // lane must be below the count set by Resize.
    void Set(uint32_t lane, uint8_t direction, uint16_t vehicleTypes);
    void Reset();

    bool operator==(const CLanesDirections& other) const = default;

private:
    std::vector<uint16_t> m_vehicleTypes;
    std::vector<uint8_t> m_directions;
};

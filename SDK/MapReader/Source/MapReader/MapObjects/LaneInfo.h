#pragma once

#include <cstdint>

// One lane of a road end: its packed 32-bit word and its forming/ending state. A plain value; lanes compare by
// their words only.
//
//   bits  0-8   direction category, one bit per arrow from bit 0: straight, half right, right, sharp right,
//               U-turn left, sharp left, left, half left, U-turn right
//   bits  9-12  divider type (0 none .. 7 toll both)
//   bits 13-17  speed restriction code c: 5·c for c ≤ 26, 10·c − 130 from 27 on
//   bits 18-19  single occupancy;  bits 20-22 minimum vehicle occupancy;  bits 23-28 lane type (1 exit or entrance)
//   bits 29-30  forming/ending flag as the map stores it;  bit 31 highlight (never set in map data)
class CLaneInfo
{
public:
    // Bits 0 and 1 as stored; guidance may add further bits.
    enum EFormingEndingLane : uint32_t
    {
        None = 0,
        Forming = 1,
        Ending = 2,
        FormingAndEnding = 3,
        Junction = 4,
    };

    CLaneInfo() = default;
    // Keeps the word as it is; the state is bits 29-30 of it.
    explicit CLaneInfo(uint32_t laneData);

    uint32_t GetLaneData() const { return m_dwLaneData; }
    EFormingEndingLane GetFormingEnding() const { return m_eFormingEnding; }
    void SetFormingEnding(EFormingEndingLane state) { m_eFormingEnding = state; }

    uint32_t GetLaneDirectionCategory() const { return Field(kDirectionShift, kDirectionMask); }
    uint32_t GetLineDividerType() const { return Field(kDividerShift, kDividerMask); }
    // The value cut to the field's 4 bits.
    void SetLaneDividerType(uint32_t type);
    // In the unit of the road's speed limits; 0 for none.
    uint32_t GetSpeedRestriction() const;
    uint32_t GetSingleOccupancy() const { return Field(kSingleOccupancyShift, kSingleOccupancyMask); }
    uint32_t GetMinimumVehicleOccupancy() const { return Field(kMinimumOccupancyShift, kMinimumOccupancyMask); }
    uint32_t GetLaneType() const { return Field(kLaneTypeShift, kLaneTypeMask); }
    bool IsExitEntrance() const { return GetLaneType() == kExitEntranceType; }
    uint32_t _GetFormingFlag() const { return Field(kFormingShift, kFormingMask); }
    bool IsHighlighted() const { return (m_dwLaneData & kHighlightBit) != 0; }
    void SetHighlighted(bool highlighted = true);

    bool operator==(const CLaneInfo& other) const { return m_dwLaneData == other.m_dwLaneData; }
    bool operator!=(const CLaneInfo& other) const { return !(*this == other); }

    static constexpr uint32_t kHighlightBit = 0x80000000u;

private:
    static constexpr uint32_t kDirectionShift = 0, kDirectionMask = 0x1FF;
    static constexpr uint32_t kDividerShift = 9, kDividerMask = 0xF;
    static constexpr uint32_t kSpeedShift = 13, kSpeedMask = 0x1F;
    static constexpr uint32_t kSingleOccupancyShift = 18, kSingleOccupancyMask = 0x3;
    static constexpr uint32_t kMinimumOccupancyShift = 20, kMinimumOccupancyMask = 0x7;
    static constexpr uint32_t kLaneTypeShift = 23, kLaneTypeMask = 0x3F;
    static constexpr uint32_t kFormingShift = 29, kFormingMask = 0x3;
    static constexpr uint32_t kExitEntranceType = 1;

    uint32_t Field(uint32_t shift, uint32_t mask) const { return (m_dwLaneData >> shift) & mask; }

    EFormingEndingLane m_eFormingEnding = None;
    uint32_t m_dwLaneData = 0;
};

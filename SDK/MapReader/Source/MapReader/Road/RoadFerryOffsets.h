#pragma once

#include <array>
#include <cstdint>

namespace MapReader
{
// Where a road's side data lie, decoded from its side-data record: 25 entries, all ones meaning unset.
//
//   entries 0-5   street-name offsets          entry 12      logistic data
//   entries 6, 7  further name offsets          entries 13-16 time-dependent speed restrictions
//   entry 8       lane assist                   entries 17-24 time-dependent direction of traffic
//   entry 9       signposts
//   entry 10      lanes connectivity
//   entry 11      lanes information
struct RoadFerryOffsets
{
    static constexpr uint32_t kUnset = 0xFFFFFFFF;
    static constexpr int kEntryCount = 25;

    enum EEntry : int
    {
        FirstStreetName = 0,
        LastStreetName = 5,
        FirstFurtherName = 6,
        SecondFurtherName = 7,
        LaneAssist = 8,
        Signposts = 9,
        LanesConnectivity = 10,
        LanesInformation = 11,
        Logistic = 12,
        FirstSpeedRestriction = 13,
        LastSpeedRestriction = 16,
        FirstDirectionInTime = 17,
        LastDirectionInTime = 24,
    };

    RoadFerryOffsets() { m_arrEntries.fill(kUnset); }

    bool operator==(const RoadFerryOffsets&) const = default;

    std::array<uint32_t, kEntryCount> m_arrEntries;
    bool m_bLoaded = false;
};
}  // namespace MapReader

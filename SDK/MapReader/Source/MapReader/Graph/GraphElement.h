#pragma once

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPositionXYZ.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <array>
#include <cstdint>
#include <memory>

namespace MapReader
{
class IMapServices;
struct SpeedProfileElement;
}  // namespace MapReader

// One oriented edge of the routing graph, a plain value copied through adjacency buffers and routes. On graph
// level 0 it is one road of a country map; on levels 1 to 4 a run of level-0 roads from the road at the road offset
// to the one at the end-road offset. Valid exactly when its road offset is not 0.
//
//   CGraphElement element;
//   element.m_nRoadOffset = offset;
//   element.SetGraphLevel(0);
//   MapReader::CObjectId road = element.GetRoadId();
class CGraphElement
{
public:
    static constexpr uint32_t kNoOffset = 0xFFFFFFFF;

    // How the element's direction of traffic at a time differs from its usual one; the two open flags mean
    // something only when changed is set.
    struct DirectionChange
    {
        bool changed = false;
        bool openFromTo = false;
        bool openToFrom = false;

        bool operator==(const DirectionChange&) const = default;
    };

    // The speed on the element at a time, in whole units of the map's speed values, with the free-flow speed of
    // the speed profile that gave it (kNoFreeFlow when none did).
    struct SpeedAtTime
    {
        static constexpr uint16_t kNoFreeFlow = 0xFFFF;

        uint8_t speed = 0;
        uint8_t reserved = 0;
        uint16_t freeFlowSpeed = kNoFreeFlow;

        bool operator==(const SpeedAtTime&) const = default;
    };

    bool IsValid() const { return m_nRoadOffset != 0; }

    const Library::CIso& GetIso() const { return m_iso; }
    void SetIso(const Library::CIso& iso) { m_iso = iso; }
    void SetMapIso(const Library::CIso& iso) { m_iso = iso; }
    const Library::LONGPOSITION_XYZ& GetFromPosition() const { return m_fromPosition; }
    const Library::LONGPOSITION_XYZ& GetToPosition() const { return m_toPosition; }
    void SetFromPosition(const Library::LONGPOSITION_XYZ& position) { m_fromPosition = position; }
    void SetToPosition(const Library::LONGPOSITION_XYZ& position) { m_toPosition = position; }

    // Level-and-flags byte: bits 0-3 graph level, 4 artificial end, 5 preferred, 6 artificial start, 7 used in the
    // route.
    uint8_t GetGraphLevel() const { return m_nLevelAndFlags & kLevelBits; }
    // Keeps the flags and ORs the level in: callers pass 0 to 15.
    void SetGraphLevel(uint8_t level)
    {
        m_nLevelAndFlags = static_cast<uint8_t>((m_nLevelAndFlags & ~kLevelBits) | level);
    }
    bool GetPrefferedFlag() const { return (m_nLevelAndFlags & kPreferredBit) != 0; }
    void SetPrefferedFlag() { m_nLevelAndFlags |= kPreferredBit; }
    bool IsArtifStart() const { return (m_nLevelAndFlags & kArtificialStartBit) != 0; }
    void SetIsArtifStart() { m_nLevelAndFlags |= kArtificialStartBit; }
    // A route search's stretch of the target's road from a road end to the target.
    bool IsArtifEnd() const { return (m_nLevelAndFlags & kArtificialEndBit) != 0; }
    void SetIsArtifEnd() { m_nLevelAndFlags |= kArtificialEndBit; }
    bool IsUsedInRoute() const { return (m_nLevelAndFlags & kUsedInRouteBit) != 0; }
    void SetIsUsedInRoute() { m_nLevelAndFlags |= kUsedInRouteBit; }

    // The last level-0 road of the element: the end-road offset above level 0, else the road offset.
    uint32_t GetEndRoad() const { return GetGraphLevel() != 0 ? m_nEndRoadOffset : m_nRoadOffset; }
    MapReader::CObjectId GetRoadId() const;
    MapReader::CObjectId GetEndRoadId() const;

    uint32_t GetToPointOffset() const { return m_nToPointOffset; }
    void SetToPointOffset(int offset) { m_nToPointOffset = static_cast<uint32_t>(offset); }
    void SetSpeed(uint8_t speed) { m_nAverageSpeed = speed; }
    double GetLength() const { return m_dLength; }

    // The speed at time (engine seconds, 0 for none) in the road's local time, offsetMinutes east of UTC: the
    // element's speed profile when it has one and useSpeedProfiles is set, else the average speed. Blocks while a
    // level-0 element's road is read, so never call it on a thread that reads maps; a failed road read is thrown.
    SpeedAtTime GetSpeedAtTime(const std::shared_ptr<MapReader::IMapServices>& maps, uint32_t time,
                               double offsetMinutes, bool useSpeedProfiles) const;
    // The speed from the profile of the element's road in the element's direction, filling profile; the average
    // speed for a road without one, with fewer than two points, or whose map is not loaded. Blocks as above.
    float GetSpeedAtTimeRoadFerry(const std::shared_ptr<MapReader::IMapServices>& maps, uint32_t time,
                                  double offsetMinutes, MapReader::SpeedProfileElement& profile) const;
    // Whether the road's direction at time (engine seconds) differs from its usual one, seen along the element. A
    // ready default for time 0 or an element without time-dependent directions; a failed road read fails it.
    Library::CFuture<DirectionChange> GetDirectionAtTime(const std::shared_ptr<MapReader::IMapServices>& maps,
                                                         uint32_t time) const;

    // What a graph walk reads of each element comes first, so that it lies in one cache line.
    uint32_t m_nRoadOffset = 0;
    uint32_t m_nEndRoadOffset = 0;
    uint32_t m_nToPointOffset = kNoOffset;
    uint32_t m_nFromPointOffset = kNoOffset;
    Library::CIso m_iso;
    uint8_t m_nLevelAndFlags = 0;
    uint8_t m_nExtraByte = 0;  // level-4 elements of maps with logistics
    double m_dLength = 0.0;    // metres
    Library::LONGPOSITION_XYZ m_toPosition;
    Library::LONGPOSITION_XYZ m_fromPosition;
    uint32_t m_nLogisticOffset = kNoOffset;
    uint32_t m_nNameOffset = kNoOffset;
    uint32_t m_nSpeedProfilePositive = 0;  // 1 + profile number along the element; 0 none
    uint32_t m_nSpeedProfileNegative = 0;
    uint8_t m_nAverageSpeed = 0;  // whole units of the map's speed values
    // Set by a route search: the time its costs count for the turn onto the element, which the route's durations
    // count too.
    float m_fEntryDelaySeconds = 0.0f;
    MapReader::CRoadFerryAttribute m_attributes;
    // The level-0 decoder's first reading of the from and to points (x, y each); read by nothing else.
    std::array<int32_t, 4> m_arrReservedBounds{INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN};

private:
    static constexpr uint8_t kLevelBits = 0x0F;
    static constexpr uint8_t kArtificialEndBit = 0x10;
    static constexpr uint8_t kPreferredBit = 0x20;
    static constexpr uint8_t kArtificialStartBit = 0x40;
    static constexpr uint8_t kUsedInRouteBit = 0x80;
};

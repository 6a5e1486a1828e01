#pragma once

#include "MapReader/Source/MapReader/Map/AttributeMask.h"

#include <cstdint>

namespace MapReader
{
// The attribute numbers of road, ferry and railway elements. 0..63 name stored fields (where the map's mask
// places them); 64..69 are derived from several stored fields. Numbers without a name here are read by number.
enum ERoadAttribute : int
{
    RoadClass = 0,          // 0 (most important) to 4; 5 and up as stored
    SpeedCategory = 1,      // 0 to 7
    DirectionTraffic = 2,   // 0 both directions, 1 positive only, 2 negative only, 3 closed
    // A road closed to traffic: the direction its own traffic keeps (cars that start or end on it), coded as
    // DirectionTraffic from 0 to 2.
    ClosedRoadDirection = 3,
    Toll = 4,
    Unpaved = 5,            // on a controlled-access road: a parallel road
    Ramp = 6,
    SpecialArea = 7,        // derived; the stored bit is the charge flag
    ControlledAccess = 8,
    Urban = 9,
    SpecialRestriction = 10,  // walkers may take the road only where a route starts or ends (private, foot=no)
    Logistics = 11,
    Prohibited = 12,
    Ferry = 13,
    SpeedProfileFlag = 14,  // the record carries speed-profile references
    DirectionTrafficInTime = 15,
    IPMblock = 16,
    SpeedRestriction = 17,  // km/h
    IntersectionInternal = 18,
    Bifurcation = 19,
    WidePointCount = 20,    // the record's point count is 16-bit
    Brunnel = 21,
    RoundAbout = 22,
    SignFlag = 23,
    OptionalPointCount = 24,  // the record may leave out its point count
    WidePointDeltas = 26,   // the record's point deltas are 16-bit
    PointFlags = 27,        // the record carries four bits per point
    AddressOffset = 28,     // the record carries an address offset
    Walkway = 29,
    PedestrianZone = 30,
    PriorityManeuver = 31,
    LanesFlag = 32,
    RoadTypeCode = 33,      // 1..9
    ScenicRoute = 34,
    PavedRoad = 64,
    ParalelRoad = 65,
    PosDirection = 66,      // traffic may go in the positive direction
    NegDirection = 67,
    CongestionCharge = 68,
    TollRoad = 69,
};

// The two attribute words of one road, ferry or railway element with its map's attribute mask (the process's shared
// copy of the layout). An unset set (word 0 all ones) and an attribute the mask lacks read as the attribute's
// default.
//
//   MapReader::CRoadFerryAttribute attributes;
//   attributes.SetMask(&mapMask);
//   attributes.SetAttribute2(word0, word1);
//   const bool open = attributes.GetAttribute(MapReader::PosDirection) != 0;
class CRoadFerryAttribute
{
public:
    static constexpr uint32_t kUnset = 0xFFFFFFFF;
    static constexpr uint32_t kLowestClass = 4;
    static constexpr uint32_t kSlowestCategory = 7;
    // Speed codes up to this one count in steps of 5 km/h, the ones above in steps of 10 from 140.
    static constexpr uint32_t kLastFineSpeedCode = 26;

    CRoadFerryAttribute() = default;

    void Invalidate() { m_nWord0 = m_nWord1 = kUnset; }
    bool IsValid() const { return m_nWord0 != kUnset; }

    void SetAttribute(uint32_t word0) { m_nWord0 = word0; }
    void SetAttribute2(uint32_t word0, uint32_t word1)
    {
        m_nWord0 = word0;
        m_nWord1 = word1;
    }
    // Keeps the process's shared copy of the layout, not the pointer given.
    void SetMask(const CAttributeMask* mask) { m_pMask = CAttributeMask::Shared(*mask); }

    uint32_t GetAttributeCore() const { return m_nWord0; }
    uint32_t GetAttributeCore2() const { return m_nWord1; }

    // Decoded as the attribute's number says (classes and categories inverted, speeds in km/h, derived numbers);
    // 0 from 70 up. Inline, as the route search reads several attributes of every road it prices.
    uint32_t GetAttribute(int attribute) const
    {
        uint32_t stored = 0;
        switch (attribute)
        {
        case RoadClass:
            return ReadField(attribute, stored) ? DecodeClass(stored) : kLowestClass;
        case SpeedCategory:
            return ReadField(attribute, stored) ? kSlowestCategory - stored : kSlowestCategory;
        case SpeedRestriction:
            return ReadField(attribute, stored) ? DecodeSpeed(stored) : 0;
        case SpecialArea:
            return SpecialAreaValue();
        case PavedRoad:
            return IsSet(ControlledAccess) || !ReadField(Unpaved, stored) || stored == 0 ? 1 : 0;
        case ParalelRoad:
            return IsSet(ControlledAccess) && IsSet(Unpaved) ? 1 : 0;
        case PosDirection:
            return !ReadField(DirectionTraffic, stored) || stored <= 1 ? 1 : 0;
        case NegDirection:
            return !ReadField(DirectionTraffic, stored) || (stored & 1) == 0 ? 1 : 0;
        case CongestionCharge:
            return _GetAttribute(SpecialArea);
        case TollRoad:
            return TollRoadValue();
        default:
            return _GetAttribute(attribute);
        }
    }
    // The stored field of 0..63, undecoded; 0 when unset, absent or out of range.
    uint32_t _GetAttribute(int attribute) const
    {
        uint32_t value = 0;
        return ReadField(attribute, value) ? value : 0;
    }
    // Encodes as GetAttribute decodes: a class, a category, a set of open directions (bit 0 positive, bit 1
    // negative) for DirectionTraffic, a speed for SpeedRestriction (rounded down to a stored speed). A field the
    // mask lacks is left alone.
    void SetAttributeValue(int attribute, int value);

private:
    static uint32_t DecodeClass(uint32_t stored) { return stored >= 5 ? stored : kLowestClass - stored; }
    static uint32_t DecodeSpeed(uint32_t code) { return code <= kLastFineSpeedCode ? 5 * code : 10 * code - 130; }

    // The stored field; false when the set is unset or the mask lacks the field.
    bool ReadField(int attribute, uint32_t& value) const
    {
        if (!IsValid() || attribute < 0 || attribute >= CAttributeMask::kAttributeCount)
            return false;
        const uint8_t position = m_pMask->GetPosition(attribute);
        if (position == CAttributeMask::kAbsent || position >= 64)
            return false;
        const uint32_t word = position < 32 ? m_nWord0 >> position : m_nWord1 >> (position - 32);
        value = word & m_pMask->GetValueMask(attribute);
        return true;
    }
    // 1 when the field is there and not 0.
    bool IsSet(int attribute) const
    {
        uint32_t value = 0;
        return ReadField(attribute, value) && value != 0;
    }
    uint32_t TollRoadValue() const;
    uint32_t SpecialAreaValue() const;

    uint32_t m_nWord0 = kUnset;
    uint32_t m_nWord1 = kUnset;
    const CAttributeMask* m_pMask = CAttributeMask::Empty();
};
}  // namespace MapReader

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

// The two attribute words of one road, ferry or railway element with a copy of its map's attribute mask. An unset
// set (word 0 all ones) and an attribute the mask lacks read as the attribute's default.
//
//   MapReader::CRoadFerryAttribute attributes;
//   attributes.SetMask(&mapMask);
//   attributes.SetAttribute2(word0, word1);
//   const bool open = attributes.GetAttribute(MapReader::PosDirection) != 0;
class CRoadFerryAttribute
{
public:
    static constexpr uint32_t kUnset = 0xFFFFFFFF;

    CRoadFerryAttribute() = default;

    void Invalidate() { m_nWord0 = m_nWord1 = kUnset; }
    bool IsValid() const { return m_nWord0 != kUnset; }

    void SetAttribute(uint32_t word0) { m_nWord0 = word0; }
    void SetAttribute2(uint32_t word0, uint32_t word1)
    {
        m_nWord0 = word0;
        m_nWord1 = word1;
    }
    void SetMask(const CAttributeMask* mask) { m_mask = *mask; }

    uint32_t GetAttributeCore() const { return m_nWord0; }
    uint32_t GetAttributeCore2() const { return m_nWord1; }

    // Decoded as the attribute's number says (classes and categories inverted, speeds in km/h, derived numbers);
    // 0 from 70 up.
    uint32_t GetAttribute(int attribute) const;
    // The stored field of 0..63, undecoded; 0 when unset, absent or out of range.
    uint32_t _GetAttribute(int attribute) const;
    // Encodes as GetAttribute decodes: a class, a category, a set of open directions (bit 0 positive, bit 1
    // negative) for DirectionTraffic, a speed for SpeedRestriction (rounded down to a stored speed). A field the
    // mask lacks is left alone.
    void SetAttributeValue(int attribute, int value);

private:
    // The stored field; false when the set is unset or the mask lacks the field.
    bool ReadField(int attribute, uint32_t& value) const;
    // 1 when the field is there and not 0.
    bool IsSet(int attribute) const;
    uint32_t TollRoadValue() const;
    uint32_t SpecialAreaValue() const;

    uint32_t m_nWord0 = kUnset;
    uint32_t m_nWord1 = kUnset;
    CAttributeMask m_mask;
};
}  // namespace MapReader

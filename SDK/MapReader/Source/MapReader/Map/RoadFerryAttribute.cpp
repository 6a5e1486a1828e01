/*
 * Works out the toll and special-area answers from several stored fields, and writes single
 * attributes back into the two words. The special-area answer asks for the toll answer, which
 * reads only stored fields, so the two cannot call each other in a circle. Writing encodes the
 * value first, then replaces just the bits the mask assigns to the attribute.
 */
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"

namespace MapReader
{
namespace
{
constexpr int kLastSpeedCode = 31;

// 87 becomes code 17 and reads back as 85; 145 becomes (145 + 130) / 10 = 27, which is 140. From
// 131 to 139 the second formula still gives 26, and speeds above 180 stay at code 31.
int EncodeSpeed(int speed)
{
    constexpr int kLastFineSpeedCode = static_cast<int>(CRoadFerryAttribute::kLastFineSpeedCode);
    if (speed <= 0)
    {
        return 0;
    }
    if (speed <= 5 * kLastFineSpeedCode)
    {
        return speed / 5;
    }
    const int code = (speed + 130) / 10;
    return code > kLastSpeedCode ? kLastSpeedCode : code;
}

// Open directions (bit 0 positive, bit 1 negative) to the stored field: the bits swapped, then inverted.
int EncodeDirections(int open)
{
    // Open 1 (positive only) swaps to 2 and inverts to 1; open 3 gives 0, both directions.
    const int swapped = ((open & 1) << 1) | ((open >> 1) & 1);
    return ~swapped & 3;
}
}  // namespace

uint32_t CRoadFerryAttribute::TollRoadValue() const
{
    if (!IsValid())
    {
        return 0;
    }
    if (IsSet(Toll))
    {
        return 1;
    }
    if (!IsSet(SpecialArea))
    {
        return 0;
    }
    if (IsSet(ControlledAccess))
    {
        return 1;
    }
    uint32_t storedClass = 0;
    // Stored classes 0 and 1 are the two least important.
    return !ReadField(RoadClass, storedClass) || storedClass < 2 ? 1 : 0;
}

uint32_t CRoadFerryAttribute::SpecialAreaValue() const
{
    // A charged road is a toll road or a charged area, never both.
    if (!IsSet(SpecialArea) || IsSet(ControlledAccess) || IsSet(Ramp) || IsSet(Toll) || TollRoadValue() == 1)
    {
        return 0;
    }
    // Classes 3 and 4 have already left as toll roads, so this turns away 0 and 1.
    return GetAttribute(RoadClass) > 1 ? 1 : 0;
}

void CRoadFerryAttribute::SetAttributeValue(int attribute, int value)
{
    if (attribute < 0 || attribute >= CAttributeMask::kAttributeCount)
    {
        return;
    }
    const uint8_t position = m_pMask->GetPosition(attribute);
    if (position == CAttributeMask::kAbsent || position >= 64)
    {
        return;
    }
    int encoded = value;
    switch (attribute)
    {
    case RoadClass:
        encoded = value < 5 ? static_cast<int>(kLowestClass) - value : value;
        break;
    case SpeedCategory:
        encoded = static_cast<int>(kSlowestCategory) - value;
        break;
    case DirectionTraffic:
        encoded = EncodeDirections(value);
        break;
    case SpeedRestriction:
        encoded = EncodeSpeed(value);
        break;
    default:
        break;
    }
    const uint32_t valueMask = m_pMask->GetValueMask(attribute);
    uint32_t& word = position < 32 ? m_nWord0 : m_nWord1;
    const int shift = position < 32 ? position : position - 32;
    // The value is cut to the field's width before the shift, so one too large cannot spill into
    // neighbouring fields.
    word = (word & ~(valueMask << shift)) | ((static_cast<uint32_t>(encoded) & valueMask) << shift);
}
}  // namespace MapReader

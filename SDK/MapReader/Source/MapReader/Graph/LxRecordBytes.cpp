/*
 * Decodes one upper-level element record in a single forward pass of a cursor, so a field's place
 * depends on the fields before it. A take that fails ends the decoding with false; the element may
 * then be half filled and has to be dropped. Reversal is applied as the fields are stored, by
 * exchanging ends, directions, end roads and speed profiles, so the result reads as if the record
 * had been written the other way round.
 */
#include "MapReader/Source/MapReader/Graph/LxRecordBytes.h"

#include "MapReader/Source/MapReader/Map/LittleEndian.h"

#include <utility>

namespace LxRecordBytes
{
namespace
{
constexpr uint32_t kEndRoadAbsoluteBit = 0x4;
constexpr uint32_t kLengthWidthBits = 0x3;
constexpr uint32_t kLogisticDirectionBit = 0x80000000;

// The signed shift keeps negative latitudes: packed 163 gives latitude 5 and z 3, and packed -157
// gives latitude -5 and z 3.
bool TakePosition(GraphBytes::CCursor& cursor, Library::LONGPOSITION_XYZ& position)
{
    int32_t x = 0;
    int32_t packed = 0;
    if (!cursor.Take(x) || !cursor.Take(packed))
        return false;
    position = Library::LONGPOSITION_XYZ(x, packed >> 5, packed & 0x1F);
    return true;
}

// The length in the width of the road word's bits 0-1: 0 four bytes, 1 two, else one.
template <class T> bool TakeWidth(GraphBytes::CCursor& cursor, double& length)
{
    T value = 0;
    if (!cursor.Take(value))
        return false;
    length = value;
    return true;
}

bool TakeLength(GraphBytes::CCursor& cursor, uint32_t width, double& length)
{
    if (width == 0)
        return TakeWidth<uint32_t>(cursor, length);
    return width == 1 ? TakeWidth<uint16_t>(cursor, length) : TakeWidth<uint8_t>(cursor, length);
}
}  // namespace

bool Decode(const uint8_t* data, size_t size, const TLayout& layout, const MapReader::CAttributeMask& graphMask,
            MapReader::GraphElementInfo& info)
{
    GraphBytes::CCursor cursor(data, size);
    CGraphElement& element = info.element;
    uint32_t word = 0;
    if (!cursor.Take(word))
        return false;
    // The mask has to be in place before the first GetAttribute below, as the word is decoded with
    // it.
    element.m_attributes.SetMask(&graphMask);
    element.m_attributes.SetAttribute2(word, 0);
    info.adjacentLogisticOffset = CGraphElement::kNoOffset;
    if (layout.logistic)
    {
        uint32_t logistic = 0;
        if (!cursor.Take(logistic))
            return false;
        // The direction bit marks a record read against the element; a road without a record has none either way.
        if (layout.reversed && logistic != CGraphElement::kNoOffset)
            logistic ^= kLogisticDirectionBit;
        info.adjacentLogisticOffset = logistic;
        element.m_nLogisticOffset = logistic;
    }

    uint32_t pointA = 0;
    uint32_t pointB = 0;
    Library::LONGPOSITION_XYZ atA;
    Library::LONGPOSITION_XYZ atB;
    uint32_t roadWord = 0;
    // The operands run left to right in the field order of the record, and the road word must be
    // known before the length, whose width it gives. Road word 805 means first road 100, an
    // absolute end road and a two-byte length.
    if (!cursor.Take(pointA) || !cursor.Take(pointB) || !TakePosition(cursor, atA) || !TakePosition(cursor, atB) ||
        !cursor.Take(roadWord) || !cursor.Take(element.m_nAverageSpeed) ||
        !TakeLength(cursor, roadWord & kLengthWidthBits, element.m_dLength))
        return false;
    const uint8_t along = static_cast<uint8_t>(element.m_attributes.GetAttribute(MapReader::PosDirection));
    const uint8_t against = static_cast<uint8_t>(element.m_attributes.GetAttribute(MapReader::NegDirection));
    info.directionPos = layout.reversed ? against : along;
    info.directionNeg = layout.reversed ? along : against;
    element.m_nFromPointOffset = layout.reversed ? pointB : pointA;
    element.m_nToPointOffset = layout.reversed ? pointA : pointB;
    element.SetFromPosition(layout.reversed ? atB : atA);
    element.SetToPosition(layout.reversed ? atA : atB);

    element.m_nRoadOffset = roadWord >> 3;
    if ((roadWord & kEndRoadAbsoluteBit) != 0)
    {
        if (!cursor.Take(element.m_nEndRoadOffset))
            return false;
    }
    else
    {
        int16_t back = 0;
        if (!cursor.Take(back))
            return false;
        // The delta counts backwards: from first road 100, a delta of 30 gives 70 and one of -20
        // gives 120.
        element.m_nEndRoadOffset = static_cast<uint32_t>(int64_t{element.m_nRoadOffset} - back);
    }
    // Waits until both roads are known, because the delta is relative to the first stored road,
    // not to the element's.
    if (layout.reversed)
        std::swap(element.m_nRoadOffset, element.m_nEndRoadOffset);

    if (element.m_attributes.GetAttribute(MapReader::SpeedProfileFlag) != 0)
    {
        uint32_t stored = 0;
        uint32_t opposite = 0;
        if (!cursor.Take(stored) || !cursor.Take(opposite))
            return false;
        element.m_nSpeedProfilePositive = layout.reversed ? opposite : stored;
        element.m_nSpeedProfileNegative = layout.reversed ? stored : opposite;
    }
    return !layout.extraByte || cursor.Take(element.m_nExtraByte);
}
}  // namespace LxRecordBytes

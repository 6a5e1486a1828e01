/*
 * Decodes a line location into a raw line reference. The byte path and the bit path each fill a
 * CRawBinaryData, and both finish in Convert, which makes the points and scales the offsets. The
 * number of intermediate points is not stored in the data: it follows from the length, which is
 * then checked against the offset flags of the last point. Every point after the first is relative
 * to the one before it, so points have to be converted in order. A refused location leaves the
 * caller's point and offset records untouched, because they are handed over only at the end.
 */
#include "Traffic/Source/OpenLR/Binary/BinaryLineDecoder.h"

#include "Traffic/Source/OpenLR/Binary/BinaryLayout.h"
#include "Traffic/Source/OpenLR/Binary/BitstreamInput.h"

#include <utility>

namespace OpenLR
{
namespace
{
namespace Layout = BinaryLayout;

std::shared_ptr<CRawLocationReference> Refused(uint32_t id)
{
    return std::make_shared<CRawInvalidLocRef>(id, CBinaryReturnCode::InvalidByteSize);
}

// Integer division leaves out the offset bytes: 25 bytes give (25 - 16) / 7 = 1 point with 2 bytes
// over. A remainder that is too large also passes here, as 19 bytes give 0 points, and is caught
// by the comparison with LineLength.
int Intermediates(int length)
{
    return length < Layout::kLineLength + Layout::kIntermediateSize
               ? 0
               : (length - Layout::kLineLength) / Layout::kIntermediateSize;
}

// The length the line's layout has with its offset flags.
int LineLength(int intermediates, const CAttribute4& flags)
{
    // Each flag is 0 or 1 and stands for one byte, so one intermediate point with both offsets
    // needs 16 + 7 + 2 = 25 bytes.
    return Layout::kLineLength + Layout::kIntermediateSize * intermediates +
           static_cast<int>(flags.m_nPositiveOffsetFlag + flags.m_nNegativeOffsetFlag);
}

// Two's complement of the given width. With 16 bits, 0xFFFF is at or above the sign bit 0x8000 and
// becomes 65535 - 65536 = -1, while 0x7FFF stays 32767.
int32_t Signed(uint32_t raw, int bits)
{
    const uint32_t sign = uint32_t{1} << (bits - 1);
    return raw >= sign ? static_cast<int32_t>(raw) - static_cast<int32_t>(sign << 1) : static_cast<int32_t>(raw);
}

int32_t Read24(const uint8_t* at)
{
    return Signed((uint32_t{at[0]} << 16) | (uint32_t{at[1]} << 8) | at[2], 24);
}

int32_t Read16(const uint8_t* at)
{
    return Signed((uint32_t{at[0]} << 8) | at[1], 16);
}

// Bytes: attributes 1 at its byte.
void ReadAttribute1(uint8_t byte, CAttribute1& attribute)
{
    attribute.m_nReserved = byte >> 6;
    attribute.m_nFrc = (byte >> 3) & 0x07;
    attribute.m_nFow = byte & 0x07;
}

// Takes the three attribute bytes that the first and the intermediate points share. The
// coordinates are left to the caller, since they are 24 bits wide in the one and 16 in the other.
// For example, a second byte of 0x6B gives lowest class 3 and bearing sector 11.
template <class Point> void ReadLeaving(const uint8_t* attributes, Point& point)
{
    ReadAttribute1(attributes[0], point.m_attribute1);
    point.m_attribute2.m_nLowestFrcToNext = attributes[1] >> 5;
    point.m_attribute2.m_nBearing = attributes[1] & 0x1F;
    point.m_attribute3.m_nDistanceToNext = attributes[2];
}

void ReadAttribute4(uint8_t byte, CAttribute4& attribute)
{
    attribute.m_nPositiveOffsetFlag = (byte & Layout::kPositiveOffsetFlag) != 0 ? 1 : 0;
    attribute.m_nNegativeOffsetFlag = (byte & Layout::kNegativeOffsetFlag) != 0 ? 1 : 0;
    attribute.m_nBearing = byte & 0x1F;
}

// Bits: the fields in the order of the layout.
void ReadAttribute1(CByteArrayBitstreamInput& input, CAttribute1& attribute)
{
    attribute.m_nReserved = input.GetBits(2);
    attribute.m_nFrc = input.GetBits(3);
    attribute.m_nFow = input.GetBits(3);
}

// The counterpart for the bit reader, which also reads the coordinates because they come first in
// the stream; width is the number of bits in each.
template <class Point> void ReadLeaving(CByteArrayBitstreamInput& input, Point& point, int width)
{
    point.m_nLongitude = input.GetSignedBits(width);
    point.m_nLatitude = input.GetSignedBits(width);
    ReadAttribute1(input, point.m_attribute1);
    point.m_attribute2.m_nLowestFrcToNext = input.GetBits(3);
    point.m_attribute2.m_nBearing = input.GetBits(5);
    point.m_attribute3.m_nDistanceToNext = input.GetBits(8);
}

std::unique_ptr<COffset> Offset(uint32_t bucket)
{
    auto offset = std::make_unique<COffset>();
    offset->m_nBucket = bucket;
    return offset;
}

// The reference the records make; raw, when given, takes them.
std::shared_ptr<CRawLocationReference> Convert(uint32_t id, int version, CRawBinaryData records, CRawBinaryData* raw)
{
    // The records are owned here by value, so they can be moved into raw below. The conversion has
    // to come first, as the moves leave these pointers null.
    CRawLocationReference::Points points;
    points.push_back(CBinaryAbstractDecoder::_CreateLRP(0, *records.m_pFirstLRP));
    for (const std::unique_ptr<CIntermediateLRP>& point : records.m_lstIntermediates)
        points.push_back(
            CBinaryAbstractDecoder::_CreateLRP(static_cast<int>(points.size()), *point, points.back()->GetPosition()));
    // The size of the list is the next sequence number, and its back is the point this one is
    // relative to: with one intermediate point the last gets number 2.
    points.push_back(CBinaryAbstractDecoder::_CreateLRP(static_cast<int>(points.size()), *records.m_pLastLRP,
                                                        points.back()->GetPosition()));

    // Percent in version 3, metres in version 2; no offsets in any other.
    const auto scaled = [version](const std::unique_ptr<COffset>& offset)
    {
        // A missing offset is exactly 0, which differs from a flagged bucket 0: that gives the
        // middle of its bucket, about 0.195 percent in version 3 or 29.3 metres in version 2.
        if (!offset || (version != 2 && version != 3))
            return 0.0;
        const int bucket = static_cast<int>(offset->m_nBucket);
        return version == 3 ? CBinaryAbstractDecoder::_CalculateRelativeDistance(bucket)
                            : CBinaryAbstractDecoder::_CalculateDistanceEstimate(bucket);
    };
    auto offsets =
        std::make_shared<COffsetsBinary>(scaled(records.m_pPositiveOffset), scaled(records.m_pNegativeOffset),
                                         version == 2 || version == 3 ? version : 0);
    if (raw)
    {
        raw->m_pFirstLRP = std::move(records.m_pFirstLRP);
        raw->m_lstIntermediates = std::move(records.m_lstIntermediates);
        raw->m_pLastLRP = std::move(records.m_pLastLRP);
        raw->m_pPositiveOffset = std::move(records.m_pPositiveOffset);
        raw->m_pNegativeOffset = std::move(records.m_pNegativeOffset);
    }
    return std::make_shared<CRawLineLocRef>(id, std::move(points), std::move(offsets));
}

CLocationReferencePointBinary::Fields Fields(int sequence, const CAttribute1& attribute,
                                             const Library::LONGPOSITION& position)
{
    CLocationReferencePointBinary::Fields fields;
    fields.frc = CFunctionalRoadClass(static_cast<int>(attribute.m_nFrc));
    // The mask keeps the index within 0 to 7, whatever the record holds.
    fields.fow = CFormOfWay::GetFOWs()[attribute.m_nFow & 0x07];
    fields.position = position;
    fields.sequence = sequence;
    return fields;
}

template <class Point>
CAbstractLocationReferencePoint::Ptr Leaving(int sequence, const Point& point, const Library::LONGPOSITION& position)
{
    CLocationReferencePointBinary::Fields fields = Fields(sequence, point.m_attribute1, position);
    fields.lowestFrcToNext = CFunctionalRoadClass(static_cast<int>(point.m_attribute2.m_nLowestFrcToNext));
    fields.bearing = CBinaryAbstractDecoder::_CalculateBearingEstimate(static_cast<int>(point.m_attribute2.m_nBearing));
    fields.distanceToNext =
        CBinaryAbstractDecoder::_CalculateDistanceEstimate(static_cast<int>(point.m_attribute3.m_nDistanceToNext));
    return std::make_shared<CLocationReferencePointBinary>(fields);
}

// Relative coordinates are in units of 1e-5 degree, the same as the positions made by
// _Calculate32BitRepresentation, so they are added without scaling.
Library::LONGPOSITION Moved(const Library::LONGPOSITION& previous, const CAbstractCoordinate& point)
{
    return previous + Library::LONGPOSITION(point.m_nLongitude, point.m_nLatitude);
}
}  // namespace

CAbstractLocationReferencePoint::Ptr CBinaryAbstractDecoder::_CreateLRP(int sequence, const CFirstLRP& point)
{
    return Leaving(sequence, point,
                   Library::LONGPOSITION(_Calculate32BitRepresentation(point.m_nLongitude),
                                         _Calculate32BitRepresentation(point.m_nLatitude)));
}

CAbstractLocationReferencePoint::Ptr CBinaryAbstractDecoder::_CreateLRP(int sequence, const CIntermediateLRP& point,
                                                                        const Library::LONGPOSITION& previous)
{
    return Leaving(sequence, point, Moved(previous, point));
}

CAbstractLocationReferencePoint::Ptr CBinaryAbstractDecoder::_CreateLRP(int sequence, const CLastLRP& point,
                                                                        const Library::LONGPOSITION& previous)
{
    CLocationReferencePointBinary::Fields fields = Fields(sequence, point.m_attribute1, Moved(previous, point));
    fields.bearing = _CalculateBearingEstimate(static_cast<int>(point.m_attribute4.m_nBearing));
    // The last point has no next one, and its record carries neither a lowest class nor a
    // distance; FRC7 is the least important road class.
    fields.lowestFrcToNext = CFunctionalRoadClass::FRC7;
    fields.last = true;
    return std::make_shared<CLocationReferencePointBinary>(fields);
}

// Turns 24-bit units into 1e-5 degree, moving half a unit towards zero first so that both signs
// behave alike. 4194304, a quarter of the circle, gives (4194304 - 0.5) * 2.14576... = 8999998.9,
// cut to 8999998, or 89.99998 degrees; 0 stays 0.
int32_t CBinaryAbstractDecoder::_Calculate32BitRepresentation(int value)
{
    const double sign = value > 0 ? 1 : value < 0 ? -1 : 0;
    return static_cast<int32_t>((value - sign * 0.5) * Layout::kCoordinateFactor);
}

// The middle of the sector, in degrees: 0 gives 5.625 and 31, the highest of 5 bits, gives
// 354.375.
double CBinaryAbstractDecoder::_CalculateBearingEstimate(int sector)
{
    return (sector + 0.5) * Layout::kBearingSector;
}

// The middle of the bucket, in metres: 5 gives 5.5 * 58.6 = 322.3 and 255 gives 14972.3.
double CBinaryAbstractDecoder::_CalculateDistanceEstimate(int bucket)
{
    return (bucket + 0.5) * Layout::kDistanceBucket;
}

// The middle of the bucket, in percent: 128 gives 128.5 * 0.390625, about 50.2, and 255 about
// 99.8, so the result stays below 100.
double CBinaryAbstractDecoder::_CalculateRelativeDistance(int bucket)
{
    return (bucket + 0.5) * Layout::kRelativeOffsetBucket;
}

std::shared_ptr<CRawLocationReference> CBinaryLineDecoder::DecodeDataAlternative(uint32_t id, const uint8_t* data,
                                                                                 int length, int version,
                                                                                 CRawBinaryData* raw) const
{
    // With at least 16 bytes the index computed below is within the data: it is 15 + 7n, and n was
    // chosen so that 16 + 7n does not exceed length.
    if (length < Layout::kLineLength)
        return Refused(id);
    const int intermediates = Intermediates(length);
    const int lastAttributes = Layout::kLastPointAttributes + Layout::kIntermediateSize * intermediates;
    CRawBinaryData records;
    records.m_pLastLRP = std::make_unique<CLastLRP>();
    // The last point's flags are read ahead of everything else because they decide which length is
    // right. 17 bytes are accepted with one offset flag set and refused with none or both.
    ReadAttribute4(data[lastAttributes], records.m_pLastLRP->m_attribute4);
    if (length != LineLength(intermediates, records.m_pLastLRP->m_attribute4))
        return Refused(id);

    records.m_pFirstLRP = std::make_unique<CFirstLRP>();
    records.m_pFirstLRP->m_nLongitude = Read24(data + 1);
    records.m_pFirstLRP->m_nLatitude = Read24(data + 4);
    ReadLeaving(data + 7, *records.m_pFirstLRP);
    for (int i = 0; i < intermediates; ++i)
    {
        // Skips the header, the first point and the earlier intermediates: point 0 starts at byte
        // 10, point 1 at byte 17.
        const uint8_t* at = data + 1 + Layout::kFirstPointSize + Layout::kIntermediateSize * i;
        auto point = std::make_unique<CIntermediateLRP>();
        point->m_nLongitude = Read16(at);
        point->m_nLatitude = Read16(at + 2);
        ReadLeaving(at + 4, *point);
        records.m_lstIntermediates.push_back(std::move(point));
    }
    // Two 16-bit coordinates and attributes 1 stand before attributes 4, hence 5 bytes back;
    // without intermediate points this is byte 10.
    const uint8_t* last = data + lastAttributes - 5;
    records.m_pLastLRP->m_nLongitude = Read16(last);
    records.m_pLastLRP->m_nLatitude = Read16(last + 2);
    ReadAttribute1(last[4], records.m_pLastLRP->m_attribute1);
    const uint8_t* offset = data + lastAttributes + 1;
    // The pointer moves on only when a positive offset is present, so a negative offset alone is
    // read from the first byte after the attributes.
    if (records.m_pLastLRP->m_attribute4.m_nPositiveOffsetFlag)
        records.m_pPositiveOffset = Offset(*offset++);
    if (records.m_pLastLRP->m_attribute4.m_nNegativeOffsetFlag)
        records.m_pNegativeOffset = Offset(*offset);
    return Convert(id, version, std::move(records), raw);
}

std::shared_ptr<CRawLocationReference> CBinaryLineDecoder::DecodeData(uint32_t id, CByteArrayBitstreamInput& input,
                                                                      int length, int version,
                                                                      CRawBinaryData* raw) const
{
    // The caller has already consumed the header byte from input, so the next bit read belongs to
    // the first point's longitude, though length still counts the whole reference.
    if (length < Layout::kLineLength)
        return Refused(id);
    CRawBinaryData records;
    records.m_pFirstLRP = std::make_unique<CFirstLRP>();
    ReadLeaving(input, *records.m_pFirstLRP, records.m_pFirstLRP->m_nWidth);
    const int intermediates = Intermediates(length);
    for (int i = 0; i < intermediates; ++i)
    {
        auto point = std::make_unique<CIntermediateLRP>();
        ReadLeaving(input, *point, point->m_nWidth);
        records.m_lstIntermediates.push_back(std::move(point));
    }
    records.m_pLastLRP = std::make_unique<CLastLRP>();
    CLastLRP& last = *records.m_pLastLRP;
    last.m_nLongitude = input.GetSignedBits(last.m_nWidth);
    last.m_nLatitude = input.GetSignedBits(last.m_nWidth);
    ReadAttribute1(input, last.m_attribute1);
    // Leaving this bit unread would shift both flags and the bearing by one position.
    input.GetBits(1);  // reserved
    last.m_attribute4.m_nPositiveOffsetFlag = input.GetBits(1);
    last.m_attribute4.m_nNegativeOffsetFlag = input.GetBits(1);
    last.m_attribute4.m_nBearing = input.GetBits(5);
    // The stream is read in order, so the flags are known only now. The reads up to here stay
    // within 16 + 7n bytes, which length covers, and the offset bytes are read only once this
    // check has shown that they exist.
    if (length != LineLength(intermediates, last.m_attribute4))
        return Refused(id);
    // The positive offset comes first in the stream, so these two reads cannot be swapped.
    if (last.m_attribute4.m_nPositiveOffsetFlag)
        records.m_pPositiveOffset = Offset(input.GetBits(8));
    if (last.m_attribute4.m_nNegativeOffsetFlag)
        records.m_pNegativeOffset = Offset(input.GetBits(8));
    return Convert(id, version, std::move(records), raw);
}
}  // namespace OpenLR

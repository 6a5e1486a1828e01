#include "Traffic/Source/OpenLR/Binary/BinaryDecoder.h"

#include "Traffic/Source/OpenLR/Binary/BinaryLayout.h"

#include <cmath>
#include <vector>

namespace OpenLR::OpenLRBinaryDecoder
{
namespace
{
namespace Layout = BinaryLayout;

std::shared_ptr<CRawLocationReference> Refused(uint32_t id, const CBinaryReturnCode& code)
{
    return std::make_shared<CRawInvalidLocRef>(id, code);
}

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

int32_t AbsoluteCoordinate(int32_t value)
{
    const double sign = value > 0 ? 1 : value < 0 ? -1 : 0;
    return static_cast<int32_t>((value - sign * 0.5) * Layout::kCoordinateFactor);
}

double Bearing(uint8_t sector)
{
    return (sector + 0.5) * Layout::kBearingSector;
}

// Attributes 1 and 2 or 4 and 3 of one point, with the position already decoded.
CLocationReferencePointBinary::Fields PointFields(const uint8_t* attributes1, const Library::LONGPOSITION& position,
                                                  int sequence)
{
    CLocationReferencePointBinary::Fields fields;
    fields.frc = CFunctionalRoadClass((attributes1[0] >> 3) & 0x07);
    fields.fow = CFormOfWay::GetFOWs()[attributes1[0] & 0x07];
    fields.position = position;
    fields.sequence = sequence;
    return fields;
}

// Points leaving a point: attributes 1, 2 and 3 follow the coordinates.
CAbstractLocationReferencePoint::Ptr LeavingPoint(const uint8_t* attributes, const Library::LONGPOSITION& position,
                                                  int sequence)
{
    CLocationReferencePointBinary::Fields fields = PointFields(attributes, position, sequence);
    fields.lowestFrcToNext = CFunctionalRoadClass(attributes[1] >> 5);
    fields.bearing = Bearing(attributes[1] & 0x1F);
    fields.distanceToNext = (attributes[2] + 0.5) * Layout::kDistanceBucket;
    return std::make_shared<CLocationReferencePointBinary>(fields);
}

std::shared_ptr<CRawLocationReference> DecodeLine(uint32_t id, const uint8_t* data, int length, int version)
{
    if (length < Layout::kLineLength)
        return Refused(id, CBinaryReturnCode::InvalidByteSize);
    const int intermediates = (length - Layout::kLineLength) / Layout::kIntermediateSize;
    const int lastAttributes = Layout::kLastPointAttributes + Layout::kIntermediateSize * intermediates;
    const uint8_t flags = data[lastAttributes];
    const bool positive = (flags & Layout::kPositiveOffsetFlag) != 0;
    const bool negative = (flags & Layout::kNegativeOffsetFlag) != 0;
    if (length != lastAttributes + 1 + int{positive} + int{negative})
        return Refused(id, CBinaryReturnCode::InvalidByteSize);

    CRawLocationReference::Points points;
    Library::LONGPOSITION position(AbsoluteCoordinate(Read24(data + 1)), AbsoluteCoordinate(Read24(data + 4)));
    points.push_back(LeavingPoint(data + 7, position, 0));
    for (int i = 0; i < intermediates; ++i)
    {
        const uint8_t* at = data + 1 + Layout::kFirstPointSize + Layout::kIntermediateSize * i;
        position = position + Library::LONGPOSITION(Read16(at), Read16(at + 2));
        points.push_back(LeavingPoint(at + 4, position, i + 1));
    }
    const uint8_t* last = data + lastAttributes - 5;
    position = position + Library::LONGPOSITION(Read16(last), Read16(last + 2));
    CLocationReferencePointBinary::Fields fields = PointFields(last + 4, position, intermediates + 1);
    fields.bearing = Bearing(flags & 0x1F);
    fields.lowestFrcToNext = CFunctionalRoadClass::FRC7;
    fields.last = true;
    points.push_back(std::make_shared<CLocationReferencePointBinary>(fields));

    const uint8_t* offsets = data + lastAttributes + 1;
    const double bucket = version == 3 ? Layout::kRelativeOffsetBucket : Layout::kDistanceBucket;
    const double positiveValue = positive ? (offsets[0] + 0.5) * bucket : 0;
    const double negativeValue = negative ? (offsets[positive ? 1 : 0] + 0.5) * bucket : 0;
    return std::make_shared<CRawLineLocRef>(id, std::move(points),
                                            std::make_shared<COffsetsBinary>(positiveValue, negativeValue, version));
}
}  // namespace

std::shared_ptr<CRawLocationReference> DecodeData(uint32_t id, const uint8_t* data, int length)
{
    if (!data || length < Layout::kMinimumLength)
        return Refused(id, CBinaryReturnCode::NotEnoughBytes);
    const uint8_t header = data[0];
    const int version = header & Layout::kVersionMask;
    if (version != 2 && version != 3)
        return Refused(id, CBinaryReturnCode::InvalidVersion);
    const bool point = (header & Layout::kPointFlag) != 0;
    const bool area = (header & Layout::kAreaFlagLow) != 0;
    const bool attributes = (header & Layout::kAttributeFlag) != 0;
    if (!point && !area && attributes)
        return DecodeLine(id, data, length, version);
    const auto supportedIf = [id](bool plausible)
    { return Refused(id, plausible ? CBinaryReturnCode::NotSupported : CBinaryReturnCode::InvalidByteSize); };
    if (point && !area && attributes)  // point along line, POI with access point
        return supportedIf(length == 16 || length == 17 || length == 20 || length == 21);
    if (point && !area)  // geo-coordinate
        return supportedIf(length == 7);
    if (!point && area && attributes)  // closed line
        return supportedIf(length >= 12);
    if (!area)  // circle, rectangle, grid
        return Refused(id, CBinaryReturnCode::NotSupported);
    return supportedIf(length >= 15 && !attributes);  // polygon
}
}  // namespace OpenLR::OpenLRBinaryDecoder

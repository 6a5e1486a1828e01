/*
 * Reads the header byte of a binary location reference and chooses what becomes of the rest. A
 * line location goes on to CBinaryLineDecoder; the other location types are refused, with a code
 * that depends on their length. The same choice is written twice, once with masks on the bytes and
 * once with a bit reader, and the two share the version check and the point rules.
 */
#include "Traffic/Source/OpenLR/Binary/BinaryDecoder.h"

#include "Traffic/Source/OpenLR/Binary/BinaryLayout.h"
#include "Traffic/Source/OpenLR/Binary/BinaryLineDecoder.h"
#include "Traffic/Source/OpenLR/Binary/BinaryRecords.h"
#include "Traffic/Source/OpenLR/Binary/BitstreamInput.h"

namespace OpenLR::OpenLRBinaryDecoder
{
namespace
{
namespace Layout = BinaryLayout;

std::shared_ptr<CRawLocationReference> Refused(uint32_t id, const CBinaryReturnCode& code)
{
    return std::make_shared<CRawInvalidLocRef>(id, code);
}

// Both outcomes are refusals. A length the type can have gives NotSupported, another length gives
// InvalidByteSize, so a caller can tell an undecoded type from damaged data.
std::shared_ptr<CRawLocationReference> SupportedIf(uint32_t id, bool plausible)
{
    return Refused(id, plausible ? CBinaryReturnCode::NotSupported : CBinaryReturnCode::InvalidByteSize);
}

// Point along line and POI with access point (attribute flag set), or geo-coordinate: the rules both paths share.
std::shared_ptr<CRawLocationReference> PointLocation(uint32_t id, const CHeader& header, int length)
{
    if (header.m_nAttributeFlag)
        return SupportedIf(id, length == 16 || length == 17 || length == 20 || length == 21);
    // A bare coordinate is the header and two 24-bit values: 1 + 3 + 3 = 7 bytes.
    return SupportedIf(id, length == 7);
}

void Keep(const CHeader& header, CRawBinaryData* raw)
{
    if (raw)
        raw->m_pHeader = std::make_unique<CHeader>(header);
}
}  // namespace

bool _CheckVersion(int version)
{
    // Clearing the lowest bit maps 2 and 3 to 2, while 1 becomes 0 and 4 stays 4.
    return (version & ~1) == 2;
}

std::shared_ptr<CRawLocationReference> DecodeData(uint32_t id, const uint8_t* data, int length)
{
    return _ParseBinaryDataAlternative(id, data, length, nullptr);
}

std::shared_ptr<CRawLocationReference> _ParseBinaryDataAlternative(uint32_t id, const uint8_t* data, int length,
                                                                   CRawBinaryData* raw)
{
    // This must come before data[0] is read.
    if (!data || length < Layout::kMinimumLength)
        return Refused(id, CBinaryReturnCode::NotEnoughBytes);
    CHeader header;
    header.m_nVersion = data[0] & Layout::kVersionMask;
    if (!_CheckVersion(static_cast<int>(header.m_nVersion)))
        return Refused(id, CBinaryReturnCode::InvalidVersion);
    header.m_nPointFlag = (data[0] & Layout::kPointFlag) != 0 ? 1 : 0;
    header.m_nAreaFlag = (data[0] & Layout::kAreaFlagLow) != 0 ? 1 : 0;
    header.m_nAttributeFlag = (data[0] & Layout::kAttributeFlag) != 0 ? 1 : 0;
    // Stored before the type is looked at, so raw has the header even when the location is then
    // refused; after a wrong version raw stays untouched.
    Keep(header, raw);
    const bool point = header.m_nPointFlag != 0;
    const bool area = header.m_nAreaFlag != 0;
    const bool attributes = header.m_nAttributeFlag != 0;
    // For example, 0x0B is binary 00001011: version 3 with only the attribute flag set, which is a
    // line.
    if (!point && !area && attributes)
        return CBinaryLineDecoder().DecodeDataAlternative(id, data, length, static_cast<int>(header.m_nVersion), raw);
    if (point && !area)
        return PointLocation(id, header, length);
    if (!point && area && attributes)  // closed line
        return SupportedIf(id, length >= 12);
    // Bit 6 is not read on this path, so a header with area flag 2 has its low bit clear and is
    // answered like a circle.
    if (!area)  // circle, rectangle, grid
        return Refused(id, CBinaryReturnCode::NotSupported);
    // Three corners are the least: 1 header byte, 6 for the first corner and 4 for each of two
    // relative ones, 15 in all.
    return SupportedIf(id, length >= 15 && !attributes);  // polygon
}

std::shared_ptr<CRawLocationReference> _ParseBinaryData(uint32_t id, const uint8_t* data, int length,
                                                        CRawBinaryData* raw)
{
    if (!data || length < Layout::kMinimumLength)
        return Refused(id, CBinaryReturnCode::NotEnoughBytes);
    CByteArrayBitstreamInput input(data, length);
    CHeader header;
    // Each read moves the reader on, so even an unused bit has to be consumed and the order of
    // these reads is the layout itself.
    input.GetBits(1);  // reserved
    const uint32_t areaHigh = input.GetBits(1);
    header.m_nPointFlag = input.GetBits(1);
    header.m_nAreaFlag = 2 * areaHigh + input.GetBits(1);
    header.m_nAttributeFlag = input.GetBits(1);
    header.m_nVersion = input.GetBits(3);
    if (!_CheckVersion(static_cast<int>(header.m_nVersion)))
        return Refused(id, CBinaryReturnCode::InvalidVersion);
    Keep(header, raw);
    const uint32_t area = header.m_nAreaFlag;
    if (!header.m_nPointFlag && area == 0 && header.m_nAttributeFlag)
        return CBinaryLineDecoder().DecodeData(id, input, length, static_cast<int>(header.m_nVersion), raw);
    if (header.m_nPointFlag && area == 0)
        return PointLocation(id, header, length);
    if (!header.m_nPointFlag && area > 0 && header.m_nAttributeFlag)  // closed line
        return SupportedIf(id, length >= 12);
    switch (area)
    {
    case 0:  // circle
        return Refused(id, CBinaryReturnCode::NotSupported);
    case 1:  // polygon
        return SupportedIf(id, length >= 15 && !header.m_nAttributeFlag);
    case 2:  // rectangle, grid
        // A rectangle has 1 + 6 bytes and a second corner of 4 or 6, giving 11 or 13; a grid adds
        // 4 for its columns and rows, giving 15 or 17.
        return SupportedIf(id, length == 11 || length == 13 || length == 15 || length == 17);
    default:
        return Refused(id, CBinaryReturnCode::InvalidHeader);
    }
}
}  // namespace OpenLR::OpenLRBinaryDecoder

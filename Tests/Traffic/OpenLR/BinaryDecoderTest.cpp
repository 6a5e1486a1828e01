/*
 * Checks the OpenLR binary decoder on hand-made and random byte strings. Decode goes through the
 * public entry point, while later tests call the two parsers behind it directly:
 * _ParseBinaryDataAlternative reads whole bytes and _ParseBinaryData reads bits. Both return a raw
 * location reference whose return code is null on success and otherwise points to one of the
 * shared code objects, so codes are compared by address. The two paths must agree except where
 * header bit 6 is set, which only the bit path reads.
 */
#include "Traffic/Source/OpenLR/Binary/BinaryDecoder.h"

#include "Traffic/Source/OpenLR/Binary/BinaryRecords.h"

#include "MapWriter/Bytes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace
{
using MapWriter::Bytes;
using OpenLR::CBinaryReturnCode;

std::shared_ptr<OpenLR::CRawLocationReference> Decode(const Bytes& bytes)
{
    // The id 7 is passed through to the result, where GetID is expected to return it.
    return OpenLR::OpenLRBinaryDecoder::DecodeData(7, bytes.data(), static_cast<int>(bytes.size()));
}

// A line location of two points at (1, 2) with no offsets: header, first point, last point.
Bytes TwoPoints(uint8_t header = 0x0B, uint8_t lastAttributes4 = 0x00)
{
    // Sixteen bytes: the header, three each for longitude and latitude, three of attributes, two
    // each for the relative longitude and latitude of the last point, and two of attributes. Index
    // 15 holds the offset flags, 0x40 for positive and 0x20 for negative, above the five bits of
    // the bearing sector.
    return {header, 0, 0, 1, 0, 0, 1, 0x1A, 0x6C, 0x09, 0, 0, 0, 0, 0x2B, lastAttributes4};
}

// The line location of the OpenLR white paper's binary example: three points, a positive offset.
const Bytes kWhitePaper{0x0B, 0x04, 0x5B, 0x5B, 0x23, 0x46, 0xF4, 0x1A, 0x6C, 0x09, 0x00, 0x9B,
                        0xFE, 0x3B, 0x1B, 0xB4, 0x04, 0xFF, 0xEB, 0xFF, 0xA3, 0x2B, 0x59, 0x44};

TEST(BinaryDecoderTest, WhitePaperExampleDecodesFieldByField)
{
    const auto raw = Decode(kWhitePaper);
    ASSERT_EQ(raw->GetReturnCode(), nullptr);
    EXPECT_EQ(raw->GetLocationType(), OpenLR::CLocationType::LineLocation);
    EXPECT_EQ(raw->GetID(), 7u);
    // Later points are relative to the one before: 0x009B is 155, so 612681 becomes 612836, and
    // 0xFE3B is -453, so 4960849 becomes 4960396. Bearings and distances are the middles of their
    // steps: 0x6C holds lowest class 3 and sector 12, and 12.5 × 11.25 = 140.625 degrees; distance
    // byte 9 gives 9.5 × 58.6 = 556.7 metres. The last point has no next one, so its distance is 0
    // and its lowest class 7.
    const struct
    {
        int32_t x, y;
        double bearing, distance;
        int frc, fow, lowest;
        bool last;
    } expected[] = {
        {612681, 4960849, 140.625, 556.7, 3, 2, 3, false},
        {612836, 4960396, 230.625, 263.7, 3, 3, 5, false},
        {612815, 4960303, 286.875, 0, 5, 3, 7, true},
    };
    const auto& points = raw->GetLocationReferencePoints();
    ASSERT_EQ(points.size(), 3u);
    for (size_t i = 0; i < points.size(); ++i)
    {
        SCOPED_TRACE(i);
        const OpenLR::CAbstractLocationReferencePoint& point = *points[i];
        EXPECT_EQ(point.GetPosition(), Library::LONGPOSITION(expected[i].x, expected[i].y));
        EXPECT_DOUBLE_EQ(point.GetBearing(), expected[i].bearing);
        EXPECT_NEAR(point.GetDistanceToNextPoint(), expected[i].distance, 1e-9);
        EXPECT_EQ(point.GetFRC().GetID(), expected[i].frc);
        EXPECT_EQ(point.GetFOW().GetID(), expected[i].fow);
        EXPECT_EQ(point.GetLowestFRCToNextPoint().GetID(), expected[i].lowest);
        EXPECT_EQ(point.IsLastLRP(), expected[i].last);
        EXPECT_EQ(point.GetSequenceNumber(), static_cast<int>(i));
    }
    const auto offsets = raw->GetOffsets();
    EXPECT_TRUE(offsets->HasPositiveOffset());
    EXPECT_FALSE(offsets->HasNegativeOffset());
    EXPECT_DOUBLE_EQ(offsets->GetPositiveOffset(1000), 267.578125);  // bucket 68: 26.7578125 %
    // Left, top, right and bottom over all three points: the largest x comes from the middle
    // point, not from an end.
    EXPECT_EQ(raw->GetBoundaries(), Library::LONGRECT(612681, 4960849, 612836, 4960303));
}

TEST(BinaryDecoderTest, RefusedBytesNameTheReason)
{
    const Bytes two = TwoPoints();
    Bytes intermediate = two;
    // Index 10 is just past the first point, so the seven bytes become an intermediate point and
    // the line grows to 23 bytes.
    intermediate.insert(intermediate.begin() + 10, {0, 1, 0, 1, 0x1A, 0x6C, 0x09});
    // The checks have an order. Fewer than seven bytes fail before the version is looked at, and a
    // wrong version fails before the size is compared with the layout. A kind the decoder does not
    // support still has its size checked, so a geo-coordinate of 7 bytes is NotSupported but one
    // of 8 is InvalidByteSize.
    const struct
    {
        const char* name;
        Bytes bytes;
        const CBinaryReturnCode* code;
    } cases[] = {
        {"empty", {}, &CBinaryReturnCode::NotEnoughBytes},
        {"six bytes", {0x0B, 1, 2, 3, 4, 5}, &CBinaryReturnCode::NotEnoughBytes},
        {"version 1", {0x09, 0, 0, 0, 0, 0, 0}, &CBinaryReturnCode::InvalidVersion},
        {"version 4", {0x0C, 0, 0, 0, 0, 0, 0}, &CBinaryReturnCode::InvalidVersion},
        // A line location shorter or longer than its points and offset flags announce.
        {"line of 7 bytes", Bytes(two.begin(), two.begin() + 7), &CBinaryReturnCode::InvalidByteSize},
        {"line of 15 bytes", Bytes(two.begin(), two.end() - 1), &CBinaryReturnCode::InvalidByteSize},
        {"offset flag, no offset byte", TwoPoints(0x0B, 0x40), &CBinaryReturnCode::InvalidByteSize},
        {"two flags, one byte", [] { Bytes b = TwoPoints(0x0B, 0x60); b.push_back(1); return b; }(),
         &CBinaryReturnCode::InvalidByteSize},
        {"a byte too many", [] { Bytes b = TwoPoints(); b.push_back(1); return b; }(), &CBinaryReturnCode::InvalidByteSize},
        {"intermediate cut short", Bytes(intermediate.begin(), intermediate.end() - 1),
         &CBinaryReturnCode::InvalidByteSize},
        {"point along line, 17 bytes", Bytes(17, 0x2B), &CBinaryReturnCode::NotSupported},
        {"point along line, 18 bytes", Bytes(18, 0x2B), &CBinaryReturnCode::InvalidByteSize},
        {"geo-coordinate, 7 bytes", Bytes(7, 0x23), &CBinaryReturnCode::NotSupported},
        {"geo-coordinate, 8 bytes", Bytes(8, 0x23), &CBinaryReturnCode::InvalidByteSize},
        {"circle", Bytes(9, 0x03), &CBinaryReturnCode::NotSupported},
        {"closed line, 11 bytes", Bytes(11, 0x1B), &CBinaryReturnCode::InvalidByteSize},
        {"closed line, 12 bytes", Bytes(12, 0x1B), &CBinaryReturnCode::NotSupported},
        {"polygon, 15 bytes", Bytes(15, 0x13), &CBinaryReturnCode::NotSupported},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A refusal still returns an object, with no points, no offsets and invalid boundaries, so
        // callers must look at the return code.
        const auto raw = Decode(c.bytes);
        EXPECT_EQ(raw->GetReturnCode(), c.code);
        EXPECT_EQ(raw->GetLocationType(), OpenLR::CLocationType::Unknown);
        EXPECT_TRUE(raw->GetLocationReferencePoints().empty());
        EXPECT_EQ(raw->GetOffsets(), nullptr);
        EXPECT_EQ(raw->GetBoundaries(), Library::LONGRECT::Invalid);
        EXPECT_EQ(c.code->ToString(), "");
    }
}

TEST(BinaryDecoderTest, LayoutsAndScalings)
{
    // 16 bytes: two points; 17 and 18 with one and two offset bytes; 23: one intermediate point.
    EXPECT_EQ(Decode(TwoPoints())->GetLocationReferencePoints().size(), 2u);
    EXPECT_EQ(Decode([] { Bytes b = TwoPoints(0x0B, 0x40); b.push_back(255); return b; }())
                  ->GetLocationReferencePoints().size(),
              2u);
    Bytes intermediate = TwoPoints();
    // The relative values are -1 and 1, which move the point from (1, 1) to (0, 2).
    intermediate.insert(intermediate.begin() + 10, {0xFF, 0xFF, 0, 1, 0x1A, 0x6C, 0x09});
    const auto three = Decode(intermediate);
    ASSERT_EQ(three->GetLocationReferencePoints().size(), 3u);
    // Relative FF FF adds -1; the first point's 00 00 01 is 1.
    EXPECT_EQ(three->GetLocationReferencePoints()[1]->GetPosition(), Library::LONGPOSITION(0, 2));
    EXPECT_EQ(three->GetLocationReferencePoints()[2]->GetSequenceNumber(), 2);

    // Header bits 7 and 6 play no part.
    EXPECT_EQ(Decode(TwoPoints(0x4B))->GetReturnCode(), nullptr);
    EXPECT_EQ(Decode(TwoPoints(0xCB))->GetReturnCode(), nullptr);

    // A raw value is moved half a step towards zero, scaled by 360 / 2^24 degrees and cut to whole
    // 1e-5 degrees. So 2 gives 1.5 × 2.1458 = 3.2, stored as 3, and the lowest value gives
    // -17999998 rather than -18000000. Zero has no sign and stays 0.
    const struct
    {
        Bytes longitude;
        int32_t expected;
    } coordinates[] = {{{0x80, 0, 0}, -17999998}, {{0x7F, 0xFF, 0xFF}, 17999996}, {{0, 0, 2}, 3}, {{0, 0, 0}, 0}};
    for (const auto& c : coordinates)
    {
        Bytes bytes = TwoPoints();
        std::copy(c.longitude.begin(), c.longitude.end(), bytes.begin() + 1);
        EXPECT_EQ(Decode(bytes)->GetLocationReferencePoints()[0]->GetPosition().lX, c.expected);
    }

    // Sector 31 gives 31.5 × 11.25 = 354.375 degrees and sector 0 gives 5.625. Distance byte 255
    // gives 255.5 × 58.6 = 14972.3 metres.
    Bytes extremes = TwoPoints(0x0B, 0x7F);  // both offsets, bearing sector 31
    extremes[8] = 0xE0;                      // lowest FRC 7, bearing sector 0
    extremes[9] = 255;
    // The positive offset byte comes before the negative one. Over a length of 100, bucket 255 is
    // 255.5 / 256 of it, 99.8046875, and bucket 0 is half a bucket, 0.1953125.
    extremes.insert(extremes.end(), {255, 0});
    const auto raw = Decode(extremes);
    const auto& points = raw->GetLocationReferencePoints();
    EXPECT_DOUBLE_EQ(points[0]->GetBearing(), 5.625);
    EXPECT_DOUBLE_EQ(points[1]->GetBearing(), 354.375);
    EXPECT_NEAR(points[0]->GetDistanceToNextPoint(), 14972.3, 1e-9);
    EXPECT_EQ(points[1]->GetDistanceToNextPoint(), 0.0);
    EXPECT_EQ(points[1]->GetLowestFRCToNextPoint(), OpenLR::CFunctionalRoadClass::FRC7);
    EXPECT_DOUBLE_EQ(raw->GetOffsets()->GetPositiveOffset(100), 99.8046875);
    EXPECT_DOUBLE_EQ(raw->GetOffsets()->GetNegativeOffset(100), 0.1953125);

    extremes[0] = 0x0A;  // version 2: metres
    // In version 2 the offset byte counts distance steps like a point's distance, so the length of
    // 100 passed in does not scale it.
    EXPECT_NEAR(Decode(extremes)->GetOffsets()->GetPositiveOffset(100), 14972.3, 1e-9);
}
// The same answer, field for field.
void ExpectSame(const OpenLR::CRawLocationReference& a, const OpenLR::CRawLocationReference& b)
{
    EXPECT_EQ(a.GetReturnCode(), b.GetReturnCode());
    EXPECT_EQ(a.GetLocationType(), b.GetLocationType());
    // Sizes must match before the loop indexes both lists.
    ASSERT_EQ(a.GetLocationReferencePoints().size(), b.GetLocationReferencePoints().size());
    for (size_t i = 0; i < a.GetLocationReferencePoints().size(); ++i)
    {
        const auto& p = *a.GetLocationReferencePoints()[i];
        const auto& q = *b.GetLocationReferencePoints()[i];
        EXPECT_EQ(p.GetPosition(), q.GetPosition());
        EXPECT_EQ(p.GetBearing(), q.GetBearing());
        EXPECT_EQ(p.GetDistanceToNextPoint(), q.GetDistanceToNextPoint());
        EXPECT_EQ(p.GetFRC().GetID(), q.GetFRC().GetID());
        EXPECT_EQ(p.GetFOW().GetID(), q.GetFOW().GetID());
        EXPECT_EQ(p.GetLowestFRCToNextPoint().GetID(), q.GetLowestFRCToNextPoint().GetID());
        EXPECT_EQ(p.GetSequenceNumber(), q.GetSequenceNumber());
        EXPECT_EQ(p.IsLastLRP(), q.IsLastLRP());
    }
    // Either both have offsets or neither has; without this the block below could dereference a
    // null on the b side.
    ASSERT_EQ(a.GetOffsets() == nullptr, b.GetOffsets() == nullptr);
    if (a.GetOffsets())
    {
        EXPECT_EQ(a.GetOffsets()->GetPositiveOffset(100), b.GetOffsets()->GetPositiveOffset(100));
        EXPECT_EQ(a.GetOffsets()->GetNegativeOffset(100), b.GetOffsets()->GetNegativeOffset(100));
    }
}

// The bit reader's path reads the same layout: on seeded random references of every plausible length, whose header
// leaves bit 6 clear (which only the bit path reads), it gives what the byte path gives.
TEST(BinaryDecoderTest, TheBitPathAgreesWithTheBytePath)
{
    // The fixed seed repeats the same sequence on each run, so a round number reported by
    // SCOPED_TRACE can be reproduced.
    std::mt19937 random(17111);
    const uint8_t headers[] = {0x03, 0x0B, 0x0A, 0x1B, 0x2B, 0x23, 0x33, 0x13, 0x8B, 0x0C};
    for (int round = 0; round < 4000; ++round)
    {
        // Lengths run from 0 to 39, so empty and truncated input is compared too.
        Bytes bytes(random() % 40);
        for (uint8_t& byte : bytes)
            byte = static_cast<uint8_t>(random());
        if (!bytes.empty())
            bytes[0] = headers[random() % std::size(headers)];
        // Lines of a whole layout, with their offset flags, are the interesting ones.
        if (bytes.size() >= 16 && random() % 2 == 0)
        {
            // Trims the bytes to a length that fits. For 25 bytes there is (25 - 16) / 7 = 1
            // intermediate point, the flag byte is at 22, and the new size is 23 plus one for each
            // offset flag set. With 16 bytes and both flags the size grows to 18, the added bytes
            // being zero.
            const size_t intermediates = (bytes.size() - 16) / 7;
            const size_t flags = 15 + 7 * intermediates;
            bytes[0] = 0x0B;
            bytes.resize(16 + 7 * intermediates + ((bytes[flags] & 0x40) != 0) + ((bytes[flags] & 0x20) != 0));
        }
        SCOPED_TRACE(round);
        const int length = static_cast<int>(bytes.size());
        ExpectSame(*OpenLR::OpenLRBinaryDecoder::_ParseBinaryDataAlternative(1, bytes.data(), length, nullptr),
                   *OpenLR::OpenLRBinaryDecoder::_ParseBinaryData(1, bytes.data(), length, nullptr));
    }
}

// The bit path forms the area flag from header bit 6 (high) and bit 4 (low). So 0x43 has flag 2
// and 0x53 flag 3, which is invalid without the attribute bit 3; with that bit, as in 0x5B, the
// location counts as a closed line. The byte path ignores bit 6 and reads 0x4B as an ordinary
// line.
TEST(BinaryDecoderTest, TheBitPathReadsTheHighAreaBit)
{
    struct
    {
        const char* name;
        Bytes bytes;
        const CBinaryReturnCode* code;
    } const cases[] = {
        {"line header with bit 6: a closed line", TwoPoints(0x4B), &CBinaryReturnCode::NotSupported},
        {"rectangle, 11 bytes", Bytes(11, 0x43), &CBinaryReturnCode::NotSupported},
        {"grid, 17 bytes", Bytes(17, 0x43), &CBinaryReturnCode::NotSupported},
        {"area flag 3", Bytes(12, 0x53), &CBinaryReturnCode::InvalidHeader},
        {"closed line, area flag 3", Bytes(12, 0x5B), &CBinaryReturnCode::NotSupported},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto raw = OpenLR::OpenLRBinaryDecoder::_ParseBinaryData(1, c.bytes.data(),
                                                                       static_cast<int>(c.bytes.size()), nullptr);
        EXPECT_EQ(raw->GetReturnCode(), c.code);
    }
}

TEST(BinaryDecoderTest, TheRecordsReadAreHandedToWhoAsks)
{
    for (const bool bits : {false, true})
    {
        SCOPED_TRACE(bits ? "bit path" : "byte path");
        // The caller owns the records and passes their address; the other tests pass null when
        // they want only the result.
        OpenLR::CRawBinaryData records;
        const int length = static_cast<int>(kWhitePaper.size());
        const auto raw =
            bits ? OpenLR::OpenLRBinaryDecoder::_ParseBinaryData(1, kWhitePaper.data(), length, &records)
                 : OpenLR::OpenLRBinaryDecoder::_ParseBinaryDataAlternative(1, kWhitePaper.data(), length, &records);
        ASSERT_EQ(raw->GetReturnCode(), nullptr);
        ASSERT_TRUE(records.m_pHeader && records.m_pFirstLRP && records.m_pLastLRP);
        EXPECT_EQ(records.m_pHeader->m_nVersion, 3u);
        EXPECT_EQ(records.m_pHeader->m_nAttributeFlag, 1u);
        // Records hold the values as read, before scaling: the longitude is the raw 24-bit number
        // and the intermediate point keeps its differences, 155 and -453.
        EXPECT_EQ(records.m_pFirstLRP->m_nLongitude, 0x045B5B);
        EXPECT_EQ(records.m_pFirstLRP->m_attribute1.m_nFrc, 3u);
        EXPECT_EQ(records.m_pFirstLRP->m_attribute3.m_nDistanceToNext, 9u);
        ASSERT_EQ(records.m_lstIntermediates.size(), 1u);
        EXPECT_EQ(records.m_lstIntermediates.front()->m_nLongitude, 0x009B);
        EXPECT_EQ(records.m_lstIntermediates.front()->m_nLatitude, int16_t(0xFE3B));
        EXPECT_EQ(records.m_pLastLRP->m_attribute4.m_nPositiveOffsetFlag, 1u);
        EXPECT_EQ(records.m_pLastLRP->m_attribute4.m_nNegativeOffsetFlag, 0u);
        ASSERT_TRUE(records.m_pPositiveOffset);
        EXPECT_EQ(records.m_pPositiveOffset->m_nBucket, 0x44u);
        // Byte 0x59 sets only the positive flag, so the negative offset record stays null.
        EXPECT_FALSE(records.m_pNegativeOffset);
    }
}
}  // namespace

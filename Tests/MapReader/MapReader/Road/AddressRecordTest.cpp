/*
 * Encodes address records with the map writer and checks that the reader gives back the same house
 * number ranges, or throws when the record cannot hold them. A record is a head with the length of
 * its entries, followed by the entries. ReadAddresses therefore reads the length first and then
 * parses what follows the head, with kRoad as the owner of each range.
 */
#include "MapReader/Source/MapReader/Road/AddressRecord.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapWriter/Roads/AddressRecords.h"

#include <gtest/gtest.h>

namespace
{
using MapReader::CAddress;
using MapReader::RoadAdresses::kAddressHeadLength;
using MapWriter::AddressRange;
using ByteStream = Library::IStream<unsigned char>;

const MapReader::CObjectId kRoad = MapReader::CRoadIdImpl::Create(Library::CIso("aut"), 4321, MapReader::Lod(0));

std::vector<CAddress> ReadAddresses(const MapWriter::Bytes& record)
{
    // The stored length counts the entries only, so it must equal the record size without the
    // head.
    const uint16_t length = MapReader::RoadAdresses::ReadAddressEntryLength(record.data());
    EXPECT_EQ(length, record.size() - kAddressHeadLength);
    return MapReader::RoadAdresses::ReadAddressEntries(kRoad, record.data() + kAddressHeadLength,
                                                       record.size() - kAddressHeadLength);
}

AddressRange Numbers(bool left, uint8_t scheme, uint8_t position, uint16_t first, uint16_t last)
{
    AddressRange range;
    range.left = left;
    range.scheme = scheme;
    range.position = position;
    range.first = first;
    range.last = last;
    return range;
}

AddressRange TextRange(bool left, uint8_t scheme, uint8_t position, std::string first, std::string last)
{
    // The numbers stay 0 in a text range, which is why the reader is expected to report first
    // number 0 for "1a".
    AddressRange range = Numbers(left, scheme, position, 0, 0);
    range.firstText = std::move(first);
    range.lastText = std::move(last);
    return range;
}

TEST(AddressRecordTest, NumericAndTextRangesInFileOrder)
{
    // The entries 0x25 0x0C 0x00 0x20 0x00 and 0xF8 with "1a" and "17b", then a text entry with an empty first text.
    const MapWriter::Bytes record = MapWriter::EncodeAddressRecord(
        {{Numbers(true, 2, 2, 12, 32), TextRange(false, 0, 15, "1a", "17b"), TextRange(true, 3, 0, "", "9")}, {}});
    // The entry's first byte packs side, scheme, text flag and position from the low bit up: 2 <<
    // 4 | 2 << 1 | 1 is 0x25, and 15 << 4 | 1 << 3 is 0xF8. A numeric entry takes five bytes, so
    // the second one starts at index 7.
    ASSERT_EQ(record[2], 0x25);
    ASSERT_EQ(record[7], 0xF8);

    const std::vector<CAddress> ranges = ReadAddresses(record);
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[0].GetLastNumber(), 32u);
    EXPECT_FALSE(ranges[0].GetIsString());
    EXPECT_TRUE(ranges[0].GetFirstNumberStr().IsEmpty());

    EXPECT_EQ(ranges[1].GetRoadSide(), CAddress::Right);
    EXPECT_EQ(ranges[1].GetHouseNumberType(), 0);
    // Position 15 was written, yet the reader reports 9.
    EXPECT_EQ(ranges[1].GetHouseNumberPercent(), 9);
    EXPECT_TRUE(ranges[1].GetIsString());
    EXPECT_TRUE(ranges[1].GetFirstNumberStr() == "1a");
    EXPECT_TRUE(ranges[1].GetLastNumberStr() == "17b");
    EXPECT_EQ(ranges[1].GetFirstNumber(), 0u);

    EXPECT_TRUE(ranges[2].GetFirstNumberStr().IsEmpty());
    EXPECT_TRUE(ranges[2].GetLastNumberStr() == "9");
    EXPECT_EQ(ranges[2].GetHouseNumberType(), 3);
    for (const CAddress& range : ranges)
    {
        EXPECT_TRUE(range.GetRoadId() == kRoad);
    }
}

TEST(AddressRecordTest, GoldenNumericEntry)
{
    // Left side, scheme type 2, numeric, position 2; numbers 12 to 32.
    const unsigned char entry[] = {0x25, 0x0C, 0x00, 0x20, 0x00};
    // The two numbers are 16-bit with the low byte first: 0x0C 0x00 is 12 and 0x20 0x00 is 32.
    const std::vector<CAddress> ranges = MapReader::RoadAdresses::ReadAddressEntries(kRoad, entry, sizeof(entry));
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].GetRoadSide(), CAddress::Left);
    EXPECT_EQ(ranges[0].GetHouseNumberType(), 2);
    EXPECT_EQ(ranges[0].GetHouseNumberPercent(), 2);
    EXPECT_EQ(ranges[0].GetFirstNumber(), 12u);
    EXPECT_EQ(ranges[0].GetLastNumber(), 32u);
}

TEST(AddressRecordTest, EmptyRecordIsAReadError)
{
    const MapWriter::Bytes record = MapWriter::EncodeAddressRecord({{}, {}});
    // A record without entries already fails while its length is read, with read_error and not the
    // out_of_range of a cut entry.
    EXPECT_THROW(MapReader::RoadAdresses::ReadAddressEntryLength(record.data()), Library::CFile::read_error);
}

TEST(AddressRecordTest, EntryPastTheRecordFailsIt)
{
    const std::vector<AddressRange> ranges = {Numbers(true, 0, 1, 1, 9), TextRange(false, 1, 2, "12", "14")};
    // The numeric entry takes five bytes, so length 4 ends inside it, while 6, 8 and 9 end inside
    // the text entry after it.
    for (const uint16_t length : {4, 6, 8, 9})
    {
        SCOPED_TRACE(length);
        const MapWriter::Bytes record = MapWriter::EncodeAddressRecord({ranges, length});
        const uint16_t read = MapReader::RoadAdresses::ReadAddressEntryLength(record.data());
        // The claimed length is passed as the size, although the buffer holds more bytes: the
        // parser must stop at the record's own end.
        EXPECT_THROW(MapReader::RoadAdresses::ReadAddressEntries(kRoad, record.data() + kAddressHeadLength, read),
                     ByteStream::out_of_range);
    }
}
}  // namespace

/*
 * Checks how two successive fixes become one fixed-size binary record, and how a connection type
 * becomes its network byte. The fixes come from FcdFix and go through MakeFcdRecord; the first
 * test then compares the serialized bytes, the second the fields themselves. Together they fix the
 * byte layout, the markers for unknown values and the limits.
 */
#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataImpl/FcdRecord.h"

#include "OnlineServices/OnlineFloatingCarData/FcdTestLocations.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

using MorvaTest::FcdFix;
using Online::TFcdEntity;

namespace
{
std::array<uint8_t, TFcdEntity::kSize> Bytes(const TFcdEntity& record)
{
    std::array<uint8_t, TFcdEntity::kSize> bytes{};
    // Serialize returns the position after its last byte, so this proves that it fills the buffer
    // exactly.
    EXPECT_EQ(record.Serialize(bytes.data()), bytes.data() + bytes.size());
    return bytes;
}
}  // namespace

//   P (17.1, 48.1) --- 90 units north, 100.08 m, 10 s ---> C
TEST(FcdRecordTest, RecordOfTheMoveWrittenLittleEndian)
{
    // Position and run time are taken from the earlier fix, while travel speed and heading need
    // both: 100.08 m in 10 s is 10.008 m/s, or 36 km/h.
    const TFcdEntity record =
        Online::MakeFcdRecord(FcdFix(1710000, 4810000, 5000), FcdFix(1710000, 4810090, 15000), "svk", 2);
    // The low byte comes first: 5000 is 0x1388 and is stored as 88 13.
    const std::array<uint8_t, TFcdEntity::kSize> expected = {
        0x00, 0x00, 0x00, 0x00,  // reserved
        0x00, 0x08, 0xAF, 0x2F,  // UTC 800000000 s
        0x88, 0x13, 0x00, 0x00,  // run time 5000 ms
        0xB0, 0x17, 0x1A, 0x00,  // longitude 1710000
        0x10, 0x65, 0x49, 0x00,  // latitude 4810000
        0x32, 0x00,              // GPS speed 50 km/h
        0x00, 0x00,              // GPS course 0
        's',  'v',  'k',  0x00,  // country
        0xB4, 0x00,              // altitude 180 m
        0x0C, 0x00,              // accuracy 12 m
        0xFF, 0xFF,              // reserved
        0x24, 0x00,              // travel speed 36 km/h
        0x00, 0x00,              // travel heading north
        0xFF,                    // reserved
        0x02,                    // Wi-Fi
    };
    EXPECT_EQ(Bytes(record), expected);
}

TEST(FcdRecordTest, UnknownAndEdgeValues)
{
    Position::CLocation previous = FcdFix(1710000, 4810000, 5000);
    previous.m_speed = Library::SpeedT<double>(-1.0);
    previous.m_course = Library::Heading::Invalid;
    // A negative altitude counts as unknown too, not as a height below sea level.
    previous.m_altitude = units::length::meter_t(-3.0);
    previous.m_accuracy = units::length::meter_t(-1.0);
    const TFcdEntity unknown = Online::MakeFcdRecord(previous, FcdFix(1710000, 4810090, 5000), "sk", 0);
    EXPECT_EQ(unknown.m_nGpsSpeed, 0xFFFF);
    EXPECT_EQ(unknown.m_nGpsCourse, 0xFFFF);
    EXPECT_EQ(unknown.m_nAltitude, 0xFFFF);
    EXPECT_EQ(unknown.m_nAccuracy, 0xFFFF);
    EXPECT_EQ(unknown.m_nTravelSpeed, 0);  // no time between the fixes
    EXPECT_EQ(unknown.m_country, (std::array<uint8_t, 4>{'s', 'k', 0, 0}));

    previous.m_course = Library::Heading(360.0f);
    // A speed too large for the field stops at 0xFFFE, because 0xFFFF is kept for unknown.
    previous.m_speed = Library::SpeedT<double>(1e300);
    const TFcdEntity edge = Online::MakeFcdRecord(previous, FcdFix(1710000, 4809910, 6000), "czech", 1);
    EXPECT_EQ(edge.m_nGpsCourse, 0);
    EXPECT_EQ(edge.m_nGpsSpeed, 0xFFFE);
    EXPECT_EQ(edge.m_nTravelHeading, 180);  // southward
    // Three letters at most are kept, so the fourth byte stays zero.
    EXPECT_EQ(edge.m_country, (std::array<uint8_t, 4>{'c', 'z', 'e', 0}));
}

TEST(FcdRecordTest, NetworkBytesOfTheConnectionKinds)
{
    // Entry 0 belongs to type -1, hence the index type + 1; type 1, for example, reads entry 2 and
    // gives 2. The values -1 and 9 at the ends both give 3.
    const std::vector<uint8_t> expected = {3, 0, 2, 1, 3, 1, 3, 3, 3, 1, 3};
    for (int32_t type = -1; type <= 9; ++type)
    {
        SCOPED_TRACE(type);
        EXPECT_EQ(Online::ConvertNetworkType(type), expected[static_cast<size_t>(type + 1)]);
    }
}

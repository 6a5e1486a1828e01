/*
 * Compares encoded traffic files with a golden file, first unchanged and then with overridden
 * fields. The second test applies the same values to the model and, at fixed offsets, to the
 * golden bytes; since whole files are compared, it also shows that an override moves or resizes
 * nothing else.
 */
#include "MapWriter/Traffic/TrafficFile.h"

#include "Support/WriterFixtures/TrafficSamples.h"

#include <gtest/gtest.h>

namespace
{
namespace TrafficSamples = MorvaTest::TrafficSamples;

TEST(TrafficFileTest, WritesTheGoldenFile)
{
    EXPECT_EQ(MapWriter::EncodeTrafficFile(TrafficSamples::GoldenModel()), TrafficSamples::GoldenFile());
}

// The lies land where the format keeps the true values.
TEST(TrafficFileTest, WritesLiesInPlaceOfTheTrueValues)
{
    MapWriter::TrafficFile file = TrafficSamples::GoldenModel();
    file.tag = 0;
    file.zeroField = 0x0102;
    // The count is only written: no records are added to match it.
    file.recordCount = 0x01020304;
    file.locations[0].detailOffset = 7;
    file.locations[0].detailLength = 9;
    file.locations[1].detail->roadCount = 3;
    file.locations[1].detail->pointCount = 0xFFFF;
    const MapWriter::Bytes bytes = MapWriter::EncodeTrafficFile(file);
    MapWriter::Bytes expected = TrafficSamples::GoldenFile();
    MapWriter::PutLittleEndian(expected, 0, uint32_t{0});
    MapWriter::PutLittleEndian(expected, 5, uint16_t{0x0102});
    MapWriter::PutLittleEndian(expected, 18, uint32_t{0x01020304});
    MapWriter::PutLittleEndian(expected, 22 + 12, int32_t{7});
    MapWriter::PutLittleEndian(expected, 22 + 16, uint32_t{9});
    // Location records start at 22, and 62 is where the detail of location 1 begins.
    MapWriter::PutLittleEndian(expected, 62 + 16, uint16_t{3});
    MapWriter::PutLittleEndian(expected, 62 + 26, uint16_t{0xFFFF});
    EXPECT_EQ(bytes, expected);
}
}  // namespace

#include "MapWriter/SpeedProfiles/SpeedProfileFile.h"

#include "Support/WriterFixtures/ByteReading.h"

#include <gtest/gtest.h>

namespace
{
// The table of the speed-profile file, byte by byte: N at 8, 100-byte curves from 10, 16-byte elements behind them
// at the offsets that roads refer to.
TEST(SpeedProfileFileTest, CurvesAndElementsStandWhereTheFileTableSays)
{
    MapWriter::SpeedProfileFile file;
    file.lead = {1, 2, 3, 4, 5, 6, 7, 8};
    MapWriter::SpeedProfileCurveRecord curve{0xA1B2C3D4, MapWriter::SpeedProfileShares(100)};
    curve.shares[95] = 37;
    file.curves = {curve, {5, MapWriter::SpeedProfileShares(50)}};
    file.elements = {{0x8000 | 90, {6, 0, 1, 1, 1, 1, 5}}};

    const MapWriter::WrittenSpeedProfileFile written = MapWriter::EncodeSpeedProfileFile(file);
    const MapWriter::Bytes& bytes = written.content;
    ASSERT_EQ(bytes.size(), 8u + 2 + 2 * 100 + 16);
    EXPECT_EQ(MorvaTest::Slice(bytes, 0, 8), (MapWriter::Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(MorvaTest::Slice(bytes, 8, 2), (MapWriter::Bytes{2, 0}));
    EXPECT_EQ(MorvaTest::U32At(bytes, 10), 0xA1B2C3D4u);
    EXPECT_EQ(bytes[14], 100);
    EXPECT_EQ(bytes[14 + 95], 37);
    EXPECT_EQ(MorvaTest::U32At(bytes, 110), 5u);
    EXPECT_EQ(bytes[114], 50);
    ASSERT_EQ(written.references, (std::vector<uint32_t>{210}));
    // Bit 15 of the free-flow word is not the speed's; Sunday's curve index comes first.
    EXPECT_EQ(MorvaTest::Slice(bytes, 210, 16),
              (MapWriter::Bytes{90, 0, 6, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 5, 0}));
}

TEST(SpeedProfileFileTest, ACountOverrideLiesAboutTheCurveTable)
{
    MapWriter::SpeedProfileFile file;
    file.curves = {{1, MapWriter::SpeedProfileShares(80)}};
    file.curveCountOverride = 3;
    const MapWriter::Bytes bytes = MapWriter::EncodeSpeedProfileFile(file).content;
    EXPECT_EQ(MorvaTest::Slice(bytes, 8, 2), (MapWriter::Bytes{3, 0}));
    EXPECT_EQ(bytes.size(), 110u);
}
}  // namespace

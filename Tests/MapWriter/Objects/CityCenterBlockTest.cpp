/*
 * Checks a city centre file that announces its block through a position word, with the block's
 * length in a word of its own.
 */
#include "MapWriter/Objects/CityCenterBlock.h"

#include "Support/WriterFixtures/ByteReading.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace
{
using MapWriter::Bytes;

// The block at 4, the position of its length word at 44, the word at 48 or where it is put.
TEST(CityCenterBlockWriterTest, AnnouncedBlockAndItsLengthWord)
{
    const std::vector<MapWriter::CityCenterGroup> groups{{1, {{{5, 6}, 12}}, {}}};
    const Bytes file = MapWriter::EncodeAnnouncedCityCenterFile(groups);
    ASSERT_EQ(file.size(), 52u);
    EXPECT_EQ(MorvaTest::Slice(file, 4, 16), (Bytes{1, 1, 1, 0, 5, 0, 0, 0, 6, 0, 0, 0, 12, 0, 0, 0}));
    EXPECT_EQ(MorvaTest::Slice(file, 44, 8), (Bytes{48, 0, 0, 0, 16, 0, 0, 0}));
    // The second argument takes the place of the default position 48; 4000 is 0x0FA0.
    EXPECT_EQ(MorvaTest::Slice(MapWriter::EncodeAnnouncedCityCenterFile(groups, 4000), 44, 4),
              (Bytes{0xA0, 0x0F, 0, 0}));

    // Four centres of 12 bytes need 48 bytes, but just 40 lie between the block's start and the
    // position word at 44.
    const std::vector<MapWriter::CityCenterGroup> tooMany{{1, std::vector<MapWriter::CityCenter>(4), {}}};
    EXPECT_THROW(MapWriter::EncodeAnnouncedCityCenterFile(tooMany), std::invalid_argument);
}
}  // namespace

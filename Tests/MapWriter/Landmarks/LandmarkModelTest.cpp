/*
 * Pins, byte for byte, a landmark block with two models and the chunk stream that one model's
 * chained calls build up.
 */
#include "MapWriter/Landmarks/LandmarkModel.h"

#include <gtest/gtest.h>

namespace
{
// Two records of 28 bytes behind the count, then each model with its texture at once, positions absolute.
TEST(LandmarkModelTest, BlockRecordsNameTheirModelsAndTexturesInTheFile)
{
    const MapWriter::Bytes block = MapWriter::EncodeLandmarkBlock(1000, {{{'a', 'b'}, {'t'}, {}}, {{'c'}, {}, -1}});
    ASSERT_EQ(block.size(), 4u + 2 * 28 + 4);
    const auto word = [&block](size_t at)
    { return uint32_t(block[at]) | uint32_t(block[at + 1]) << 8 | uint32_t(block[at + 2]) << 16 | uint32_t(block[at + 3]) << 24; };
    EXPECT_EQ(word(0), 2u);
    // The count and the two records take 4 + 2 × 28 = 60 bytes, so the first model stands at 1000
    // + 60 and its two bytes put the texture at 1062.
    EXPECT_EQ(word(4 + 16), 1060u);
    EXPECT_EQ(word(4 + 20), 1062u);
    EXPECT_EQ(word(4 + 24), 1u);
    EXPECT_EQ(word(32 + 16), 1063u);
    // An empty texture still gets a position, here 1064, the end of the block.
    EXPECT_EQ(word(32 + 20), 1064u);
    EXPECT_EQ(word(32 + 24), 0xFFFFFFFFu);
    EXPECT_EQ(MapWriter::Bytes(block.end() - 4, block.end()), (MapWriter::Bytes{'a', 'b', 't', 'c'}));
}

TEST(LandmarkModelTest, ChunksAsTheModelFormatLaysThemOut)
{
    const MapWriter::Bytes model =
        MapWriter::LandmarkModel().Colour(0x00112233).Vertices('W', {{1, -1, 2, 3, 4}}, {9}).Indices8({0}).End();
    EXPECT_EQ(model, (MapWriter::Bytes{'M', 'D', 'L', '1', 'C', 0x33, 0x22, 0x11, 0x00, 'W', 1, 0, 0, 0, 1, 0, 0xFF,
                                       0xFF, 2, 0, 3, 4, 9, 'i', 1, 0, 0, 0, 0, 'E'}));
}
}  // namespace

#include "MapBuilder/Output/CityCentreFiles.h"

#include "MapWriter/Rectangles/AreaHeader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace
{
int32_t I32At(const MapWriter::Bytes& bytes, size_t at)
{
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof(value));
    return value;
}

// The cell table entry of the cell that holds a point of the box.
uint32_t EntryAt(const MapWriter::Bytes& file, const MapWriter::Bounds& box, int32_t x, int32_t y)
{
    const int32_t rows = I32At(file, 12);
    const int32_t width = I32At(file, 16);
    const int32_t height = I32At(file, 20);
    const auto table = static_cast<size_t>(I32At(file, 40));
    const size_t cell = static_cast<size_t>((x - box.left) / width) * static_cast<size_t>(rows) +
                        static_cast<size_t>((y - box.bottom) / height);
    return static_cast<uint32_t>(I32At(file, table + 4 * cell));
}

// Two house blocks at the far corners of a map as wide as a continent (distant islands of one country): the address
// grid takes cells wider than 500 m, so that its table stays within about four million cells, and both blocks are
// in the cells of their houses. Held cell by cell, the grid of 500 m cells would need tens of gigabytes.
TEST(CityCentreFilesTest, TheAddressGridOfAWideMapStaysWithinItsCellLimit)
{
    const MapWriter::Bounds box{-4000000, 3000000, 4000000, -3000000};
    const std::vector<MapBuilder::AddressBlockPlace> blocks = {
        {16, {-3999000, -2999000, -3998000, -2999500}},
        {64, {3998000, 2999500, 3999000, 2999000}},
    };
    const auto files = MapBuilder::EncodeCityCentreFiles({}, {}, box, blocks);
    const MapWriter::Bytes& level0 = files.at(MapWriter::EMapFileKind::Area2);
    const int64_t columns = I32At(level0, 8);
    const int64_t rows = I32At(level0, 12);
    EXPECT_LE(columns * rows, int64_t{1} << 22);
    EXPECT_GT(I32At(level0, 16), 500);
    EXPECT_EQ(I32At(level0, 16), I32At(level0, 20));
    EXPECT_LT(level0.size(), (size_t{4} << 22) + 4096);
    EXPECT_NE(EntryAt(level0, box, -3998500, -2999200), MapWriter::AreaHeaderLayout::kEmptyCell);
    EXPECT_NE(EntryAt(level0, box, 3998500, 2999200), MapWriter::AreaHeaderLayout::kEmptyCell);
    EXPECT_EQ(EntryAt(level0, box, 0, 0), MapWriter::AreaHeaderLayout::kEmptyCell);
}

// A city's box keeps cells of 500 m.
TEST(CityCentreFilesTest, AnAddressGridOfACityHasCellsOf500m)
{
    const MapWriter::Bounds box{742000, 4375000, 745000, 4372000};
    const auto files = MapBuilder::EncodeCityCentreFiles({}, {}, box, {{16, {742100, 4372600, 742300, 4372400}}});
    const MapWriter::Bytes& level0 = files.at(MapWriter::EMapFileKind::Area2);
    EXPECT_EQ(I32At(level0, 16), 500);
    EXPECT_EQ(I32At(level0, 8), 7);
    EXPECT_EQ(I32At(level0, 12), 7);
    EXPECT_NE(EntryAt(level0, box, 742200, 4372500), MapWriter::AreaHeaderLayout::kEmptyCell);
}
}  // namespace

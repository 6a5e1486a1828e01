/*
 * Checks how LoadRectGeometries turns an encoded block of triangle fans and raster cells into
 * indexed meshes, one per kind. Most tests describe a block as an AreaGeometryBlock, have the
 * MapWriter encoder turn it into bytes and compare the area type, vertices and indices that come
 * back; a few write or patch the bytes directly. Failures come in two sorts: a block that ends too
 * early throws the stream's out_of_range, while one whose references, vertex counts or sizes
 * contradict each other throws corrupt_mesh.
 */
#include "MapReader/Source/MapReader/Areas/AreaGeometryReader.h"

#include "Library/Source/File/IStream.h"
#include "MapWriter/Areas/AreaGeometryBlock.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using MapReader::corrupt_mesh;
using MapReader::AreaReader::Helper::LoadRectGeometries;
using MapWriter::AreaGeometryBlock;
using MapWriter::AreaPoint;
using MapWriter::EAreaPointFormat;
using OutOfRange = Library::IStream<unsigned char>::out_of_range;
using Positions = std::vector<Library::LONGPOSITION>;
using Indices = std::vector<uint16_t>;

// A group stores a bit number and the mesh reports the mask made from it, so kind 3 in a block
// comes back as 1 << 3. These constants have to match the kinds 0, 3 and 15 used in the blocks
// below.
constexpr EAreaType kCity = 1u << 0;
constexpr EAreaType kWater = 1u << 3;
constexpr EAreaType kPark = 1u << 15;
constexpr EAreaType kAll = ~EAreaType{0};

AreaGeometryBlock Empty(EAreaPointFormat format)
{
    AreaGeometryBlock block;
    block.format = format;
    return block;
}

std::vector<std::shared_ptr<MapReader::IAreaGeometry>> Load(const AreaGeometryBlock& block, EAreaType mask = kAll)
{
    // The mask picks kinds by their bits; with the default kAll nothing is filtered out.
    return LoadRectGeometries(MapWriter::EncodeAreaGeometryBlock(block), mask);
}

// Square 0-1-2-3 as one fan of 4 points around vertex 0, then a second fan group around vertex 2 reusing vertex 1.
//
//   y -10  3 ---- 2        (stored y is north of the corner; the reader negates it)
//          |   /  | \ (second fan)
//   y   0  0 ---- 1 -- 4
//          0     10    20
AreaGeometryBlock Square(EAreaPointFormat format)
{
    AreaGeometryBlock block = Empty(format);
    // The first fan adds vertices 0 to 3. The second names 2 and 1 again and adds (20, 0) as
    // vertex 4, so seven points make five vertices. Tests that extend this mesh rely on 5 being
    // the next free index.
    block.groups.push_back(
        {3,
         {{{AreaPoint::Vertex(0, 0), AreaPoint::Vertex(10, 0), AreaPoint::Vertex(10, 10), AreaPoint::Vertex(0, 10)}},
          {{AreaPoint::Reference(2), AreaPoint::Reference(1), AreaPoint::Vertex(20, 0)}}}});
    return block;
}

TEST(AreaGeometryReaderTest, FansShareVerticesAcrossFanGroupsInBothPointFormats)
{
    for (const EAreaPointFormat format : {EAreaPointFormat::Short, EAreaPointFormat::Long})
    {
        SCOPED_TRACE(static_cast<int>(format));
        const auto meshes = Load(Square(format));
        ASSERT_EQ(meshes.size(), 1u);
        EXPECT_EQ(meshes[0]->GetAreaType(), kWater);
        // References add no vertex, and a stored y of 10 comes back as -10. A fan of n points
        // gives n - 2 triangles: two for the square and one for the second fan, nine indices in
        // all.
        EXPECT_EQ(meshes[0]->GetVertices(), (Positions{{0, 0}, {10, 0}, {10, -10}, {0, -10}, {20, 0}}));
        // Centre, newer point, older point.
        EXPECT_EQ(meshes[0]->GetIndices(), (Indices{0, 2, 1, 0, 3, 2, 2, 4, 1}));
    }
}

// The smallest raster cell, byte by byte: tag "2TRA", no groups, one water raster whose row 0 is 0x0001.
TEST(AreaGeometryReaderTest, TheSmallestRasterCell)
{
    // After the four tag bytes come the group count 0, the raster count 1, the kind 3 and row 0 as
    // a little-endian 16-bit word.
    std::vector<uint8_t> block{0x32, 0x54, 0x52, 0x41, 0x00, 0x01, 0x03, 0x01, 0x00};
    // The other 15 rows of two bytes each, all empty, which makes the block 39 bytes long.
    block.resize(block.size() + 30, 0);
    const auto meshes = LoadRectGeometries(std::move(block), kAll);
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0]->GetAreaType(), kWater);
    // A cell is 240 units wide and high and reaches north from the corner, so y runs from 0 to
    // -240. Its corners go out north-west, north-east, south-west, south-east, and the two
    // triangles share the diagonal 1-2.
    EXPECT_EQ(meshes[0]->GetVertices(), (Positions{{0, -240}, {240, -240}, {0, 0}, {240, 0}}));
    EXPECT_EQ(meshes[0]->GetIndices(), (Indices{0, 2, 1, 1, 2, 3}));
}

TEST(AreaGeometryReaderTest, RasterExtendsTheFanMeshOfItsKind)
{
    AreaGeometryBlock block = Square(EAreaPointFormat::ShortWithRaster);
    block.rasters.push_back({3, {}});
    // Row 15 is the northernmost, and the highest bit of a row is its easternmost column.
    block.rasters[0].rows[15] = 0x8000;  // the north-east cell
    const auto meshes = Load(block);
    ASSERT_EQ(meshes.size(), 1u);
    const Positions& vertices = meshes[0]->GetVertices();
    ASSERT_EQ(vertices.size(), 9u);
    // Column 15 starts at 15 * 240 = 3600 and row 15 ends at 16 * 240 = 3840, negated to -3840.
    // The fans took vertices 0 to 4, so the cell's first corner is number 5.
    EXPECT_EQ(vertices[5], Library::LONGPOSITION(3600, -3840));
    EXPECT_EQ(vertices[8], Library::LONGPOSITION(3840, -3600));
    const Indices& indices = meshes[0]->GetIndices();
    // The cell pattern 0, 2, 1, 1, 2, 3 moved up by the five fan vertices. Without that offset the
    // cell would be drawn with the square's corners.
    EXPECT_EQ(Indices(indices.end() - 6, indices.end()), (Indices{5, 7, 6, 6, 7, 8}));
}

// Cells go out row by row from the south, each row from the west, whatever runs the filled bits make.
TEST(AreaGeometryReaderTest, RasterCellsOfWholeRowsAndRunsInRowOrder)
{
    AreaGeometryBlock block = Empty(EAreaPointFormat::ShortWithRaster);
    block.rasters.push_back({3, {}});
    block.rasters[0].rows[0] = 0xFFFF;
    block.rasters[0].rows[1] = 0x8006;  // columns 1, 2 and 15
    const auto meshes = Load(block);
    ASSERT_EQ(meshes.size(), 1u);
    const Positions& vertices = meshes[0]->GetVertices();
    // 16 cells of the full row plus 3 of the next, at four vertices each. Neighbouring cells do
    // not share corners, even inside a run.
    ASSERT_EQ(vertices.size(), 4u * 19);
    // Vertices 60 to 63 belong to cell 15, the last of the full row.
    EXPECT_EQ(Positions(vertices.begin() + 60, vertices.begin() + 64),
              (Positions{{3600, -240}, {3840, -240}, {3600, 0}, {3840, 0}}));
    // Cells 16 and 17 are columns 1 and 2 of row 1. Their common edge at x = 480 appears twice,
    // once for either cell.
    EXPECT_EQ(
        Positions(vertices.begin() + 64, vertices.begin() + 72),
        (Positions{
            {240, -480}, {480, -480}, {240, -240}, {480, -240}, {480, -480}, {720, -480}, {480, -240}, {720, -240}}));
    EXPECT_EQ(Positions(vertices.end() - 4, vertices.end()),
              (Positions{{3600, -480}, {3840, -480}, {3600, -240}, {3840, -240}}));
    const Indices& indices = meshes[0]->GetIndices();
    ASSERT_EQ(indices.size(), 6u * 19);
    // The last cell is number 18, so its indices start at 18 * 4 = 72.
    EXPECT_EQ(Indices(indices.end() - 6, indices.end()), (Indices{72, 74, 73, 73, 74, 75}));
}

TEST(AreaGeometryReaderTest, ReferenceFlagsAndKindsAsTheFormatsDefine)
{
    // 16-bit: 0x8005 has only one flag bit and is a new vertex.
    AreaGeometryBlock shortBlock = Empty(EAreaPointFormat::Short);
    // Kind 67 checks the wrap: 67 - 64 = 3. The x value 0x8005 must also come back as 32773, not
    // as a negative number.
    shortBlock.groups.push_back({67, {{{AreaPoint::Vertex(0x8005, 1), AreaPoint::Vertex(1, 1), AreaPoint::Vertex(2, 2)}}}});
    const auto shortMeshes = Load(shortBlock);
    ASSERT_EQ(shortMeshes.size(), 1u);
    EXPECT_EQ(shortMeshes[0]->GetAreaType(), EAreaType{1} << 3);  // kind bits count modulo 64
    EXPECT_EQ(shortMeshes[0]->GetVertices()[0], Library::LONGPOSITION(0x8005, -1));

    // 32-bit: a reference is one word, 0x80000000 | index.
    AreaGeometryBlock longBlock = Empty(EAreaPointFormat::Long);
    longBlock.groups.push_back(
        {0,
         {{{AreaPoint::Vertex(0, 0), AreaPoint::Vertex(5, 0), AreaPoint::Vertex(5, 5), AreaPoint::Vertex(0, 5)}},
          {{AreaPoint::Reference(3), AreaPoint::Reference(0), AreaPoint::Reference(2)}}}});
    const MapWriter::Bytes bytes = MapWriter::EncodeAreaGeometryBlock(longBlock);
    // Tag 4, group count 1, group header 5 (kind byte and 32-bit payload size), then two fan
    // groups with a 4-byte header each. A new vertex takes 8 bytes and a reference 4, so the sum
    // is 62.
    EXPECT_EQ(bytes.size(), 4u + 1 + 5 + (4 + 4 * 8) + (4 + 3 * 4));
    const auto longMeshes = LoadRectGeometries(std::vector<uint8_t>(bytes), kAll);
    ASSERT_EQ(longMeshes.size(), 1u);
    // The fan 3, 0, 2 goes out as centre, newer, older, which is 3, 2, 0.
    EXPECT_EQ(Indices(longMeshes[0]->GetIndices().end() - 3, longMeshes[0]->GetIndices().end()), (Indices{3, 2, 0}));
}

TEST(AreaGeometryReaderTest, GroupsByMaskFirstOfAKindAndAscendingOrder)
{
    AreaGeometryBlock block = Empty(EAreaPointFormat::Short);
    // Two park groups stand on either side of an empty city group, with water last. File order
    // therefore differs from the ascending order of kinds that is expected back.
    block.groups.push_back(Square(EAreaPointFormat::Short).groups[0]);
    block.groups[0].kindBit = 15;
    block.groups.push_back({0, {}});               // payload 0: an empty city mesh
    block.groups.push_back({15, {{{AreaPoint::Vertex(1, 1), AreaPoint::Vertex(2, 1), AreaPoint::Vertex(2, 2)}}}});
    block.groups.push_back(Square(EAreaPointFormat::Short).groups[0]);  // water

    const auto all = Load(block);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->GetAreaType(), kCity);
    // A group without fans still yields a mesh, with no vertices; callers have to cope with that.
    EXPECT_TRUE(all[0]->GetVertices().empty());
    EXPECT_EQ(all[1]->GetAreaType(), kWater);
    EXPECT_EQ(all[2]->GetAreaType(), kPark);
    // Five vertices identify the square. The second park group, with three, is neither merged in
    // nor put in its place.
    EXPECT_EQ(all[2]->GetVertices().size(), 5u);  // the first park group

    const auto water = Load(block, kWater);
    ASSERT_EQ(water.size(), 1u);
    EXPECT_EQ(water[0]->GetAreaType(), kWater);
}

TEST(AreaGeometryReaderTest, BlocksWithoutMeshes)
{
    const MapWriter::Bytes square = MapWriter::EncodeAreaGeometryBlock(Square(EAreaPointFormat::Short));
    // None of these is an error: the reader answers with an empty list, even for a block too short
    // to hold a tag.
    const struct
    {
        const char* name;
        std::vector<uint8_t> block;
        EAreaType mask;
    } cases[] = {
        {"mask 0", square, 0},
        {"shorter than a tag", {0x31, 0x54, 0x52}, kAll},
        {"another tag", {0x33, 0x54, 0x52, 0x41, 0x01}, kAll},
        {"no groups, no raster", MapWriter::EncodeAreaGeometryBlock(Empty(EAreaPointFormat::ShortWithRaster)), kAll},
        {"an unasked group", square, kCity},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        EXPECT_TRUE(LoadRectGeometries(std::vector<uint8_t>(test.block), test.mask).empty());
    }
}

TEST(AreaGeometryReaderTest, TruncatedBlocksFailWithOutOfRange)
{
    const MapWriter::Bytes square = MapWriter::EncodeAreaGeometryBlock(Square(EAreaPointFormat::Short));
    AreaGeometryBlock waterRaster = Empty(EAreaPointFormat::ShortWithRaster);
    waterRaster.rasters.push_back({3, {}});
    MapWriter::Bytes raster = MapWriter::EncodeAreaGeometryBlock(waterRaster);
    // Takes half of the last row word away, so the block fails on its final read.
    raster.pop_back();
    // A fan group claiming 30000 fans of 30003 points in a few bytes: the count never sizes the point list.
    MapWriter::Bytes lyingCount = square;
    // Bytes 10 to 13 are the first fan group's header, behind the tag (4), the group count (1) and
    // the group header (5). The point count is stored less 3, so 30000 there means 30003 points.
    MapWriter::PutLittleEndian<uint16_t>(lyingCount, 10, 30000);
    MapWriter::PutLittleEndian<uint16_t>(lyingCount, 12, 30000);
    const struct
    {
        const char* name;
        std::vector<uint8_t> block;
    } cases[] = {
        {"only the tag", {0x31, 0x54, 0x52, 0x41}},
        {"cut inside a point", std::vector<uint8_t>(square.begin(), square.end() - 1)},
        {"cut inside the raster", raster},
        {"a lying fan count", lyingCount},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        EXPECT_THROW(LoadRectGeometries(std::vector<uint8_t>(test.block), kAll), OutOfRange);
    }
}

TEST(AreaGeometryReaderTest, MeshesThatWouldIndexOutsideTheirVerticesAreRefused)
{
    // Only the reference is changed, so the block still parses to its end. Index 5 is past even
    // the finished mesh, whose last vertex is 4.
    AreaGeometryBlock missingVertex = Square(EAreaPointFormat::Short);
    missingVertex.groups[0].fanGroups[1][0][0] = AreaPoint::Reference(5);  // five vertices so far: 0 to 4
    AreaGeometryBlock longMissingVertex = Square(EAreaPointFormat::Long);
    longMissingVertex.groups[0].fanGroups[1][0][1] = AreaPoint::Reference(0xFFFF);

    AreaGeometryBlock tooManyVertices = Empty(EAreaPointFormat::Short);
    std::vector<AreaPoint> fan;
    // 65537 points, one more than the 65536 that indices 0 to 65535 can name. Splitting i keeps x
    // below 0x4000 and so clear of the two flag bits that would turn a vertex into a reference; i
    // = 65536 becomes (0, 4).
    for (uint32_t i = 0; i <= 65536; ++i)
        fan.push_back(AreaPoint::Vertex(i & 0x3FFF, i >> 14));
    tooManyVertices.groups.push_back({3, {{fan}}});
    // 65534 fan vertices and a raster cell of 4 more in one mesh.
    AreaGeometryBlock rasterPastIndices = Empty(EAreaPointFormat::ShortWithRaster);
    // The fan alone would still fit; the cell's four corners bring the mesh to 65538 vertices. The
    // limit thus has to hold for the whole mesh, not for fans and raster separately.
    rasterPastIndices.groups.push_back({3, {{std::vector<AreaPoint>(fan.begin(), fan.begin() + 65534)}}});
    rasterPastIndices.rasters.push_back({3, {}});
    rasterPastIndices.rasters[0].rows[0] = 1;

    // The group claims 4 bytes fewer than its fan group holds.
    MapWriter::Bytes overrun = MapWriter::EncodeAreaGeometryBlock(Square(EAreaPointFormat::Short));
    // Bytes 6 to 9 are the group's payload size, and the true payload is everything behind the
    // first 10 bytes. The block itself is complete, so this is a contradiction and not a
    // truncation.
    MapWriter::PutLittleEndian<uint32_t>(overrun, 6, static_cast<uint32_t>(overrun.size() - 10 - 4));

    const struct
    {
        const char* name;
        std::vector<uint8_t> block;
    } cases[] = {
        {"16-bit reference past the vertices", MapWriter::EncodeAreaGeometryBlock(missingVertex)},
        {"32-bit reference past the vertices", MapWriter::EncodeAreaGeometryBlock(longMissingVertex)},
        {"more vertices than 16-bit indices name", MapWriter::EncodeAreaGeometryBlock(tooManyVertices)},
        {"a raster past 16-bit indices", MapWriter::EncodeAreaGeometryBlock(rasterPastIndices)},
        {"fans past their group", overrun},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        EXPECT_THROW(LoadRectGeometries(std::vector<uint8_t>(test.block), kAll), corrupt_mesh);
    }
}
}  // namespace

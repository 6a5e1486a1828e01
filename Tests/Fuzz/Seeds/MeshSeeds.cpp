// Seeds of the mesh readers, each behind the byte that MeshFuzzer reads to choose its reader: area geometry blocks
// of the three formats and landmark models; and the 2D city building records that City2DBlockFuzzer extrudes.
#include "Fuzz/Seeds/SeedFolder.h"
#include "Support/WriterFixtures/AreaMaps.h"

#include "MapWriter/Areas/AreaGeometryBlock.h"
#include "MapWriter/City2D/BuildingBlock.h"
#include "MapWriter/Landmarks/LandmarkModel.h"

#include <string_view>

namespace MorvaFuzz
{
namespace
{
// The reader byte goes first and the encoded bytes follow unchanged, so one corpus serves both
// formats: here 0 goes before area geometry blocks and 1 before landmark models. A wrong byte
// would hand the bytes to the other format's reader.
void AddMesh(const CSeedFolder& seeds, uint8_t reader, std::string_view name, const MapWriter::Bytes& bytes)
{
    MapWriter::Bytes input{reader};
    MapWriter::AppendBytes(input, bytes);
    seeds.Add("MeshFuzzer", name, input);
}
}  // namespace

void WriteMeshSeeds(const CSeedFolder& seeds)
{
    MapWriter::AreaGeometryBlock block = MorvaTest::AreaMaps::WaterSquare();
    AddMesh(seeds, 0, "area-16", MapWriter::EncodeAreaGeometryBlock(block));
    // One block serves three seeds and keeps what was set before. The rasters come last, so the
    // first two seeds are encoded without them.
    block.format = MapWriter::EAreaPointFormat::Long;
    AddMesh(seeds, 0, "area-32", MapWriter::EncodeAreaGeometryBlock(block));
    block.format = MapWriter::EAreaPointFormat::ShortWithRaster;
    block.rasters = {{3, {}}, {15, {}}};
    // Rows 0 to 4 of the first raster get one bit each, from bit 0 for the value 1 to bit 15 for
    // 0x8000. The second raster gets all 16 bits, in row 15 alone.
    block.rasters[0].rows = {1, 2, 4, 8, 0x8000};
    block.rasters[1].rows[15] = 0xFFFF;
    AddMesh(seeds, 0, "area-raster", MapWriter::EncodeAreaGeometryBlock(block));

    // The corners go round the quad, so the index lists 0, 1, 2 and 0, 2, 3 cut it along the
    // diagonal from corner 0 to corner 2.
    const std::vector<MapWriter::ModelVertex> quad{{0, 0, 0, 0, 0}, {100, 0, 0, 255, 0}, {100, 100, 500, 255, 255},
                                                   {0, 100, 500, 0, 255}};
    AddMesh(seeds, 1, "model-textured",
            MapWriter::LandmarkModel().Name("tower").Hover(700000, 4700000).Scale(10.0f).Vertices('V', quad)
                .Indices8({0, 1, 2, 0, 2, 3}).End());
    AddMesh(seeds, 1, "model-shaded",
            MapWriter::LandmarkModel().Colour(0x00808080).Flags(1u << 23).Vertices('W', quad, {0, 64, 128, 255})
                .Sequential().Vertices('U', quad).Indices16({0, 1, 2}).Vertices('w', quad, {1, 2, 3, 4}).End());

    const std::vector<std::vector<MapWriter::BuildingPoint>> square{{{0, 0}, {0, 10}, {10, 10}, {10, 0}}};
    const MapWriter::Building tall{205, std::pair<uint32_t, uint32_t>{300, 1200}, square, {0, 1, 2, 0, 2, 3}};
    const MapWriter::Building courtyard{7, std::nullopt, {square[0], {{2, 2}, {2, 4}, {4, 4}}}, {0, 1, 2, 5, 6, 7}};
    const MapWriter::Building triangle{1, std::nullopt, {{{0, 0}, {5, 9}, {9, 0}}}, {}};
    seeds.Add("City2DBlockFuzzer", "houses", MapWriter::EncodeBuildingRecords({tall, courtyard, triangle}));
    // 2147483647 is the largest signed 32-bit value, so adding any positive offset to this point
    // in 32 bits would overflow.
    const MapWriter::Building farOff{1, std::nullopt, {{{0, 0}, {0, 10}, {2147483647, 10}}}, {}};
    seeds.Add("City2DBlockFuzzer", "point-beyond-the-world", MapWriter::EncodeBuildingRecords({farOff}));
}
}  // namespace MorvaFuzz

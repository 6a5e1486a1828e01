// Seeds of the mesh readers, each behind the byte that MeshFuzzer reads to choose its reader: area geometry blocks
// of the three formats.
#include "Fuzz/Seeds/SeedFolder.h"
#include "Support/AreaMaps.h"

#include "MapWriter/Areas/AreaGeometryBlock.h"

#include <string_view>

namespace MorvaFuzz
{
namespace
{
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
    block.format = MapWriter::EAreaPointFormat::Long;
    AddMesh(seeds, 0, "area-32", MapWriter::EncodeAreaGeometryBlock(block));
    block.format = MapWriter::EAreaPointFormat::ShortWithRaster;
    block.rasters = {{3, {}}, {15, {}}};
    block.rasters[0].rows = {1, 2, 4, 8, 0x8000};
    block.rasters[1].rows[15] = 0xFFFF;
    AddMesh(seeds, 0, "area-raster", MapWriter::EncodeAreaGeometryBlock(block));
}
}  // namespace MorvaFuzz

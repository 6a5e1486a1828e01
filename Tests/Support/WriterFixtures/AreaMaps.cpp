/*
 * Builds small area maps for tests: a geometry block, a file of two tiles that uses it, and a map
 * folder that takes encoded files and adds a level-2 file of its own.
 */
#include "Support/WriterFixtures/AreaMaps.h"

#include "MapWriter/Container/MapFileWriter.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

namespace MorvaTest::AreaMaps
{
namespace
{
using MapWriter::AreaPoint;

MapWriter::Bytes Stored(MapWriter::Bytes content, bool compressed)
{
    // Plain content goes without the container as well, not just without compression.
    if (!compressed)
        return content;
    return MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map1, 4096).SetContent(std::move(content)).Build();
}
}  // namespace

MapWriter::AreaGeometryBlock WaterSquare()
{
    MapWriter::AreaGeometryBlock block;
    block.groups.push_back(
        {3,
         {{{AreaPoint::Vertex(0, 0), AreaPoint::Vertex(10, 0), AreaPoint::Vertex(10, 10), AreaPoint::Vertex(0, 10)}},
          {{AreaPoint::Reference(2), AreaPoint::Reference(1), AreaPoint::Vertex(20, 0)}}}});
    return block;
}

MapWriter::AreaTileFile TwoTiles(const MapWriter::Bounds& box)
{
    const int32_t middle = box.left + (box.right - box.left) / 2;
    const MapWriter::Bounds west{box.left, box.top, middle, box.bottom};
    const MapWriter::Bounds east{middle, box.top, box.right, box.bottom};
    MapWriter::AreaGeometryBlock park;
    park.format = MapWriter::EAreaPointFormat::ShortWithRaster;
    park.rasters.push_back({15, {}});
    park.rasters[0].rows[0] = 1;

    MapWriter::AreaTileFile file;
    file.box = box;
    file.splitStep = 1000;
    // The split is counted in steps of 1000 from the left edge: a box from 700000 to 800000 has
    // its middle at 750000 and splits at 50. A half width that is no multiple of 1000 is rounded
    // down, which puts the split left of the edge the rectangles share.
    file.tree = MapWriter::KdNode::Split(false, static_cast<uint32_t>((middle - box.left) / 1000), false,
                                         MapWriter::KdNode::Leaf(0), MapWriter::KdNode::Leaf(1));
    const MapWriter::Bytes water = MapWriter::EncodeAreaGeometryBlock(WaterSquare());
    file.tiles = {{{{west, water, {}}, {west, MapWriter::EncodeAreaGeometryBlock(park), {}}}}, {{{east, water, {}}}}};
    return file;
}

MapWriter::MapFolder Folder(const std::string& code, const std::map<MapWriter::EMapFileKind, MapWriter::Bytes>& files,
                            bool compressed)
{
    MapWriter::MapHeader header = CountryMapHeader(code);
    MapWriter::MapFolder folder;
    folder.code = code;
    // The header holds the lower left corner and the size, so y is the bottom edge. This must be
    // set before the level-2 file is encoded from the header.
    if (code == "wcl")
    {
        folder.folderName = "wcl";
        header.x = kWorldBox.left;
        header.y = kWorldBox.bottom;
        header.width = kWorldBox.right - kWorldBox.left;
        header.height = kWorldBox.top - kWorldBox.bottom;
    }
    folder.files.files[MapWriter::EMapFileKind::Level2] = Stored(CountryLevel2Content(header).content, compressed);
    // Runs after the level-2 file is in place, so a Level2 entry in files replaces it.
    for (const auto& [kind, bytes] : files)
        folder.files.files[kind] = Stored(bytes, compressed);
    return folder;
}
}  // namespace MorvaTest::AreaMaps

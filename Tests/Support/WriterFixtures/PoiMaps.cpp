#include "Support/WriterFixtures/PoiMaps.h"

#include "Support/WriterFixtures/CountryMapFolder.h"
#include "Support/WriterFixtures/NameMapFolder.h"

#include <utility>

namespace MorvaTest
{
MapWriter::MapFolder PoiMapFolder(const std::string& code, const MapWriter::PoiFile& poi,
                                  MapWriter::WrittenPoiFile& written)
{
    MapWriter::MapFolder folder = CountryMapFolder(code);
    written = MapWriter::EncodePoiFile(poi);
    folder.files.files[MapWriter::EMapFileKind::PoiTree] = BlockCompressedMapFile(written.content);
    return folder;
}

MapWriter::PoiEntry PoiRecord(uint16_t category, int32_t x, int32_t y, std::optional<std::string> name)
{
    MapWriter::PoiEntry poi;
    poi.category = category;
    poi.x = x;
    poi.y = y;
    poi.name = std::move(name);
    return poi;
}

MapWriter::PoiCategoryBlock PoiBlock(uint16_t category, std::vector<MapWriter::PoiEntry> pois)
{
    MapWriter::PoiCategoryBlock block;
    block.category = category;
    block.pois = std::move(pois);
    return block;
}

MapWriter::PoiTile PoiTileOf(std::vector<MapWriter::PoiCategoryBlock> blocks)
{
    MapWriter::PoiTile tile;
    tile.blocks = std::move(blocks);
    return tile;
}
}  // namespace MorvaTest

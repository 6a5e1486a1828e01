#include "Support/Level2Blocks.h"

#include "MapWriter/Container/MapFileWriter.h"
#include "Support/CountryMapFolder.h"

namespace MorvaTest
{
Level2Blocks CountryMapWithLevel2Blocks(const std::string& code, const std::vector<MapWriter::Bytes>& blocks)
{
    Level2Blocks map{CountryMapFolder(code), {}, {}};
    MapWriter::Bytes content = CountryLevel2Content(CountryMapHeader(code)).content;
    for (const MapWriter::Bytes& block : blocks)
    {
        map.positions.push_back(static_cast<uint32_t>(content.size()));
        map.sizes.push_back(static_cast<uint32_t>(block.size()));
        MapWriter::AppendBytes(content, block);
    }
    map.folder.files.files[MapWriter::EMapFileKind::Level2] =
        MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map1, 4096).SetContent(content).Build();
    return map;
}

uint32_t Level2BlocksStart(const std::string& code)
{
    return static_cast<uint32_t>(CountryLevel2Content(CountryMapHeader(code)).content.size());
}
}  // namespace MorvaTest

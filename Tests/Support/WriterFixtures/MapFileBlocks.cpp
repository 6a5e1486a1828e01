#include "Support/WriterFixtures/MapFileBlocks.h"

#include "MapWriter/Container/MapFileWriter.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

namespace MorvaTest
{
PlacedBlocks WithBlocks(MapWriter::MapFolder folder, MapWriter::EMapFileKind kind, MapWriter::Bytes lead,
                        const std::vector<MapWriter::Bytes>& blocks)
{
    PlacedBlocks placed{std::move(folder), {}, {}};
    for (const MapWriter::Bytes& block : blocks)
    {
        placed.positions.push_back(static_cast<uint32_t>(lead.size()));
        placed.sizes.push_back(static_cast<uint32_t>(block.size()));
        MapWriter::AppendBytes(lead, block);
    }
    placed.folder.files.files[kind] =
        MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map1, 4096).SetContent(lead).Build();
    return placed;
}

PlacedBlocks CountryMapWithLevel2Blocks(const std::string& code, const std::vector<MapWriter::Bytes>& blocks)
{
    return WithBlocks(CountryMapFolder(code), MapWriter::EMapFileKind::Level2,
                      CountryLevel2Content(CountryMapHeader(code)).content, blocks);
}

uint32_t Level2BlocksStart(const std::string& code)
{
    return static_cast<uint32_t>(CountryLevel2Content(CountryMapHeader(code)).content.size());
}
}  // namespace MorvaTest

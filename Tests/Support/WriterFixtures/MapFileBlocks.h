#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Folder/MapFileKind.h"
#include "MapWriter/Folder/MapFolder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace MorvaTest
{
// A map folder whose file of one kind carries the given blocks behind its lead content, block-compressed, with
// each block's file position and size: the blocks of bridges, tunnels and exits in the level-2 file of a country
// map (CountryMapFolder), address-point sections and blocks, the border blocks of the world map.
//
//   const MorvaTest::PlacedBlocks map = MorvaTest::CountryMapWithLevel2Blocks("deu", {MapWriter::EncodeBrunnelBlock(b)});
//   Write(map.folder);  // the block at map.positions[0], map.sizes[0] bytes long
struct PlacedBlocks
{
    MapWriter::MapFolder folder;
    std::vector<uint32_t> positions;
    std::vector<uint32_t> sizes;
};

PlacedBlocks WithBlocks(MapWriter::MapFolder folder, MapWriter::EMapFileKind kind, MapWriter::Bytes lead,
                        const std::vector<MapWriter::Bytes>& blocks);
PlacedBlocks CountryMapWithLevel2Blocks(const std::string& code, const std::vector<MapWriter::Bytes>& blocks);
// Where the first of those blocks lies, for blocks that hold file positions of their own.
uint32_t Level2BlocksStart(const std::string& code);
}  // namespace MorvaTest

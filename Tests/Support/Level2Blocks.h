#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Folder/MapFolder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace MorvaTest
{
// A country map folder (CountryMapFolder) whose level-2 content carries the given blocks behind its rectangles,
// with each block's file position, as the blocks of bridges, tunnels and exits lie in that file.
//
//   const MorvaTest::Level2Blocks map = MorvaTest::CountryMapWithLevel2Blocks("deu", {MapWriter::EncodeBrunnelBlock(b)});
//   Write(map.folder);  // the block at map.positions[0], map.sizes[0] bytes long
struct Level2Blocks
{
    MapWriter::MapFolder folder;
    std::vector<uint32_t> positions;
    std::vector<uint32_t> sizes;
};

Level2Blocks CountryMapWithLevel2Blocks(const std::string& code, const std::vector<MapWriter::Bytes>& blocks);
// Where the first of those blocks lies, for blocks that hold file positions of their own.
uint32_t Level2BlocksStart(const std::string& code);
}  // namespace MorvaTest

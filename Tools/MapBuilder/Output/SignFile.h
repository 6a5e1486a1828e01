#pragma once

#include "MapBuilder/Network/RoadGuidance.h"
#include "MapWriter/Bytes.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The sign file (".sgn") of a map without united rectangles: the palette of the signposts' colours (entry i at
// 1 + 12 × i), then the sign records of the roads with signposts. The records' sizes do not depend on the offsets
// they hold, so that their places are known before the names and roads they point to are written.
//
//   const SignFile placed = EncodeSignFile(guidance, roadCount, {}, {});         // where each record will lie
//   ... the names (texts) and the level-0 roads (roadOffsets) ...
//   const SignFile file = EncodeSignFile(guidance, roadCount, texts, roadOffsets);  // the same places
namespace MapBuilder
{
struct SignFile
{
    MapWriter::Bytes content;
    std::vector<uint32_t> signOffsets;  // by road: its sign record, kNoSideRecord for none
};

// The texts the sign records name, each once.
std::vector<std::string> SignTexts(const RoadGuidance& guidance);

// textOffsets by text and roadOffsets by road; empty to lay the records out with offsets 0.
SignFile EncodeSignFile(const RoadGuidance& guidance, size_t roadCount,
                        const std::map<std::string, uint32_t>& textOffsets, const std::vector<uint32_t>& roadOffsets);
}  // namespace MapBuilder

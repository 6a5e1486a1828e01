#pragma once

#include "MapReader/Source/MapReader/CompactGraph/CompactGraph.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace RouteCompute::Overlay
{
// The prohibited manoeuvres over via roads of one map's graph as states of a drive: a node per road leaving a
// junction (its entry), and a copy of an entry's road for each way in that may go on to complete such a manoeuvre
// (the roads driven last that begin one). The turns of a copy are its road's, but the one that completes a
// manoeuvre, and a turn onto a road that begins or goes on with one leads to its copy. A drive over the entries and
// copies then takes no banned manoeuvre, and any drive that takes none is one of them: the search drops a candidate
// whose roads driven last, with it, are a manoeuvre's, however it came there. The copies are numbered after the
// entries (entries.size() + copy), and each copies an entry.
//
//   const ViaRoadBanStates states = FindViaRoadBanStates(graph);
//   if (const auto copy = states.turns.find(ViaRoadBanStates::Key(from, to)); copy != states.turns.end()) ...
struct ViaRoadBanStates
{
    static uint64_t Key(uint32_t high, uint32_t low) { return uint64_t{high} << 32 | low; }

    std::vector<uint32_t> copies;  // by copy: the entry it copies
    // By (node, the entry turned onto): the copy the turn leads to; the entry itself where none is given.
    std::unordered_map<uint64_t, uint32_t> turns;
    // (copy, road offset): the turn from the copy onto the road completes a prohibited manoeuvre.
    std::unordered_set<uint64_t> banned;
};

// Only the manoeuvres that end on a road the search checks for them (one with the prohibited attribute).
ViaRoadBanStates FindViaRoadBanStates(const MapReader::CompactGraph& graph);
}  // namespace RouteCompute::Overlay

/*
 * Encodes the graph twice to settle offsets that depend on one another. LayOutRoutingGraph runs
 * the encoders with placeholders and keeps where the junctions come to lie; EncodeRoutingGraph
 * runs them with the true offsets and checks the junctions against that layout. Level 0 goes first
 * in both, because the levels above take its prohibited-manoeuvre offsets.
 */
#include "MapBuilder/Output/RoutingGraph.h"

#include "MapBuilder/Output/UpperGraph.h"

#include <stdexcept>

namespace MapBuilder
{
namespace
{
constexpr size_t kTop = kGraphLevels - 1;

// The junctions' offsets on the level above, or none on the top level.
std::vector<uint32_t> UpOffsets(const JunctionOffsets& junctions, size_t level, size_t count)
{
    // The top level has no entry above it to read, so zeros say that no junction goes on upwards.
    return level < kTop ? junctions[level + 1] : std::vector<uint32_t>(count, 0);
}

// Per junction 1 when the level holds it, else 0: what the records need to know of offsets they do not have yet.
std::vector<uint32_t> Placeholders(const RoadNetwork& network, size_t level)
{
    std::vector<uint32_t> placeholders(network.junctions.size(), 0);
    // The layout asks for kTop + 1 in its last round; these zeros match what UpOffsets gives the
    // top level.
    if (level > kTop)
        return placeholders;
    const std::vector<bool> on = JunctionsOnLevel(network, level);
    for (size_t junction = 0; junction < on.size(); ++junction)
        placeholders[junction] = on[junction] ? 1 : 0;
    return placeholders;
}
}  // namespace

JunctionOffsets LayOutRoutingGraph(const RoadNetwork& network, const std::vector<uint32_t>& logisticOffsets,
                                   const Level0JunctionChange& change)
{
    const std::vector<uint32_t> noRoads(network.roads.size(), 0);
    JunctionOffsets placeholders;
    for (size_t level = 1; level <= kTop; ++level)
        placeholders[level] = Placeholders(network, level);
    // The level-0 blocks of prohibited manoeuvres lie where they will: their sizes do not depend on the road
    // offsets they hold.
    const Level0Graph level0 = EncodeLevel0Graph(network, noRoads, placeholders, !logisticOffsets.empty(), change);
    JunctionOffsets junctions;
    junctions[0] = level0.junctionOffsets;
    const std::vector<uint32_t> attributeWords = ElementAttributeWords(network);
    // Both neighbouring levels come in as placeholders, so no upper level waits for another's
    // result.
    for (size_t level = 1; level <= kTop; ++level)
        junctions[level] = EncodeUpperGraph(network, level, attributeWords, noRoads, Placeholders(network, level - 1),
                                            Placeholders(network, level + 1), level0.prohibitedOffsets, logisticOffsets)
                               .junctionOffsets;
    return junctions;
}

std::array<MapWriter::Bytes, kGraphLevels> EncodeRoutingGraph(const RoadNetwork& network,
                                                              const std::vector<uint32_t>& roadOffsets,
                                                              const JunctionOffsets& junctions,
                                                              const std::vector<uint32_t>& logisticOffsets,
                                                              const Level0JunctionChange& change)
{
    std::array<MapWriter::Bytes, kGraphLevels> files;
    const size_t count = network.junctions.size();
    Level0Graph level0 = EncodeLevel0Graph(network, roadOffsets, junctions, !logisticOffsets.empty(), change);
    bool moved = level0.junctionOffsets != junctions[0];
    // Moves the content alone; prohibitedOffsets is still read for the levels above.
    files[0] = std::move(level0.content);
    const std::vector<uint32_t> attributeWords = ElementAttributeWords(network);
    for (size_t level = 1; level <= kTop; ++level)
    {
        UpperGraph file =
            EncodeUpperGraph(network, level, attributeWords, roadOffsets, junctions[level - 1],
                             UpOffsets(junctions, level, count), level0.prohibitedOffsets, logisticOffsets);
        moved = moved || file.junctionOffsets != junctions[level];
        files[level] = std::move(file.content);
    }
    // The files link to junctions by the laid-out offsets, so a single moved junction would leave
    // links pointing at the wrong place. Logistics offsets or a change that differ from those
    // given to the layout can lead here.
    if (moved)
        throw std::logic_error("graph junctions moved when the offsets they hold were filled in");
    return files;
}
}  // namespace MapBuilder

#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace MapBuilder
{
// What the builder left out, by reason, with the first ids for the messages.
struct Skipped
{
    std::map<std::string, uint64_t> tags;  // "key" or "key=value"
    uint64_t waysOutside = 0;              // ways without two neighbouring nodes in the extract
    uint64_t clippedWays = 0;              // ways cut where they leave the extract; their parts inside are kept
    uint64_t clippedNodes = 0;             // the nodes of clipped ways that the extract does not hold
    uint64_t degenerateWays = 0;
    uint64_t repeatedRoads = 0;  // stretches of a way that repeat another's points, merged into that road
    uint64_t restrictions = 0;
    uint64_t areas = 0;
    uint64_t buildings = 0;        // buildings left out; those whose height tags were refused are kept
    uint64_t buildingHeights = 0;  // buildings whose height tags were refused
    uint64_t landmarks = 0;        // notable buildings left without a landmark model; their blocks are kept
    uint64_t pois = 0;
    uint64_t addresses = 0;  // objects with an address ("addr:*") other than a house number of a node or building
    std::map<std::string, uint64_t> houseNumbers;  // the house numbers left out, by reason
    std::vector<std::string> messages;  // the first kMaxMessages

    static constexpr size_t kMaxMessages = 20;
    void Note(std::string message)
    {
        if (messages.size() < kMaxMessages)
            messages.push_back(std::move(message));
    }
};
}  // namespace MapBuilder

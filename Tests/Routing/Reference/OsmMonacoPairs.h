#pragma once

#include "Support/RoutingGraph/OsmCarRules.h"
#include "Support/Samples/OsmBlobs.h"

#include "Library/Source/Geo/LongPosition.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace RoutingTest
{
// The seeded car pairs on the Monaco extract that the checks over the extract route: 500 in all, the first 40
// under the sanitizers unless the environment variable names another count.
inline constexpr size_t kAllOsmPairs = 500;

inline size_t OsmPairCount(const char* variable)
{
    constexpr size_t kPairsUnderSanitizers = 40;
    const char* count = std::getenv(variable);
    return count != nullptr ? std::min<size_t>(std::stoul(count), kAllOsmPairs) : kPairsUnderSanitizers;
}

// "43.73290, 7.41021", as a route request takes it.
inline std::string Degrees(const Library::LONGPOSITION& position)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(5) << '"' << position.lY / 1e5 << ", " << position.lX / 1e5 << '"';
    return text.str();
}

inline const MorvaTest::RoutingGraph::OsmCarRules& MonacoCarRules()
{
    static const MorvaTest::RoutingGraph::OsmCarRules rules(MorvaTest::OsmExtractPath());
    return rules;
}

// The ends of the seeded pairs, pair i from node 2i to node 2i + 1.
inline const std::vector<Library::LONGPOSITION>& OsmPairEnds()
{
    static const std::vector<Library::LONGPOSITION> nodes = MonacoCarRules().RandomNodes(2 * kAllOsmPairs, 2026);
    return nodes;
}
}  // namespace RoutingTest

#pragma once

#include "Support/Environment/BuildPaths.h"
#include "Support/RoutingGraph/OsmCarRules.h"
#include "Support/Samples/OsmBlobs.h"

#include "Library/Source/Geo/LongPosition.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace RoutingTest
{
// A real extract of Data/osm that the route checks over the extract itself run on, with the map the build makes of
// it (Apps/CMakeLists.txt).
struct OsmExtract
{
    const char* name;  // its file's, Data/osm/NAME.osm.pbf
    const char* code;  // the map's
    // Seeded pairs each check routes unless an environment variable names another count: as many as keep the
    // checks of the eight extracts within four CPU-minutes of the sanitizer tree (100 pairs each take 4.7).
    size_t pairsByDefault;
    bool leftHandTraffic = false;  // a fact of the place, as the turns across the oncoming traffic are priced

    std::string Path() const { return MorvaTest::OsmExtractPath(name); }
    std::filesystem::path MapsFolder() const { return MorvaTest::ExtractMapsFolder(name); }
};

inline constexpr OsmExtract kMonaco{"monaco", "mco", 30};
inline constexpr OsmExtract kAndorra{"andorra", "and", 30};
inline constexpr OsmExtract kKrems{"krems", "aut", 30};
inline constexpr OsmExtract kNorthBayreuth{"north-bayreuth", "deu", 30};
inline constexpr OsmExtract kLiechtenstein{"liechtenstein", "lie", 30};
inline constexpr OsmExtract kBaltimore{"baltimore", "usa", 30};
inline constexpr OsmExtract kSingaporeBayfront{"singapore-bayfront", "sgp", 30, /*leftHandTraffic=*/true};
inline constexpr OsmExtract kMoscow{"moscow", "rus", 30};

// The seeded car pairs that the checks over an extract route: 500 in all, the extract's first few unless the
// environment variable names another count.
inline constexpr size_t kAllOsmPairs = 500;

inline size_t OsmPairCount(const OsmExtract& extract, const char* variable)
{
    const char* count = std::getenv(variable);
    return count != nullptr ? std::min<size_t>(std::stoul(count), kAllOsmPairs) : extract.pairsByDefault;
}

// "43.73290, 7.41021", as a route request takes it.
inline std::string Degrees(const Library::LONGPOSITION& position)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(5) << '"' << position.lY / 1e5 << ", " << position.lX / 1e5 << '"';
    return text.str();
}

// The traveller's rules of the extract, read once per process.
inline const MorvaTest::RoutingGraph::OsmCarRules&
OsmRulesOf(const OsmExtract& extract,
           MorvaTest::RoutingGraph::OsmCarRules::ETraveller traveller = MorvaTest::RoutingGraph::OsmCarRules::ETraveller::Car)
{
    using MorvaTest::RoutingGraph::OsmCarRules;
    static std::map<std::pair<std::string, OsmCarRules::ETraveller>, std::unique_ptr<OsmCarRules>> read;
    std::unique_ptr<OsmCarRules>& rules = read[{extract.name, traveller}];
    if (!rules)
        rules = std::make_unique<OsmCarRules>(extract.Path(), traveller);
    return *rules;
}

// The ends of the extract's seeded pairs for the traveller, pair i from node 2i to node 2i + 1.
inline std::vector<Library::LONGPOSITION>
OsmPairEnds(const OsmExtract& extract,
            MorvaTest::RoutingGraph::OsmCarRules::ETraveller traveller = MorvaTest::RoutingGraph::OsmCarRules::ETraveller::Car)
{
    return OsmRulesOf(extract, traveller).RandomNodes(2 * kAllOsmPairs, 2026);
}
}  // namespace RoutingTest

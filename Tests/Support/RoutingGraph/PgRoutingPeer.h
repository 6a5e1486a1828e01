#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace MorvaTest::RoutingGraph
{
// pgRouting's answer for one pair: the vertices of its graph nearest the two points, how far away each lies, and the
// length of its shortest directed path between them over the car roads.
struct PeerRoute
{
    long long fromVertex = 0;
    long long toVertex = 0;
    double fromSnapMetres = 0;
    double toSnapMetres = 0;
    std::optional<double> metres;  // none when pgRouting finds no path
};

struct PeerAnswer
{
    std::vector<PeerRoute> routes;  // one per pair, in order, when the peer answered
    std::string failure;            // what the peer printed when it did not answer: a missing tool, a failed step
};

// Runs Tests/Routing/Peer/pgrouting.sh over the extract (Data/osm) for the pairs of positions: a private
// PostgreSQL server with pgRouting, loaded by osm2pgrouting, answers and is removed again. The tools are installed by
// scripts/install-deps.sh; without them the answer is a failure, never an empty success.
PeerAnswer AskPgRouting(const std::string& extractPath,
                        const std::vector<std::pair<Library::LONGPOSITION, Library::LONGPOSITION>>& pairs);

// Farther than the rounding of a position to 1e-5 degree: pgRouting has no vertex at the junction.
constexpr double kPeerSnapMetres = 2;

// "72.700000 m", or "no path" for none.
std::string PrintMetres(const std::optional<double>& metres);
}  // namespace MorvaTest::RoutingGraph

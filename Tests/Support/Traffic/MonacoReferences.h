#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapBuilder/Output/MapBuild.h"
#include "MapWriter/Traffic/OpenLRReference.h"
#include "Support/Traffic/NetworkPaths.h"

#include <string>
#include <vector>

namespace MorvaTest
{
// The roads of the Monaco extract (Data/osm) and the map "mco" the builder makes of them.
struct MonacoRoads
{
    MapBuilder::RoadNetwork network;
    MapBuilder::MapBuild build;
};

// Built on first use and kept.
const MonacoRoads& Monaco();

struct ReferencePath
{
    std::string what;
    NetworkPath path;
    std::vector<MapWriter::OpenLRPoint> points;
};

// Shortest vehicle paths between junctions near places of Monaco, so that their first and last points describe
// them (one has a further point half way), with those points.
std::vector<ReferencePath> MonacoReferencePaths();

// The points as the peer's encoder (encode.js) takes them: "lon lat bearing distance frc fow lfrcnp" in degrees and
// metres, joined by ";".
std::string PeerPoints(const std::vector<MapWriter::OpenLRPoint>& points);
}  // namespace MorvaTest

#pragma once

#include "Support/Samples/CompressedFixtures.h"

#include <string>
#include <vector>

// Real binary map data for codec tests and benchmarks: the blobs of the OpenStreetMap extract in Data/osm
// (© OpenStreetMap contributors, ODbL 1.0; see the README there), inflated. The first holds the file's OSMHeader
// block, every later one a PrimitiveBlock of map data.
namespace MorvaTest
{
// Read and inflated on the first call; throws std::runtime_error when the file is missing or broken.
const std::vector<Bytes>& OsmBlobs();

// The file of an extract of Data/osm, Monaco's unless named, for the tests that read it whole (the map builder's,
// the route checks over the extract itself).
std::string OsmExtractPath(const std::string& name = "monaco");
}  // namespace MorvaTest

/*
 * Turns one OpenStreetMap extract into a finished map in memory. Four readers gather their share
 * of the file in a single visit, the network, areas, buildings and landmarks are built from what
 * they took, and the results are then encoded and given a search index. The steps share the
 * ExtractMap being filled and take their input from fields set earlier, so their order matters.
 * Nothing is caught here: a step that throws ends the build without a result.
 */
#include "MapBuilder/Output/ExtractMap.h"

#include "MapBuilder/Network/Guidance.h"
#include "MapBuilder/Network/HouseNumbers.h"
#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Network/SeaBuilder.h"
#include "MapBuilder/Osm/BorderReader.h"
#include "MapBuilder/Osm/ExtractReader.h"
#include "MapBuilder/Osm/GuidanceReader.h"
#include "MapBuilder/Osm/SearchExtras.h"
#include "MapBuilder/Output/PoiTree.h"
#include "MapBuilder/Output/RoadNames.h"
#include "MapBuilder/Output/SearchIndexFile.h"
#include "MapBuilder/Output/WorldBorders.h"

#include <chrono>
#include <memory>
#include <vector>

namespace MapBuilder
{
namespace
{
MapIdentity IdentityOf(const std::string& code, int64_t newestEdit, const MapSide& side)
{
    // The edit time counts seconds from 1970 in UTC. Rounding down to whole days gives the
    // calendar date: 86400 becomes 2 January 1970, of which the identity keeps year 1970 and month
    // 1.
    const std::chrono::year_month_day day{
        std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(newestEdit)))};
    return {code, static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())), side.leftHand};
}
}  // namespace

ExtractMap BuildExtractMap(const std::string& path, const std::string& code, Progress& progress)
{
    ExtractMap built;
    progress.Step("reading " + path);
    // One decoding of the file for all the readers.
    const std::unique_ptr<PassReader<Extract>> extractReader = ExtractPassReader(path);
    const std::unique_ptr<PassReader<GuidanceExtract>> guidanceReader = GuidancePassReader();
    const std::unique_ptr<PassReader<SearchExtras>> extrasReader = SearchExtrasPassReader();
    const std::unique_ptr<PassReader<std::vector<BorderLine>>> borderReader = BorderPassReader();
    VisitExtract(path, {extractReader.get(), guidanceReader.get(), extrasReader.get(), borderReader.get()});
    // Take has to wait for the visit above, which is what feeds the readers.
    built.extract = extractReader->Take();
    const GuidanceExtract guidance = guidanceReader->Take();
    const SearchExtras extras = extrasReader->Take();
    built.borders = borderReader->Take();
    // A reference into the result, so what the later steps note in extract.skipped reaches the
    // caller with it.
    Extract& extract = built.extract;
    progress.Step("building the road network of " + std::to_string(extract.ways.size()) + " ways");
    built.network = BuildNetwork(extract);
    KeepStorableNames(built.network, extract.cityCentres, extract.skipped);
    KeepStorablePoiTexts(extract.pois, extract.skipped);
    progress.Step("adding the built-up areas, level crossings, cameras and signs");
    built.guidance = AddGuidance(built.network, guidance);
    progress.Step("placing the house numbers");
    PlaceHouses(built.network, extras.addresses, extract.skipped);
    progress.Step("cutting " + std::to_string(extract.landUse.size()) + " land-use areas and the sea of " +
                  std::to_string(extract.coastline.size()) + " coastline pieces into triangles");
    built.areas = BuildLandAndSea(extract);
    progress.Step("cutting the roofs of " + std::to_string(extract.buildings.size()) + " buildings");
    built.buildings = BuildFootprints(extract.buildings, extract.skipped);
    built.landmarks = BuildLandmarks(extract.landmarks, extract.skipped);
    progress.Step("writing the map");
    // A regional map keeps to the side of its country.
    built.side = MapDrivingSide(extract.drivingSides, code.substr(0, 3));
    // IdentityOf reads built.side, so the side must be settled first. The identity keeps the full
    // code; only the look-up of the side shortens it, "mcoab" to "mco".
    built.map = BuildMap(built.network, extract.cityCentres, built.areas, extract.pois,
                         IdentityOf(code, extract.newestEdit, built.side), EFileBlocks::Brotli, {}, built.guidance,
                         built.buildings, built.landmarks);
    AddSearchIndex(built.map, built.network, extract.cityCentres, extract.pois, extras);
    built.world = BuildWorldBorders(built.borders);
    return built;
}
}  // namespace MapBuilder

/*
 * Reads an OpenStreetMap extract into the parts of a map, then builds maps from them.
 * ReadMonacoExtract gathers the parts once; Build and BuildSearchable are const, so one extract
 * can serve both, and they differ only in the extras given to the search index.
 */
#include "MonacoExtract.h"

#include "MapBuilder/Network/Guidance.h"
#include "MapBuilder/Network/HouseNumbers.h"
#include "MapBuilder/Network/SeaBuilder.h"
#include "MapBuilder/Osm/ExtractReader.h"
#include "MapBuilder/Osm/GuidanceReader.h"
#include "MapBuilder/Output/RoadNames.h"
#include "MapBuilder/Output/SearchIndexFile.h"


namespace MorvaTest
{
MapBuilder::MapBuild MonacoExtract::Build() const
{
    MapBuilder::MapBuild map =
        MapBuilder::BuildMap(network, centres, areas, pois, kMonacoMap, MapBuilder::EFileBlocks::Brotli, {}, guidance);
    MapBuilder::AddSearchIndex(map, network, centres, pois, {});
    return map;
}

MapBuilder::MapBuild MonacoExtract::BuildSearchable() const
{
    MapBuilder::MapBuild map =
        MapBuilder::BuildMap(network, centres, areas, pois, kMonacoMap, MapBuilder::EFileBlocks::Brotli, {}, guidance);
    MapBuilder::AddSearchIndex(map, network, centres, pois, extras);
    return map;
}

MonacoExtract ReadMonacoExtract(const std::string& path, MapBuilder::ELaneCounts counts)
{
    MapBuilder::Extract extract = MapBuilder::ReadExtract(path);
    // The guidance member stays empty here, since AddGuidance needs the network already built.
    MonacoExtract monaco{MapBuilder::BuildNetwork(extract), extract.cityCentres,
                         MapBuilder::BuildLandAndSea(extract), extract.pois,
                         MapBuilder::ReadSearchExtras(path)};
    MapBuilder::KeepStorableNames(monaco.network, monaco.centres, extract.skipped);
    MapBuilder::KeepStorablePoiTexts(monaco.pois, extract.skipped);
    // The choice of counts takes effect here: under Write, a two-way way with lanes=3 gets one
    // lane each way and one shared; under Leave it gets none.
    monaco.guidance = MapBuilder::AddGuidance(monaco.network, MapBuilder::ReadGuidanceExtract(path), counts);
    MapBuilder::PlaceHouses(monaco.network, monaco.extras.addresses, extract.skipped);
    return monaco;
}
}  // namespace MorvaTest

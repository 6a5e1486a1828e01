/*
 * Builds the Monaco network and map once per process and derives from them a fixed set of paths
 * with their OpenLR points. Each pair of places is moved to its nearest junctions, joined by a
 * shortest path and described by ReferencePoints. PeerPoints then writes such points as text.
 */
#include "Support/Traffic/MonacoReferences.h"

#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Osm/ExtractReader.h"
#include "Support/Samples/OsmBlobs.h"

#include <cstdio>

namespace MorvaTest
{
const MonacoRoads& Monaco()
{
    // A local static is initialised once, even with several threads calling; if reading or
    // building throws, the next call tries again.
    static const MonacoRoads monaco = []
    {
        MonacoRoads roads;
        MapBuilder::Extract extract = MapBuilder::ReadExtract(OsmExtractPath());
        roads.network = MapBuilder::BuildNetwork(extract);
        roads.build = MapBuilder::BuildMap(roads.network, {}, {}, {}, {"mco", 2016, 3});
        return roads;
    }();
    return monaco;
}

std::vector<ReferencePath> MonacoReferencePaths()
{
    // Coordinates are longitude, then latitude, in 1e-5 degree: 741550 is 7.41550.
    const struct
    {
        const char* what;
        MapBuilder::GeoPoint from;
        MapBuilder::GeoPoint to;
        bool halfWayPoint;
    } places[] = {
        {"Fontvieille to the casino", {741550, 4372800}, {742830, 4373960}, false},
        {"Larvotto to the harbour", {743500, 4374600}, {742270, 4373520}, false},
        {"the casino to Fontvieille, with a point half way", {742830, 4373960}, {741550, 4372800}, true},
        {"Moneghetti to Larvotto", {741900, 4373700}, {743500, 4374600}, false},
    };
    const MapBuilder::RoadNetwork& network = Monaco().network;
    std::vector<ReferencePath> paths;
    for (const auto& place : places)
    {
        ReferencePath reference{place.what,
                                ShortestPath(network, NearestJunction(network, place.from),
                                             NearestJunction(network, place.to)),
                                {}};
        std::vector<size_t> splits;
        // A split names the road after which the further point goes: of 9 roads it is 9 / 2 = 4,
        // so the point stands at the start of road 5, counted from 0. A path of one road gets
        // split 0, which no later road meets, and so no further point.
        if (place.halfWayPoint && !reference.path.roads.empty())
            splits.push_back(reference.path.roads.size() / 2);
        reference.points = ReferencePoints(network, reference.path, splits);
        paths.push_back(std::move(reference));
    }
    return paths;
}

std::string PeerPoints(const std::vector<MapWriter::OpenLRPoint>& points)
{
    std::string text;
    for (const MapWriter::OpenLRPoint& point : points)
    {
        char item[128];
        // Five decimals keep a whole 1e-5 degree unit without loss.
        std::snprintf(item, sizeof(item), "%.5f %.5f %.3f %.1f %d %d %d", point.longitude / 1e5, point.latitude / 1e5,
                      point.bearing, point.distanceToNext, point.frc, point.fow, point.lowestFrcToNext);
        // The separator goes before each item but the first, so an empty list gives an empty
        // string.
        text += (text.empty() ? "" : ";") + std::string(item);
    }
    return text;
}
}  // namespace MorvaTest

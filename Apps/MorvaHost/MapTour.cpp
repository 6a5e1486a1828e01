/*
 * Starts an engine without modules, loads the maps and reads the first country map around one
 * chosen centre: its roads, places, POIs and routing graph. The map reader answers with futures
 * and enumerators of tiles. Take unwraps each future, and a failure leaves the query as an
 * exception that Run prints and adds to one count shared by reference. The centre is settled
 * first, and the roads found around it give the graph search its start. The tour succeeds only
 * with a country map and no failed query.
 */
#include "MorvaHost/MapTour.h"

#include "MorvaHost/MapLoad.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "MorvaHost/TakeInTime.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/ErrorText.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterTile.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "MapReader/Source/MapReader/Poi/IPoi.h"
#include "MapReader/Source/MapReader/Poi/IPoiTile.h"
#include "MapReader/Source/PoiTypes.h"
#include "Root/Source/Base/CEnumInfo.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <exception>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MorvaHost
{
namespace
{
constexpr int32_t kBoxHalfSide = 250;      // 1e-5 degree: a box of about 500 m around the centre
constexpr int32_t kPlacesHalfSide = 1000;  // about 2 km around the centre
constexpr size_t kNamesShown = 10;
constexpr auto kRoadsAndFerries = static_cast<MapReader::ERoadType>(0x3FF);

// A failure kept in the future is thrown here, so code that calls Take has to run inside Run for
// the tour to go on.
template <class T> T Take(Library::CFuture<T> future)
{
    return TakeInTime(std::move(future), "the map reader");
}

// Runs one query of the tour. A map file the engine cannot read fails the query's future; the failure is printed
// with the query and the error and counted, and the tour goes on with the next query.
template <class Query> void Run(size_t& failed, const std::string& what, Query query)
{
    try
    {
        query();
    }
    catch (...)
    {
        // What the query printed or stored before the failure stays. A variable it should have set
        // keeps its earlier value, and the callers rely on that.
        ++failed;
        std::printf("query failed: %s: %s\n", what.c_str(), Library::ErrorText(std::current_exception()).c_str());
    }
}

void PrintHeader(const Library::CIso& iso, const MapReader::IMap& map)
{
    // Map coordinates are in 1e-5 degree, so 742460 prints as 7.42460. The box is printed as left
    // and bottom, then right and top, longitude first in each pair.
    const Library::LONGRECT box = map.GetMapRectangle();
    // The world overview's header names none.
    const std::string provider = map.GetMapProvider().IsEmpty() ? "(none)" : map.GetMapProvider().GetBuffer();
    std::printf("map %s: provider %s%s, driving on the %s, box %.5f %.5f .. %.5f %.5f\n", iso.GetText(),
                provider.c_str(), map.IsOsmProvider() ? " (OpenStreetMap)" : "",
                map.GetDrivingSide() == 1 ? "left" : "right", box.lLeft / 1e5, box.lBottom / 1e5, box.lRight / 1e5,
                box.lTop / 1e5);
}

std::vector<MapReader::IRoadExtended::Ptr> RoadsIn(MapReader::ISDKMapReader& reader, const Library::LONGRECT& box)
{
    std::vector<MapReader::IRoadExtended::Ptr> roads;
    MapReader::ISDKMapReader::RoadTiles tiles =
        Take(reader.GetRoads(box, MapReader::Lod(0), MapReader::TElementType::Ferry));
    // The enumerator may be null, and GetNext gives null after the last tile. The tile loops below
    // follow the same pattern.
    for (MapReader::IRoadTile::Ptr tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        MapReader::RoadEnumerator data = Take(tile->GetData(kRoadsAndFerries));
        // A tile holds the roads of a whole rectangle: those that meet the box stay.
        for (MapReader::IRoadExtended::Ptr road = data ? data->GetNext() : nullptr; road; road = data->GetNext())
        {
            // The test uses the road's bounding rectangle, so a bent road can count although no
            // point of it lies in the box.
            if (road->GetArea().Intersects(box))
                roads.push_back(road);
        }
    }
    return roads;
}

void PrintRoadsAround(const std::vector<MapReader::IRoadExtended::Ptr>& roads, size_t& failed)
{
    // Many roads of one street give a single name. The set is sorted by bytes, so the names
    // printed are the first in that order and not the nearest.
    std::set<std::string> names;
    for (const MapReader::IRoadExtended::Ptr& road : roads)
    {
        // Each name is a query of its own: one that cannot be read adds one failure and the other
        // names are still collected.
        Run(failed, "the street name of the road from graph node " + std::to_string(road->GetFromPointOffset()),
            [&]
            {
                const MapReader::IName::Ptr name = Take(road->GetName(MapReader::IName::StreetName));
                if (name && !name->ToString().IsEmpty())
                    names.insert(name->ToString().GetBuffer());
            });
    }
    std::printf("around the centre: %zu roads, %zu street names\n", roads.size(), names.size());
    size_t shown = 0;
    for (const std::string& name : names)
    {
        // The count is compared before it is raised, so with 12 names ten are printed and the
        // eleventh ends the loop.
        if (shown++ == kNamesShown)
            break;
        std::printf("  %s\n", name.c_str());
    }
}

// Junctions and roads a car reaches from the road's start, along the directions the roads allow.
void PrintReachableGraph(MapReader::ISDKMapReader& reader, const MapReader::IRoadExtended& road)
{
    // A breadth-first search over the graph's nodes. It has no limit of distance and ends when no
    // new junction turns up, so its time and memory grow with the part of the map that can be
    // reached.
    MapReader::CAdjacentBufferStart start;
    // Set once, while only the offset changes in the loop, so every junction is looked up in the
    // map of the first road.
    start.m_iso = road.GetIso();
    // The start counts as reached from the outset: with nothing adjacent to it the result is 1
    // junction and 0 roads.
    std::set<uint32_t> junctions{road.GetFromPointOffset()};
    std::set<uint32_t> roads;
    std::deque<uint32_t> next{road.GetFromPointOffset()};
    while (!next.empty())
    {
        start.m_nOffset = static_cast<int32_t>(next.front());
        next.pop_front();
        for (const MapReader::IGraphElement::Ptr& element : Take(reader.GetAdjacentElements(start)))
        {
            roads.insert(element->GetUniqueId());
            // A junction is queued only when it is new to the set, which expands each one once and
            // lets the search end on loops. With A to B, B to A and B to C, the queue takes A, B
            // and C, and the second arrival at A adds only its road.
            if (junctions.insert(element->GetToPointOffset()).second)
                next.push_back(element->GetToPointOffset());
        }
    }
    std::printf("routing graph reachable by car from the centre: %zu junctions, %zu roads\n", junctions.size(),
                roads.size());
}
// "Museum" of "MapReader::EPoiType::Museum"; the number of a category without a name.
std::string CategoryName(MapReader::EPoiType category)
{
    // The enum's name table gives a null pointer for a value it does not know.
    const char* name =
        Root::CEnumRegistration<MapReader::EPoiType>::m_enumInfo.GetEnumConst(static_cast<int64_t>(category));
    if (!name)
        return std::to_string(static_cast<unsigned>(category));
    const std::string_view text(name);
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return std::string(text.substr(text.rfind(':') + 1));
}

// The POIs within the box of the places, nearest first, with their names and categories.
void PrintPoisAround(MapReader::ISDKMapReader& reader, int32_t x, int32_t y, int32_t halfSide)
{
    // The corners go in as left, top, right, bottom. Latitude grows northwards, so the top is y +
    // halfSide.
    const Library::LONGRECT box(x - halfSide, y + halfSide, x + halfSide, y - halfSide);
    MapReader::ISDKMapReader::PoiTiles tiles = Take(reader.GetPois(box, MapReader::Lod(0)));
    std::vector<std::pair<int64_t, std::string>> near;
    for (MapReader::IPoiTile::Ptr tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        Root::Enumerator<MapReader::IPoi::Ptr> pois = Take(tile->GetData({MapReader::EPoiType::Unknown}));
        // All POIs of the tile are kept, also those outside the box, because the names are matched
        // to them by position.
        std::vector<MapReader::IPoi::Ptr> inside;
        for (MapReader::IPoi::Ptr poi = pois ? pois->GetNext() : nullptr; poi; poi = pois->GetNext())
            inside.push_back(poi);
        Root::Enumerator<MapReader::IName::Ptr> names = Take(tile->GetNameData(pois));
        for (const MapReader::IPoi::Ptr& poi : inside)
        {
            // One name is drawn for each POI before any test. Skipping a POI ahead of this line
            // would give its name to the next one and shift all that follow.
            const MapReader::IName::Ptr name = names ? names->GetNext() : nullptr;
            const Library::LONGPOSITION& at = poi->GetPosition();
            if (!box.IsPointInside(at.lX, at.lY) || !name || name->ToString().IsEmpty())
                continue;
            // The squared distance in units of 1e-5 degree is enough for sorting: 300 east and 400
            // north give 250000. It is measured in degrees and not in metres, so a step of
            // longitude counts as much as one of latitude.
            const int64_t dx = at.lX - x;
            const int64_t dy = at.lY - y;
            near.emplace_back(dx * dx + dy * dy, std::string(name->ToString().GetBuffer()) + " (" +
                                                     CategoryName(poi->GetCategory()) + ")");
        }
    }
    // Pairs compare by distance first and then by text, so POIs at the same spot are printed in a
    // fixed order.
    std::sort(near.begin(), near.end());
    std::printf("named POIs near the centre: %zu\n", near.size());
    for (size_t shown = 0; shown < std::min(kNamesShown, near.size()); ++shown)
        std::printf("  %s\n", near[shown].second.c_str());
}

// The places the map names within a box of twice the given half side around the centre.
void PrintPlacesAround(MapReader::ISDKMapReader& reader, int32_t x, int32_t y, int32_t halfSide)
{
    const Library::LONGRECT box(x - halfSide, y + halfSide, x + halfSide, y - halfSide);
    Root::Enumerator<MapReader::ICityCenterTile::Ptr> tiles = Take(reader.GetCityCenters(box, MapReader::Lod(0)));
    std::printf("places near the centre:");
    for (MapReader::ICityCenterTile::Ptr tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        MapReader::ICityCenterTile::Enumerator centres = Take(tile->GetData());
        for (auto centre = centres ? centres->GetNext() : nullptr; centre; centre = centres->GetNext())
        {
            // A tile may reach beyond the box, so each centre is tested by itself.
            if (box.IsPointInside(centre->GetPosition().lX, centre->GetPosition().lY))
                std::printf(" %s;", centre->GetName().GetBuffer());
        }
    }
    std::printf("\n");
}

// A point the tour can centre on: x is the longitude and y the latitude, both in 1e-5 degree, and
// what is the text printed after "touring around".
struct Place
{
    int32_t x = 0;
    int32_t y = 0;
    std::string what;
};

// The most important city centre of the map in the box, if it has any.
std::optional<Place> MainCityCentre(MapReader::ISDKMapReader& reader, const Library::CIso& iso,
                                    const Library::LONGRECT& box)
{
    std::optional<std::pair<MapReader::ECityCentersType, Place>> best;
    Root::Enumerator<MapReader::ICityCenterTile::Ptr> tiles = Take(reader.GetCityCenters(box, MapReader::Lod(0)));
    for (MapReader::ICityCenterTile::Ptr tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        // The box can overlap other loaded maps, and a centre in one of their tiles must not
        // become this map's main place.
        if (!(tile->GetIso() == iso))
            continue;
        MapReader::ICityCenterTile::Enumerator centres = Take(tile->GetData());
        for (auto centre = centres ? centres->GetNext() : nullptr; centre; centre = centres->GetNext())
        {
            // Types 1 to 19 are settlements, the lower the more important; water and woodland centres are none.
            const MapReader::ECityCentersType type = centre->GetCityType();
            // Among equally important centres the first one read wins, because an equal type is
            // passed over too. For types 5, 3 and 3 in this order, the 5 is replaced by the first
            // 3 and the second 3 changes nothing.
            if (type < MapReader::ECityCentersType::CityAllCapital ||
                type > MapReader::ECityCentersType::CityBelowFiveThousand || (best && best->first <= type))
                continue;
            best = {type, {centre->GetPosition().lX, centre->GetPosition().lY, centre->GetName().GetBuffer()}};
        }
    }
    if (!best)
        return std::nullopt;
    return best->second;
}

// The centre of the extent of the map's roads, ferries left out, on the coarsest level of detail that has any.
std::optional<Place> RoadsCentre(MapReader::ISDKMapReader& reader, const Library::CIso& iso,
                                 const Library::LONGRECT& box)
{
    // The first level with a road of this map decides, and the more detailed ones after it are not
    // read. The extent starts empty on each level.
    for (const int lod : {2, 1, 0})
    {
        std::optional<Library::LONGRECT> extent;
        MapReader::ISDKMapReader::RoadTiles tiles =
            Take(reader.GetRoads(box, MapReader::Lod(lod), MapReader::TElementType::RoadClass4));
        for (MapReader::IRoadTile::Ptr tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
        {
            if (!(tile->GetIso() == iso))
                continue;
            MapReader::RoadEnumerator data = Take(tile->GetData(kRoadsAndFerries));
            for (MapReader::IRoadExtended::Ptr road = data ? data->GetNext() : nullptr; road; road = data->GetNext())
            {
                // The first road sets the extent. Growing from a default rectangle instead could
                // pull a point into it that no road touches.
                if (!extent)
                    extent = road->GetArea();
                else
                    extent->Grow(road->GetArea());
            }
        }
        if (extent)
            return Place{extent->lLeft + (extent->lRight - extent->lLeft) / 2,
                         extent->lBottom + (extent->lTop - extent->lBottom) / 2, "the centre of the roads"};
    }
    return std::nullopt;
}

// Where the tour looks around: the map's main place. The box of a map whose data reaches far beyond its land (a
// ferry to another country) may centre on the sea.
Place MainPlace(MapReader::ISDKMapReader& reader, const Library::CIso& iso, const Library::LONGRECT& box,
                size_t& failed)
{
    std::optional<Place> place;
    // A failed query leaves place empty just as a map without city centres does, so either way the
    // next source is tried. The failure still counts, and the tour then returns false even if a
    // later source finds a place.
    Run(failed, "the city centres of the map", [&] { place = MainCityCentre(reader, iso, box); });
    if (!place)
        Run(failed, "the roads of the map", [&] { place = RoadsCentre(reader, iso, box); });
    // Needs no query, so place is set on every path and can be dereferenced below.
    if (!place)
        place = Place{box.lLeft + (box.lRight - box.lLeft) / 2, box.lBottom + (box.lTop - box.lBottom) / 2,
                      "the centre of the map's box"};
    return *place;
}

void TourAround(MapReader::ISDKMapReader& reader, const Place& place, size_t& failed)
{
    std::printf("touring around %s at %.5f %.5f\n", place.what.c_str(), place.x / 1e5, place.y / 1e5);
    const int32_t x = place.x;
    const int32_t y = place.y;
    std::vector<MapReader::IRoadExtended::Ptr> roads;
    // When this query fails, roads stays empty: the summary then shows 0 roads and the graph
    // search is left out.
    Run(failed, "the roads around the centre",
        [&]
        {
            roads = RoadsIn(reader,
                            Library::LONGRECT(x - kBoxHalfSide, y + kBoxHalfSide, x + kBoxHalfSide, y - kBoxHalfSide));
        });
    // Called without Run, because it wraps each of its name queries itself.
    PrintRoadsAround(roads, failed);
    Run(failed, "the places near the centre", [&] { PrintPlacesAround(reader, x, y, kPlacesHalfSide); });
    Run(failed, "the POIs near the centre", [&] { PrintPoisAround(reader, x, y, kPlacesHalfSide); });
    // front() needs an element, and the first road read is the start of the search, not
    // necessarily the one nearest to the centre.
    if (!roads.empty())
        Run(failed, "the routing graph from the centre", [&] { PrintReachableGraph(reader, *roads.front()); });
}
}  // namespace

bool TourMaps()
{
    // The engine's maps alone: the tour reads them through the map reader facade.
    const Context::CEngineContext engine({.modules = {}});
    MapReader::IMapManager* const manager = &engine.Maps();
    MapReader::ISDKMapReader& reader = engine.MapReader();
    LoadAvailableMaps(*manager);
    std::printf("maps: %zu loaded\n", manager->GetLoadedMaps().size());
    for (const Library::CIso& iso : manager->GetLoadedMaps())
        PrintHeader(iso, *manager->GetMap(iso));
    const std::optional<Library::CIso> first = FirstCountryMap(*manager);
    size_t failed = 0;
    // The failures met while choosing the place and those of the tour around it add up in the same
    // counter.
    if (first)
        TourAround(reader, MainPlace(reader, *first, manager->GetMap(*first)->GetMapRectangle(), failed), failed);
    else
        std::printf("%s\n", NoMapLoaded().c_str());
    if (failed > 0)
        std::printf("the tour failed: %zu queries failed\n", failed);
    return first && failed == 0;
}
}  // namespace MorvaHost

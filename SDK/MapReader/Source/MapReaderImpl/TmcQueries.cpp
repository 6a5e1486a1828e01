// The facade's TMC queries: the roads and the chain of a TMC location from the map's traffic file.
#include "MapReader/Source/MapReaderImpl/TmcQueries.h"

#include "Library/Source/Async/WhenAll.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/MapReaderServiceLocator/MapReaderServiceLocator.h"
#include "MapReader/Source/MapReader/Road/TrafficFileReader.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include <optional>
#include <utility>

namespace MapReader
{
namespace
{
using RoadReads = std::vector<Library::CFuture<IRoadExtended::Ptr>>;

// The key under which the traffic file is searched: which map, and which location within it.
struct TLocation
{
    Library::CIso iso;
    uint32_t id = 0;
};

// The map and location id a TMC road id carries; nothing for an id of another kind.
std::optional<TLocation> LocationOf(const CObjectId& tmcRoadId)
{
    CRoadIdVisitor road;
    // The visitor holds a road id only if Accept succeeded, so Get must not be called before this
    // test.
    if (!tmcRoadId.Accept(road))
        return std::nullopt;
    // The offset of the road id carries the location id; RoadIdFromTmc puts it there.
    return TLocation{road.Get()->GetIso(), road.Get()->GetOffset()};
}

// Gives null both for an id of another kind and for a map that is not loaded. A non-null map
// therefore proves that the location is set, which is why callers read the location without a
// second test once they have the map.
std::shared_ptr<const CMMFMap> LoadedMap(const std::optional<TLocation>& location)
{
    return location ? CSDKMapReader::Services()->FindMap(location->iso) : nullptr;
}

Library::IExecutor& Pool()
{
    return CSDKMapReader::Services()->GetReaderPool();
}

// Starts a read for each road of the element and pairs the results with the orientations once all
// have finished. An element that was not found gives empty roads, not an error.
Library::CFuture<CTmcRoads> ReadRoadsOf(const CTrafficElement::Ptr& element)
{
    if (!element)
        return Library::MakeReadyFuture(CTmcRoads());
    // Through the provided facade, looked up now: a facade gone meanwhile fails the result instead of being used.
    ISDKMapReader* reader = MapReaderServiceLocator::GetMapReader();
    RoadReads reads;
    reads.reserve(element->GetRoads().size());
    for (const CObjectId& road : element->GetRoads())
        reads.push_back(reader->GetExtendedRoad(road));
    return Library::WhenAll(reads.begin(), reads.end())
        .Then(
            "TmcRoadPairs",
            [element](Library::CFuture<RoadReads> joined)
            {
                CTmcRoads roads;
                roads.m_rcBounds = element->GetBounds();
                roads.m_vecPoints = element->GetPoints();
                roads.m_vecRoads = TmcQueries::PairRoads(joined.GetValue(), element->GetOrientations());
                return roads;
            },
            Pool());
}
}  // namespace

CTmcRoads::Roads TmcQueries::PairRoads(std::vector<Library::CFuture<IRoadExtended::Ptr>> roads,
                                       const std::list<ERoadOrientation>& orientations)
{
    CTmcRoads::Roads pairs;
    auto orientation = orientations.begin();
    // Both iterators advance together even when a road is null, which keeps later pairs aligned:
    // reads A, null, C with orientations x, y, z give (A, x) and (C, z). The shorter list ends the
    // loop, so with three roads and two orientations the third road is dropped and a failure it
    // may hold is not thrown.
    for (auto road = roads.begin(); road != roads.end() && orientation != orientations.end(); ++road, ++orientation)
    {
        if (IRoadExtended::Ptr read = road->GetValue())
            pairs.emplace_back(std::move(read), *orientation);
    }
    return pairs;
}

// The counterpart of LocationOf: the location id travels as the offset of a level-0 road id, so it
// can be passed wherever an object id is expected.
CObjectId CSDKMapReader::RoadIdFromTmc(const Library::CIso& iso, uint32_t locationId)
{
    return CRoadIdImpl::Create(iso, locationId, Lod::FromNew(0));
}

// Runs three steps, each starting when the one before has finished: the graph header, the traffic
// element of the location, then the roads the element names. An id of another kind or a map that
// is not loaded gives empty roads.
Library::CFuture<CTmcRoads> CSDKMapReader::GetRoadsForTmcFast(const CObjectId& tmcRoadId)
{
    const std::optional<TLocation> location = LocationOf(tmcRoadId);
    const std::shared_ptr<const CMMFMap> map = LoadedMap(location);
    if (!map || !map->GetMapFileInfo())
        return Library::MakeReadyFuture(CTmcRoads());
    // The graph header's value is not needed, only that the map's routing data are ready.
    return map->GetMapFileInfo()->GetGraphHeader().Then(
        "TmcElement",
        [location = *location](Library::CFuture<GraphHeaderPtr>)
        {
            // The map is looked up again because it may have been unloaded while the header was
            // read; the result is then empty. The continuation keeps only the location and does
            // not hold the map loaded.
            const std::shared_ptr<const CMMFMap> current = LoadedMap(location);
            if (!current)
                return Library::MakeReadyFuture(CTmcRoads());
            return TrafficFileReader::GetElement(location.iso, current->GetFileHandle(MfpTrafficFile), location.id,
                                                 Pool())
                .Then(
                    "TmcRoads",
                    [](Library::CFuture<CTrafficElement::Ptr> element) { return ReadRoadsOf(element.GetValue()); },
                    Pool());
        },
        Pool());
}

// Needs only the traffic file, so unlike GetRoadsForTmcFast it does not wait for the graph header.
// Without a map the list is empty.
Library::CFuture<std::vector<uint32_t>> CSDKMapReader::GetTmcPathIds(const CObjectId& tmcRoadId, uint8_t maxCount)
{
    const std::optional<TLocation> location = LocationOf(tmcRoadId);
    const std::shared_ptr<const CMMFMap> map = LoadedMap(location);
    if (!map)
        return Library::MakeReadyFuture(std::vector<uint32_t>());
    return TrafficFileReader::GetTmcPathIds(map->GetFileHandle(MfpTrafficFile), location->id, maxCount, Pool());
}
}  // namespace MapReader

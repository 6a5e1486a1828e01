#pragma once

#include "Search/Source/Search/ReverseGeocoder/IReverseSearchResult.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <functional>
#include <memory>
#include <vector>

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace Search
{
class ISDKReverseGeocoder;
}  // namespace Search

namespace Position::NextRoadReader
{
// What the road ahead is read from: the junctions and roads of the loaded maps, the selection of the start road,
// and the two options of the route compute settings that decide which continuations a junction offers. A read
// that throws instead of answering counts as a failed read.
//
//   auto network = std::make_shared<const NetworkAccess>(NetworkAccess::Over(reader, reverse));
//   NextRoadReader::FindNextRoad(road, Position::Orientation::Forward, network).Then(..., Library::InlineExecutor());
struct NetworkAccess
{
    using Elements = std::vector<std::shared_ptr<MapReader::IGraphElement>>;
    using AdjacencyRead = std::function<Library::CFuture<Elements>(const MapReader::CAdjacentBufferStart&)>;
    using RoadRead =
        std::function<Library::CFuture<std::shared_ptr<MapReader::IRoadSimple>>(const MapReader::CObjectId&)>;
    using SelectionRead = std::function<Library::CFuture<Search::IReverseSearchResult::Handle>(
        const Library::LONGPOSITION&, const MapReader::CObjectId&)>;

    // The given facade and reverse geocoder, which must outlive every read, with the default routing settings'
    // options.
    static NetworkAccess Over(MapReader::ISDKMapReader& reader, Search::ISDKReverseGeocoder& reverse);

    Library::CFuture<Elements> ReadAdjacency(const MapReader::CAdjacentBufferStart& request) const;
    Library::CFuture<std::shared_ptr<MapReader::IRoadSimple>> ReadRoad(const MapReader::CObjectId& id) const;
    Library::CFuture<Search::IReverseSearchResult::Handle> ReadSelection(const Library::LONGPOSITION& position,
                                                                         const MapReader::CObjectId& roadId) const;

    AdjacencyRead adjacency;
    RoadRead road;
    SelectionRead selection;
    bool ignoreOneWays = false;
    bool ignoreProhibited = false;
};
}  // namespace Position::NextRoadReader

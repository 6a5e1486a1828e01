/*
 * Binds the reads of the road network to a map reader and a reverse geocoder and wraps each in a
 * future. Over fills the three functions and then the two option flags; the Read methods are the
 * way to call them, since they turn a throw into a failed future.
 */
#include "Position/Source/PathBrowse/RoadAppender/RoadNetworkAccess.h"

#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"

#include <exception>
#include <utility>

namespace Position::NextRoadReader
{
namespace
{
NetworkAccess WithDefaultOptions(NetworkAccess access)
{
    // The flags are copied once, so an existing access does not follow later changes of the
    // settings.
    const Routing::CRouteComputeSettings compute(Routing::CRoutingSettings::GetDefaultSettings());
    access.ignoreOneWays = compute.m_bIgnoreOneWays;
    access.ignoreProhibited = compute.m_bIgnoreProhibited;
    return access;
}
}  // namespace

NetworkAccess NetworkAccess::Over(MapReader::ISDKMapReader& reader, Search::ISDKReverseGeocoder& reverse)
{
    NetworkAccess access;
    // Captures a reference, so copies of the access share one reader and own nothing of it.
    access.adjacency = [&reader](const MapReader::CAdjacentBufferStart& request)
    { return reader.GetAdjacentElements(request); };
    access.road = [&reader](const MapReader::CObjectId& id) { return reader.GetSimpleRoad(id); };
    access.selection = [&reverse](const Library::LONGPOSITION& position, const MapReader::CObjectId& roadId)
    { return reverse.GetSelectionAsync(position, roadId); };
    return WithDefaultOptions(std::move(access));
}

Library::CFuture<NetworkAccess::Elements>
NetworkAccess::ReadAdjacency(const MapReader::CAdjacentBufferStart& request) const
{
    // The lambda refers to the caller's request, so it has to run before this method returns.
    return Library::FutureOfCall([&] { return adjacency(request); });
}

Library::CFuture<std::shared_ptr<MapReader::IRoadSimple>> NetworkAccess::ReadRoad(const MapReader::CObjectId& id) const
{
    return Library::FutureOfCall([&] { return road(id); });
}

Library::CFuture<Search::IReverseSearchResult::Handle>
NetworkAccess::ReadSelection(const Library::LONGPOSITION& position, const MapReader::CObjectId& roadId) const
{
    // Unlike a failed junction or road read, which just ends a batch early, a failure here reaches
    // the caller of GetNextMatch.
    return Library::FutureOfCall([&] { return selection(position, roadId); });
}
}  // namespace Position::NextRoadReader

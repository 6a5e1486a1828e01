/*
 * Answers whether a chain of waypoints can be computed offline by asking the map reader about each
 * pair of neighbours and joining the answers into one future. Three requests make two legs, and
 * both must be connected.
 */
#include "Routing/Source/RoutingImpl/OfflineCheck.h"

#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/WhenAll.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

namespace Routing
{
Library::CFuture<bool> CanCalculateOffline(const std::function<MapReader::ISDKMapReader&()>& reader,
                                           const std::vector<CComputeRequest>& requests)
{
    // Without this check a single request would have no legs and the final loop would answer true;
    // for none, size() - 1 would wrap round.
    if (requests.size() < 2)
        return Library::MakeReadyFuture(false);
    std::vector<Library::CFuture<bool>> legs;
    legs.reserve(requests.size() - 1);
    for (size_t i = 0; i + 1 < requests.size(); ++i)
    {
        const auto& from = requests[i].GetSnappedRoad();
        const auto& to = requests[i + 1].GetSnappedRoad();
        // The queries already made are dropped.
        if (!from || !to)
            return Library::MakeReadyFuture(false);
        legs.push_back(reader().ExistOfflineMapConnection(from->GetIso(), to->GetIso()));
    }
    return Library::WhenAll(legs.begin(), legs.end())
        .Then(
            [](Library::CFuture<std::vector<Library::CFuture<bool>>> all)
            {
                for (Library::CFuture<bool>& leg : all.GetValue())
                {
                    // Legs are read in request order, and the first one that is not connected
                    // settles the answer.
                    if (!leg.GetValue())
                        return false;
                }
                return true;
            },
            Library::InlineExecutor());
}
}  // namespace Routing

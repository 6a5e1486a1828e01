#pragma once

// The online traffic module as other modules reach it, through Online::TrafficServiceLocator: traffic for a map
// rectangle or along a route, and a reset when maps change. Every future tells whether traffic tiles came and all
// of them were decoded by the traffic module (true), or none came (false); it fails with the failure of the
// download, the parsing or a tile's decoding.
//
//   Online::TrafficServiceLocator::Service().UpdateTraffic(route).Then("ReadTraffic", ..., pool);

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongRect.h"

#include <memory>

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Online
{
class ISDKOnlineTraffic
{
public:
    virtual ~ISDKOnlineTraffic() = default;

    // Starts or stops the module; always true.
    virtual bool Run(bool enable) = 0;
    // Drops all decoded traffic and every cell the traffic service asked for.
    virtual void Reset() = 0;
    // A ready false for a stopped module, or a rectangle with left > right or bottom > top.
    virtual Library::CFuture<bool> UpdateTraffic(const Library::LONGRECT& rect) = 0;
    // A ready false for a stopped module or an empty pointer.
    virtual Library::CFuture<bool> UpdateTraffic(const std::shared_ptr<Routing::IRoute>& route) = 0;
};
}  // namespace Online

#pragma once

#include "Library/Source/Async/CFutureFwd.h"

#include <functional>
#include <vector>

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace Routing
{
class CComputeRequest;

// Whether every leg of the requests lies on offline maps that connect the countries of its two roads: false for
// fewer than two requests or a request without a road, without reaching the reader; a failed answer fails it.
Library::CFuture<bool> CanCalculateOffline(const std::function<MapReader::ISDKMapReader&()>& reader,
                                           const std::vector<CComputeRequest>& requests);
}  // namespace Routing

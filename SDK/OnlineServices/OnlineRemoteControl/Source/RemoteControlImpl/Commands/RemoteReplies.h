#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Online
{
// The remote control's replies: script statements for the client page's object "handlers", each ending in ";"
// and a line feed, sent to the client as one message each.
//
//   PongReply()                      handlers.pong();
//   RouteGeometryReply(points, 7)    handlers.routeGeometry([1710000, 4814000, 1710100, 4814000], 7);

std::string PongReply();
std::string CurrentFrameReply(uint32_t frame);
// The error text is one of the service's own fixed texts, never text from the client.
std::string ErrorReply(std::string_view fixedText);
std::string TrafficAddedReply(std::span<const Library::LONGPOSITION> polyline);
std::string RouteGeometryReply(std::span<const Library::LONGPOSITION> points, uint32_t routeId);
std::string NoRouteGeometryReply();
// signal: "PrimaryComputeStarted", "PrimaryComputeFinished" or "RouteComputeError".
std::string RouteStatusReply(uint32_t tick, std::string_view signal, int64_t jobId);
std::string RouteAvailableReply(int32_t routeUniqueId);

// "x1, y1, x2, y2" in 1e-5 degree, nothing around it.
std::string PointList(std::span<const Library::LONGPOSITION> points);
}  // namespace Online

#pragma once

#include <cstdint>

namespace Position::MapMatching
{
enum class ERoutePositionState : int32_t
{
    Invalid = 0,     // no route set
    Hidden = 1,      // treated as no match by road snapping; never measured here
    OnRoute = 2,     // the snapped point lies on the route at distance
    OutOfRoute = 3,  // the snapped point is not on the route
};

// A snapped position's place on the current route.
struct RoutePosition
{
    static constexpr uint32_t kNoRouteId = 0xFFFFFFFF;

    static RoutePosition Invalid() { return {kNoRouteId, 0.0, ERoutePositionState::Invalid}; }
    static RoutePosition Hidden() { return {kNoRouteId, 0.0, ERoutePositionState::Hidden}; }
    static RoutePosition OnRoute() { return {kNoRouteId, 0.0, ERoutePositionState::OnRoute}; }
    static RoutePosition OutOfRoute() { return {kNoRouteId, 0.0, ERoutePositionState::OutOfRoute}; }

    bool IsValid() const { return state != ERoutePositionState::Invalid; }
    bool IsOnRoute() const { return state == ERoutePositionState::OnRoute; }
    bool IsHidden() const { return state == ERoutePositionState::Hidden; }

    // Equal states, nearly equal distances (relative to their size), equal route ids.
    bool operator==(const RoutePosition& other) const;

    uint32_t routeId = kNoRouteId;  // the route's id
    double distance = 0.0;          // metres from the route start; 0 unless on route
    ERoutePositionState state = ERoutePositionState::Invalid;
};
}  // namespace Position::MapMatching

#pragma once

#include "Position/Source/Position/Location/CLocation.h"

#include <memory>
#include <optional>
#include <vector>

namespace Routing
{
class CRouteTrace;
class IRoute;
}  // namespace Routing

namespace DriveReplay
{
// One stretch of a scripted drive: along a route the scenario gives, or along the route navigation follows at the
// time (picked up anew whenever it changes), for a number of seconds or to the route's end; with untilNewRoute, over
// as soon as navigation follows another route than at its start.
struct DriveLeg
{
    std::shared_ptr<Routing::IRoute> route;  // null: the route navigated
    std::optional<double> seconds;           // none: to the end
    bool untilNewRoute = false;
};

// A vehicle that drives a script, one fix per step at the speed the route gives the stretch under it (its route
// element's length over its time, times a factor), heading along the route, with an accuracy of 5 m.
//
//   CRouteDriver driver({{route, 120.0}, {nullptr, std::nullopt}});
//   while (std::optional<Position::CLocation> fix = driver.Drive(1.0, navigation.GetCurrentRoute()))
//       source.UpdateLocation(*fix);
class CRouteDriver
{
public:
    explicit CRouteDriver(std::vector<DriveLeg> legs, double speedFactor = 1.0);
    ~CRouteDriver();
    CRouteDriver(const CRouteDriver&) = delete;
    CRouteDriver& operator=(const CRouteDriver&) = delete;

    // The fix after the given seconds of driving (the first call: the start, without moving); none once the script
    // is done. navigated is the route navigation follows now.
    std::optional<Position::CLocation> Drive(double seconds, const std::shared_ptr<Routing::IRoute>& navigated);

private:
    // The trace on the path of the current leg, placed at the point of it nearest to where the vehicle is.
    void TakePath(const std::shared_ptr<Routing::IRoute>& route);
    double MetresPerSecond();
    Position::CLocation FixHere();

    std::vector<DriveLeg> m_legs;
    size_t m_nLeg = 0;
    double m_dLegSeconds = 0.0;
    const double m_dSpeedFactor;
    std::shared_ptr<Routing::CRouteTrace> m_pTrace;
    std::shared_ptr<Routing::IRoute> m_pPath;
    // Navigated when the leg began.
    std::shared_ptr<Routing::IRoute> m_pLegNavigated;
    bool m_bStarted = false;
    bool m_bDone = false;
};
}  // namespace DriveReplay

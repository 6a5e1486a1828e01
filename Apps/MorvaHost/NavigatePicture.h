#pragma once

#include "Navigation/Source/Analyzers/Results/CRadarInfo.h"
#include "Navigation/Source/Analyzers/Results/CRailwayInfo.h"
#include "Navigation/Source/Analyzers/Results/CScoutInfo.h"
#include "Navigation/Source/Analyzers/Results/CTurnInfo.h"

#include "Library/Source/Geo/LongPosition.h"
#include "PAL/System/Sigslot.h"

#include <memory>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace Navigation
{
class ISDKNavigation;
}  // namespace Navigation

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace MorvaHost
{
// The picture of a navigated drive, from what navigation says while it runs: the first route followed, each later
// one (dashed, the last 50) with the point it starts from, where the recompute was made; the stops on the way; the scout's last
// offer, its route, the point where it leaves the driven one and the box of its detour; the speed cameras navigation
// finds on the first route, and the level crossings and the bends of dangerous turns its analyzers warned of. Drawn
// over the roads of the maps as the route command draws a route. Made before the drive and gone before navigation.
//
//   NavigatePicture picture(navigation);
//   ... the drive ...
//   const std::string svg = picture.Draw(reader, via);
class NavigatePicture : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    explicit NavigatePicture(Navigation::ISDKNavigation& navigation);

    // Over the roads the reader reads; throws when no route was followed.
    std::string Draw(MapReader::ISDKMapReader& reader, const std::vector<Library::LONGPOSITION>& via) const;

private:
    void RouteChanged(std::shared_ptr<Routing::IRoute> route);
    void BetterRoute(const Navigation::CScoutInfo& offer);
    void CamerasFound(const std::vector<Navigation::CRadarInfo>& cameras, std::shared_ptr<Routing::IRoute> route);
    void CrossingAhead(const Navigation::CRailwayInfo& crossing);
    void TurnAhead(const Navigation::CTurnInfo& turn);

    // A route followed, as the picture draws it: its points, and its number in the order followed (0 the first).
    struct Followed
    {
        uint32_t id = 0;
        size_t number = 0;
        std::vector<Library::LONGPOSITION> points;
    };
    // The later routes drawn: the last ones followed, so that a day's drive of thousands of recomputes keeps a
    // picture of bounded size.
    static constexpr size_t kLaterRoutesDrawn = 50;

    Navigation::ISDKNavigation& m_navigation;
    mutable std::mutex m_mutex;
    std::optional<Followed> m_first;
    std::shared_ptr<Routing::IRoute> m_pFirstRoute;  // for the streets along it
    std::deque<Followed> m_later;  // the last kLaterRoutesDrawn, in the order followed
    size_t m_nFollowed = 0;
    std::optional<Navigation::CScoutInfo> m_scout;
    std::vector<Navigation::CRadarInfo> m_cameras;   // on the first route, in its order
    std::vector<Library::LONGPOSITION> m_crossings;  // in the order first warned of, each once
    std::vector<Navigation::CTurnInfo> m_turns;      // the same, each bend once
};
}  // namespace MorvaHost

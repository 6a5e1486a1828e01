#pragma once

#include "Position/Source/PathBrowse/OnlineRoute/MatchedRoadsTidy.h"

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Geo/DoublePosition.h"

#include <memory>
#include <mutex>
#include <vector>

namespace MapReader
{
class IRoadSimple;
class ISDKMapReader;
}  // namespace MapReader

namespace Search
{
class ISDKReverseGeocoder;
}  // namespace Search

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Position::MapMatching
{
class FacadeImpl;
}  // namespace Position::MapMatching

namespace Position::Online
{
// Matches the polyline of one piece of an online route to map roads: candidates near every point, the
// hidden-Markov-model matching over them, the roads between matched roads that do not meet, then the roads
// read, with repeats and side roads taken out. One matcher serves all pieces of a route, so that the facade's
// caches carry over between the overlapping pieces.
//
//   Position::Online::RouteMatcher matcher(reader, reverse, pool);
//   matcher.Match(points).Then([](auto groups) { for (const auto& roads : groups.GetValue()) Append(roads); },
//   Library::InlineExecutor());
class RouteMatcher
{
public:
    using Roads = Online::Roads;
    // Runs of connected roads in travel order; a new run starts where a gap could not be closed.
    using RoadGroups = std::vector<Roads>;

    // Candidates from the reverse geocoder, junctions and roads from the facade, matching on the pool; all three
    // must outlive every match.
    RouteMatcher(MapReader::ISDKMapReader& reader, Search::ISDKReverseGeocoder& reverse, Library::IExecutor& pool);
    ~RouteMatcher();
    RouteMatcher(const RouteMatcher&) = delete;
    RouteMatcher& operator=(const RouteMatcher&) = delete;

    // Returns at once; the work runs on the pool and the map reader. Points in 1e-5-degree units, in
    // travel order. No road near the points is an empty list, not a failure; any failure on the way fails the
    // future. The chain holds the facade itself, so the matcher may go before it completes.
    Library::CFuture<RoadGroups> Match(const std::vector<Library::DOUBLEPOSITION>& polyline) const;
    // Forgets the candidates and distances kept so far, so that the next match reads the map again: after a failed
    // match they may be of a map that has been unloaded, and a match over them would fail the same way for ever.
    void Renew();

private:
    std::shared_ptr<MapMatching::FacadeImpl> CurrentFacade() const;

    MapReader::ISDKMapReader& m_reader;
    Search::ISDKReverseGeocoder& m_reverse;
    Library::IExecutor& m_pool;
    mutable std::mutex m_mutex;  // the facade: renewed on a worker while a match may begin
    std::shared_ptr<MapMatching::FacadeImpl> m_facade;
};
}  // namespace Position::Online

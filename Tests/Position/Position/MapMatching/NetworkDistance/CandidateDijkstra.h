#pragma once

#include "Search/Source/Search/ReverseGeocoder/IReverseSearchResult.h"

#include "Support/MapFixtures/FacadeGraphWalk.h"

#include <limits>
#include <map>
#include <vector>

namespace PositionTest
{
// The reference of the network distance: a plain Dijkstra (binary heap, lazy deletion, no bound) from a candidate
// to the second one over the roads the map reader lists at each junction for the road arrived by, so with the
// map's turn bans; like the engine it does not turn straight back onto the road it arrived by. Roads count with
// their whole length, the two candidates' roads from the candidate to the junction.
//
//   CandidateDijkstra reference(engine.MapReader());
//   const double metres = reference.Distance(*from, *to);   // infinity for none (or none within a limit)
class CandidateDijkstra
{
public:
    explicit CandidateDijkstra(MapReader::CSDKMapReader& reader) : m_reader(reader) {}

    double Distance(const Search::IReverseSearchResult& from, const Search::IReverseSearchResult& to,
                    double limit = std::numeric_limits<double>::infinity());

    // Metres along the candidate's road from its first point to the candidate, and the road's whole length.
    static double FromRoadStart(const Search::IReverseSearchResult& candidate);
    static double RoadMetres(const Search::IReverseSearchResult& candidate);

private:
    const std::vector<MorvaTest::FacadeGraphWalk::Step>& StepsFrom(const MorvaTest::FacadeGraphWalk::State& state);

    MapReader::CSDKMapReader& m_reader;
    std::map<MorvaTest::FacadeGraphWalk::State::Key, std::vector<MorvaTest::FacadeGraphWalk::Step>> m_steps;
};
}  // namespace PositionTest

/*
 * Computes shortest network distances independently of the engine, as a reference to compare with.
 * A search starts at the junctions the first candidate's road can be driven to, and spreads over
 * the steps read from the map. Reaching the second candidate's road adds an artificial target
 * state, and the distance is final once that state leaves the queue. The steps read are kept
 * between searches, so one instance serves many pairs but expects the map to stay the same.
 */
#include "Position/Position/MapMatching/NetworkDistance/CandidateDijkstra.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <functional>
#include <limits>
#include <queue>
#include <set>
#include <utility>

namespace PositionTest
{
namespace
{
using MorvaTest::FacadeGraphWalk::State;

double H(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b)
{
    return Library::Geometry::HaversineDistance(a, b);
}

State At(const MapReader::IRoadExtended& road, uint32_t junction)
{
    // The state of standing at the junction after arriving by this road; a search starting here
    // cannot turn straight back onto it.
    return {road.GetIso(), 0, junction, road.GetId()};
}
}  // namespace

double CandidateDijkstra::FromRoadStart(const Search::IReverseSearchResult& candidate)
{
    const MapReader::RoadGeometry& geometry = *candidate.GetRoadData()->GetGeometry();
    // The snap index names the geometry point after the candidate, so it must be at least 1. With
    // k = 3 the loop adds segments 0-1 and 1-2, and the last part runs from point 2 to the
    // candidate.
    const size_t k = static_cast<size_t>(candidate.GetGeometrySnapIndex());
    double metres = 0.0;
    for (size_t i = 0; i + 1 < k; ++i)
        metres += H(geometry[i], geometry[i + 1]);
    return metres + H(geometry[k - 1], candidate.GetPosition());
}

double CandidateDijkstra::RoadMetres(const Search::IReverseSearchResult& candidate)
{
    const MapReader::RoadGeometry& geometry = *candidate.GetRoadData()->GetGeometry();
    double metres = 0.0;
    for (size_t i = 0; i + 1 < geometry.size(); ++i)
        metres += H(geometry[i], geometry[i + 1]);
    return metres;
}

const std::vector<MorvaTest::FacadeGraphWalk::Step>& CandidateDijkstra::StepsFrom(const State& state)
{
    auto found = m_steps.find(state.GetKey());
    if (found == m_steps.end())
        found = m_steps.emplace(state.GetKey(), MorvaTest::FacadeGraphWalk::NextSteps(m_reader, state, {})).first;
    // Stays valid while further states are added, because a std::map does not move its elements.
    return found->second;
}

double CandidateDijkstra::Distance(const Search::IReverseSearchResult& from, const Search::IReverseSearchResult& to,
                                   double limit)
{
    const MapReader::IRoadExtended& a = *from.GetRoadData();
    const MapReader::IRoadExtended& b = *to.GetRoadData();
    const double aFromStart = FromRoadStart(from);
    const double bFromStart = FromRoadStart(to);
    using Entry = std::pair<double, size_t>;
    std::vector<State> states;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> front;
    // The queue holds indices, so only metres and index are compared and a State needs no
    // ordering.
    const auto push = [&](State state, double metres)
    {
        states.push_back(std::move(state));
        front.emplace(metres, states.size() - 1);
    };
    const MapReader::ERoadDirection direction = a.GetDirectionOfTraffic();
    // On a 100 m road with the candidate 30 m from its start, the end point is 70 m away and the
    // start point 30 m. A one-way road offers only one of the two.
    if (direction == MapReader::AlongGeometry || direction == MapReader::BothWays)
        push(At(a, a.GetToPointOffset()), RoadMetres(from) - aFromStart);
    if (direction == MapReader::AgainstGeometry || direction == MapReader::BothWays)
        push(At(a, a.GetFromPointOffset()), aFromStart);
    std::set<State::Key> settled;
    while (!front.empty())
    {
        const auto [metres, index] = front.top();
        front.pop();
        // Entries leave in rising order, so all that remain are beyond the limit too.
        if (metres > limit)
            break;
        // A copy, since push() below may reallocate the vector.
        const State state = states[index];
        if (!state.arrivedBy.IsValid())
            return metres;  // the target
        if (!settled.insert(state.GetKey()).second)
            continue;
        for (const MorvaTest::FacadeGraphWalk::Step& step : StepsFrom(state))
        {
            if (step.road == 0 || step.to.arrivedBy == state.arrivedBy)
                continue;
            if (step.to.arrivedBy == b.GetId())
            {
                // The target's road counts only up to the candidate: 30 m along a 100 m road it
                // adds 30 m when entered at its first point, 70 m at the other end.
                const bool atFirst = state.offset == b.GetFromPointOffset();
                // A default State has no valid arrivedBy, which is the mark the loop recognises as
                // the target.
                push(State{}, metres + (atFirst ? bFromStart : RoadMetres(to) - bFromStart));
                continue;
            }
            push(step.to, metres + step.element.GetLength());
        }
    }
    return std::numeric_limits<double>::infinity();
}
}  // namespace PositionTest

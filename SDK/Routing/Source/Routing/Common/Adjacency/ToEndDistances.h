#pragma once

#include "Library/Source/Geo/LongPositionXYZ.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Routing
{
class CRouteComputeSettings;
}  // namespace Routing

namespace RouteCompute
{
class SearchJunctions;
struct ComputeEndpointInfo;

// The lower bound of the level-3 threshold, metres.
inline constexpr double GL3MaxDistToEndToLowerGLDefault = 35000.0;

// How far from the target a search may stay on the coarser graph levels, found once per computation by a
// breadth-first walk from the target junction over the target's map: the farthest junction with an upper-level
// link reached over a road of each class (the to-end distances), and from them the thresholds T1 to T3 beyond
// which the search climbs to levels 1 to 3. Near dense important roads the thresholds stay small; in sparse
// surroundings they grow, so the search keeps the fine levels longer.
//
//   ToEndDistances distances;
//   distances.Compute(junctions, bundle.m_toInfo, settings);   // reads map data, may throw
//   if (distanceToTarget >= distances.T1()) ...
class ToEndDistances
{
public:
    static constexpr size_t kRoadClasses = 6;

    // Walks the graph around the target's primary junction, reading through the search's junctions, and derives
    // the thresholds. A failed read throws the provider's std::logic_error, a junction that reads as nothing
    // std::logic_error, a road class of 6 or more std::out_of_range.
    void Compute(SearchJunctions& junctions, const ComputeEndpointInfo& target,
                 const Routing::CRouteComputeSettings& settings);

    // Notes a junction with an upper-level link, reached at the walk's iteration over a road of roadClass;
    // may close roads of class 3 or 4 to the walk. False when the walk should stop.
    bool ProcessHigherLvlToEndDist(const Library::LONGPOSITION_XYZ& target, const Library::LONGPOSITION_XYZ& junction,
                                   unsigned iteration, uint8_t roadClass, bool& closed3, bool& closed4);
    // The thresholds from the to-end distances (unset ones take their defaults) and the road counts of classes 1
    // to 3 met by the walk.
    void UpdateDecisionGraphLvlVars(unsigned count1, unsigned count2, unsigned count3);

    // Throws std::out_of_range for a class of 6 or more.
    bool IsToEndDistanceRCEmpty(uint8_t roadClass) const;
    double ToEndDistance(uint8_t roadClass) const { return m_arrToEnd.at(roadClass); }
    double T1() const { return m_dT1; }
    double T2() const { return m_dT2; }
    double T3() const { return m_dT3; }

private:
    std::array<double, kRoadClasses> m_arrToEnd{8000.0, 30000.0, 20000.0, 5000.0, 0.0, 0.0};  // metres
    double m_dT1 = 10000.0;
    double m_dT2 = 20000.0;
    double m_dT3 = 35000.0;
};
}  // namespace RouteCompute

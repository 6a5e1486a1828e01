#pragma once

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Async/CVoid.h"
#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/Heading.h"

#include <units.h>

#include <cfloat>
#include <vector>

// What map matching reads of the map: the roads near each position of a trace, how far one road candidate is from
// another along the road network, and the course on a snapped road. The matcher sees the map only through it.
//
//   facade.GetCandidatesInRange(positions, radii).Then([&facade](auto lists) {
//       const CandidateLists<Candidate>& candidates = lists.GetValue();
//       const double metres = facade.GetNetworkDistance(candidates[0][0].node, candidates[1][0].node,
//                                                       units::length::meter_t(300.0)).distance;
//   });
namespace Position::MapMatching
{
// One candidate of one trace position.
template <class PhantomNode> struct PhantomNodeWithDistance
{
    // Shared with the candidate cache and every list handed out; never modified.
    PhantomNode node;
    // Metres from the trace position to the candidate's snapped point.
    double distance = 0.0;
};

// One list per trace position, in trace order; a list is empty where no road was found. Inside a list the order
// breaks ties, lowest index first.
template <class PhantomNode> using CandidateLists = std::vector<std::vector<PhantomNodeWithDistance<PhantomNode>>>;

// The distance of "no path": the largest finite double, never an exception.
inline constexpr double kNoPathDistance = DBL_MAX;

// The answer to "how far along the road network from one candidate to another".
template <class PhantomNodeId> struct NetworkDistance
{
    // Metres along the network from the first candidate to the second; kNoPathDistance when there is no path.
    double distance = kNoPathDistance;
    // The roads driven between the first candidate's road and the second's, in travel order, neither end road
    // included: empty when both lie on one road, when the two roads meet, and when there is no path.
    std::vector<PhantomNodeId> path;
};

// Whether a distance is the no-path value, within the double epsilon every caller allows (NaN counts as none).
constexpr bool IsNoPath(double distance)
{
    return !(distance < kNoPathDistance * (1.0 - DBL_EPSILON));
}

// The map as map matching sees it. PhantomNode is a candidate (a position snapped onto a road), PhantomNodeId the
// identity of a road. Safe for concurrent use.
template <class PhantomNode, class PhantomNodeId> class IDataFacade
{
public:
    using Candidates = MapMatching::CandidateLists<PhantomNode>;
    using Distance = MapMatching::NetworkDistance<PhantomNodeId>;

    // The limit of a network distance asked without one: the largest difference from the straight distance the
    // matcher accepts when it has no timestamps.
    static constexpr units::length::meter_t kDefaultDistanceLimit{2000.0};

    virtual ~IDataFacade() = default;

    // One candidate list per position (1e-5-degree units), each searched within the radius of the same index.
    // Lists of different lengths give a future without state; a failed search fails the future.
    virtual Library::CFuture<Candidates> GetCandidatesInRange(const std::vector<Library::DOUBLEPOSITION>& positions,
                                                              const std::vector<units::length::meter_t>& radii) = 0;

    // The shortest distance along the network from one candidate to the other, driving as traffic may, and the
    // roads between. A path longer than the limit counts as none (kNoPathDistance): the caller has no use for it.
    // A candidate a few metres behind the other on a one-way road, as far as noise moves a fix, is 0 away: the
    // vehicle stood rather than drove round the block.
    // Never waits for map data that is not at hand: a search that lacked some answers the best it found, and
    // that answer is not kept for later calls.
    virtual Distance GetNetworkDistance(const PhantomNode& from, const PhantomNode& to,
                                        units::length::meter_t limit) = 0;
    // Reads of map data that network distances lacked, each future ending with its read.
    using LackingReads = std::vector<Library::CFuture<Library::CVoid>>;
    // The same, with the reads this answer lacked appended to lacking (none: the answer is final), so that a caller
    // can match again once they are in (UntilFinal) and its answer depend on the map alone, not on what had been
    // read when. A facade that reads nothing asynchronously keeps this form.
    virtual Distance GetNetworkDistance(const PhantomNode& from, const PhantomNode& to, units::length::meter_t limit,
                                        LackingReads& lacking)
    {
        static_cast<void>(lacking);
        return GetNetworkDistance(from, to, limit);
    }
    Distance GetNetworkDistance(const PhantomNode& from, const PhantomNode& to)
    {
        return GetNetworkDistance(from, to, kDefaultDistanceLimit);
    }

    // The course of travel on the current candidate's road when coming from the previous candidate; the
    // measured course where the road does not decide.
    virtual Library::Heading GetSnapCourse(const PhantomNode& from, const PhantomNode& to,
                                           Library::Heading measured) const = 0;

    // Metres per second (350 km/h): times the time between two fixes, it bounds how far the network distance may
    // differ from the straight distance.
    virtual double GetMapMatchingMaxSpeed() const = 0;

    virtual double GetWeightMultiplier() const = 0;
};
}  // namespace Position::MapMatching

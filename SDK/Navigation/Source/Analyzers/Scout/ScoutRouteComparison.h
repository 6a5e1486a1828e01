#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <units.h>

#include <memory>

namespace Routing
{
class CTrackWPPartInterface;
class IRoute;
}  // namespace Routing

// How a scout route compares with the rest of the driven route: whether it is enough faster, where it leaves the
// driven route and what area its detour covers. Pure functions of the two routes, used by the scout analyzer on a
// worker of the common pool.
namespace Navigation::ScoutRouteComparison
{
// The scout must save more than a minute, and more than this share of the remaining time (single precision).
inline constexpr double kMinimalSaveTime = 60.0;
inline constexpr float kSaveScoutCoefficient = 0.05f;

struct Times
{
    double remaining = 0.0;   // seconds to the destination on the driven route, traffic included
    double scout = 0.0;       // on the scout route, traffic included
    double difference = 0.0;  // absolute
    bool better = false;
};

// The decision for the seconds remaining on the driven route and those of the scout route.
Times Compare(double remainingSeconds, double scoutSeconds);

// The driven route's shape points walked from the start to the scout route's second one, then together with the
// scout's while they agree: the last point both share (splitPoint), whether that is the driven route's end
// (reachedEnd), and its distance from the driven route's start. -1 m, with both left as they were, when the scout's
// second point is not a point of the driven route.
units::length::meter_t CalculateSplitDistance(const std::shared_ptr<Routing::IRoute>& driven,
                                              const std::shared_ptr<Routing::IRoute>& scout,
                                              Library::LONGPOSITION& splitPoint, bool& reachedEnd);

// Element indices where two parts stop sharing their road pieces: the first shared piece after the start (element 0
// of either is never compared), the first differing pair after the shared start, and the last differing pair
// before the shared end (-1 when a part is used up).
void GetFirstCommonIndicesFromStart(const Routing::CTrackWPPartInterface& a, const Routing::CTrackWPPartInterface& b,
                                    int& i, int& j);
void GetLastCommonIndicesFromStart(const Routing::CTrackWPPartInterface& a, const Routing::CTrackWPPartInterface& b,
                                   int& i, int& j);
void GetCommonIndicesFromEnd(const Routing::CTrackWPPartInterface& a, const Routing::CTrackWPPartInterface& b, int& i,
                             int& j);

// The rectangle of the elements where the driven part and the scout part differ; false (and the invalid rectangle)
// when a part is missing or they differ nowhere.
bool GetScoutPartBoundary(const Routing::CTrackWPPartInterface* driven, const Routing::CTrackWPPartInterface* scout,
                          Library::LONGRECT& rect);

// Traffic and durations of a scout that follows an online driven route to its end, computed by the same service,
// taken over by the driven route; any other pair is left alone.
void UpdateDurationsAndTrafficOnRoute(const std::shared_ptr<Routing::IRoute>& driven,
                                      const std::shared_ptr<Routing::IRoute>& scout);
}  // namespace Navigation::ScoutRouteComparison

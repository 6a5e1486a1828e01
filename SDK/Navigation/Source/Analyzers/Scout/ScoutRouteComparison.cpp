/*
 * Decides whether a scout route is worth offering and describes where it differs from the driven
 * one. Times are judged by an absolute and a relative threshold. The split distance comes from
 * walking the shape points of both routes in step, the detour's rectangle from comparing the
 * elements of two parts, forward from a shared start and backward from the end. Nothing is stored
 * between calls; only UpdateDurationsAndTrafficOnRoute changes a route it is given.
 */
#include "Navigation/Source/Analyzers/Scout/ScoutRouteComparison.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Navigation::ScoutRouteComparison
{
namespace
{
// The tolerance grows with the larger magnitude and has a floor for values below 1: near 1000000
// it is about 2.2e-10. A NaN equals nothing, itself included.
bool SameCoordinate(double a, double b)
{
    return std::fabs(a - b) <= std::numeric_limits<double>::epsilon() * std::max({std::fabs(a), std::fabs(b), 1.0});
}

bool SamePoint(const Library::DOUBLEPOSITION& a, const Library::DOUBLEPOSITION& b)
{
    return SameCoordinate(a.lX, b.lX) && SameCoordinate(a.lY, b.lY);
}

// Two elements are the same road piece when their geometries, seen from their own start points, agree.
bool SameElement(const Routing::CTrackWPPartInterface& a, int i, const Routing::CTrackWPPartInterface& b, int j)
{
    const Routing::CWPPartElementInterface* first = a.GetPart(static_cast<size_t>(i));
    const Routing::CWPPartElementInterface* second = b.GetPart(static_cast<size_t>(j));
    // A missing element matches nothing, so the walks below stop there.
    if (!first || !second)
        return false;
    return !(first->Geometry().GetMatchingView(first->GetFromXYPosition()) !=
             second->Geometry().GetMatchingView(second->GetFromXYPosition()));
}

// Signed on purpose: the backward walk ends at -1, and an empty part gives -1 at once.
int Count(const Routing::CTrackWPPartInterface& part)
{
    return static_cast<int>(part.GetPartsCount());
}

// From the first differing element to the last, both included: a detour of one element has from == to.
void GrowByElements(const Routing::CTrackWPPartInterface& part, int from, int to, Library::LONGRECT& rect)
{
    // With from beyond to, nothing is added. For driven S A B and scout S A X B the driven range
    // is 2 to 1, empty, and the scout range is 2 to 2, just X.
    for (int k = from; k <= to; ++k)
    {
        if (const Routing::CWPPartElementInterface* element = part.GetPart(static_cast<size_t>(k)))
            rect.Grow(element->Geometry().Boundary());
    }
}
}  // namespace

Times Compare(double remainingSeconds, double scoutSeconds)
{
    Times times;
    times.remaining = remainingSeconds;
    times.scout = scoutSeconds;
    times.difference = std::fabs(scoutSeconds - remainingSeconds);
    // Both thresholds are strict. Up to about 1200 s remaining the minute decides, beyond that the
    // share: with 1800 s left, saving 80 s is too little (5% is about 90 s) and saving 100 s is
    // enough.
    times.better = remainingSeconds > scoutSeconds && times.difference > kMinimalSaveTime &&
                   times.difference > static_cast<double>(kSaveScoutCoefficient) * remainingSeconds;
    return times;
}

units::length::meter_t CalculateSplitDistance(const std::shared_ptr<Routing::IRoute>& driven,
                                              const std::shared_ptr<Routing::IRoute>& scout,
                                              Library::LONGPOSITION& splitPoint, bool& reachedEnd)
{
    Routing::CRouteTrace a(driven, 0, 0);
    Routing::CRouteTrace b(scout, 0, 0);
    b.Next();
    const Library::DOUBLEPOSITION joined = b.GetPosition(true);
    while (!SamePoint(a.GetPosition(true), joined))
    {
        if (!a.Next())
        {
            // A scout that leaves the driven route before its first point (near the route's end, say) is no detour
            // of it: an answer, not a fault.
            MORVA_LOG(Debug) << "Scout - Common split point not found";
            return units::length::meter_t(-1.0);
        }
    }
    // The driven trace moves first, so the scout's is not advanced once the driven route has run
    // out.
    while (a.Next() && b.Next() && SamePoint(a.GetPosition(true), b.GetPosition(true)))
    {
    }
    reachedEnd = a.EndReached();
    // The loop left this trace one point past the last shared one. For driven P0 P1 P2 P3 P4 and
    // scout P1 P2 X, the walk joins at P2, stops at P3 against X and steps back to P2.
    if (!reachedEnd)
        a.Prev();
    splitPoint = a.GetPosition(true).l();
    return units::length::meter_t(a.GetDistanceFromRouteStart());
}

void GetFirstCommonIndicesFromStart(const Routing::CTrackWPPartInterface& a, const Routing::CTrackWPPartInterface& b,
                                    int& i, int& j)
{
    i = 0;
    j = 0;
    // Element 1 must exist in both parts; otherwise the indices stay 0, the same answer as when no
    // match is found.
    if (Count(a) < 2 || Count(b) < 2)
        return;
    for (int k = 1; k < Count(a); ++k)
    {
        // Only b's element 1 is looked for, anywhere in a after its start. If it equals a's
        // element 3, the result is i = 3, j = 1, which allows for a driven part that began
        // earlier.
        if (SameElement(a, k, b, 1))
        {
            i = k;
            j = 1;
            return;
        }
    }
}

void GetLastCommonIndicesFromStart(const Routing::CTrackWPPartInterface& a, const Routing::CTrackWPPartInterface& b,
                                   int& i, int& j)
{
    GetFirstCommonIndicesFromStart(a, b, i, j);
    while (i < Count(a) && j < Count(b) && SameElement(a, i, b, j))
    {
        ++i;
        ++j;
    }
}

void GetCommonIndicesFromEnd(const Routing::CTrackWPPartInterface& a, const Routing::CTrackWPPartInterface& b, int& i,
                             int& j)
{
    i = Count(a) - 1;
    j = Count(b) - 1;
    while (i >= 0 && j >= 0 && SameElement(a, i, b, j))
    {
        --i;
        --j;
    }
}

bool GetScoutPartBoundary(const Routing::CTrackWPPartInterface* driven, const Routing::CTrackWPPartInterface* scout,
                          Library::LONGRECT& rect)
{
    rect = Library::LONGRECT::Invalid;
    if (!driven || !scout)
        return false;
    int startA = 0;
    int startB = 0;
    GetLastCommonIndicesFromStart(*driven, *scout, startA, startB);
    int endA = 0;
    int endB = 0;
    GetCommonIndicesFromEnd(*driven, *scout, endA, endB);
    GrowByElements(*driven, startA, endA, rect);
    GrowByElements(*scout, startB, endB, rect);
    // Identical parts leave both ranges empty, the start at the count and the end at -1, so the
    // rectangle is still the invalid one.
    return rect.IsValid();
}

void UpdateDurationsAndTrafficOnRoute(const std::shared_ptr<Routing::IRoute>& driven,
                                      const std::shared_ptr<Routing::IRoute>& scout)
{
    // Only the services are checked. That the scout follows the driven route to its end is for the
    // caller to establish, and both routes must be non-null.
    if (driven->GetService() == Routing::Offline || driven->GetService() != scout->GetService())
        return;
    driven->GetRawTrafficFlags() = scout->GetRawTrafficFlags();
    driven->UpdateDurations(scout);
}
}  // namespace Navigation::ScoutRouteComparison

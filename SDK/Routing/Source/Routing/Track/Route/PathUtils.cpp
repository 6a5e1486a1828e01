/*
 * Creates uncomputed route parts and whole alternatives, puts road avoids on a part to push its
 * next computation off a known road, and judges whether a computed candidate is worth offering.
 * Both copying helpers build their parts through CreatePath, so its checks on vehicle and
 * waypoints hold for them too. The judgement has two stages: a cost limit relative to the first
 * route, then a comparison of the geometry with every known route. The functions keep no state
 * between calls; results go into the returned object or the target part.
 */
#include "Routing/Source/Routing/Track/Route/PathUtils.h"

#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace RouteCompute::PathUtils
{
namespace
{
// limit is the highest primary cost, inclusive, that the ratio applies to. AllowedRatio takes the
// first rule that fits, so the table has to stay sorted by rising limit.
struct CostRule
{
    uint64_t limit;
    double ratio;
};

// How much dearer than the primary route an alternative may be, by the primary's cost.
constexpr std::array<CostRule, 6> kFastest{{
    {600, 1.5},
    {1800, 1.333},
    {3600, 1.25},
    {18000, 1.2},
    {36000, 1.125},
    {36000, 1.1},
}};

// Metres for shortest routes, seconds for fastest and economic ones, by the type of the first part.
uint64_t CostOf(Routing::IRoute& route)
{
    switch (route.At(0)->GetRCSettings().m_routingSettings.m_eRouteComputeType)
    {
    case Routing::Shortest:
        return static_cast<uint64_t>(route.Length());
    case Routing::Fastest:
    case Routing::Economic:
        return static_cast<uint64_t>(route.Duration());
    default:
        return 0;
    }
}

// A primary of 1800 gets 1.333 and may cost up to 2399.4, while 1801 already falls under the next
// rule with 1.25. Above 36000 no rule fits and the last ratio, 1.1, applies.
double AllowedRatio(uint64_t primary)
{
    for (const CostRule& rule : kFastest)
    {
        if (rule.limit >= primary)
        {
            return rule.ratio;
        }
    }
    return kFastest.back().ratio;
}

// Whether more than 30 % of candidate's length runs off known in stretches of more than a few elements.
bool DiffersEnough(const Routing::CTrackWPPartInterface& known, const Routing::CTrackWPPartInterface& candidate)
{
    // Holds candidate indices just past each shared element end, in rising order. The leading 0
    // lets the stretch before the first match be measured like the others.
    std::vector<int> matched{0};
    size_t next = 0;
    for (size_t k = 0; k < known.GetPartsCount(); ++k)
    {
        const Library::LONGPOSITION end = known.GetPart(k)->GetToXYPosition();
        // The search resumes behind the last match, so matches keep the driving order. A known
        // element without a counterpart leaves next where it was.
        for (size_t c = next; c < candidate.GetPartsCount(); ++c)
        {
            if (candidate.GetPart(c)->GetToXYPosition() == end)
            {
                matched.push_back(static_cast<int>(c + 1));
                next = c + 1;
                break;
            }
        }
    }
    // Short gaps are ignored: with 30 elements the threshold is max(3, 5) = 5, with 80 it is 8.
    // Matches at 2 and 9 in the shorter route are 7 apart, so that stretch counts as different.
    const int minimumGap = std::max(static_cast<int>(candidate.GetPartsCount() / 10), 5);
    double different = 0.0;
    for (size_t m = 0; m + 1 < matched.size(); ++m)
    {
        if (matched[m + 1] - matched[m] > minimumGap)
        {
            different += candidate.PathLength(matched[m], matched[m + 1]);
        }
    }
    return different > 0.3 * candidate.PathLength(-1, -1);
}

void AvoidPartElement(const Routing::CTrackWPPartInterface& source, Routing::CTrackWPPartInterface& target,
                      size_t index)
{
    // An index past the end is ignored, so callers may pass a range that reaches beyond the part.
    const Routing::CWPPartElementInterface* element = index < source.GetPartsCount() ? source.GetPart(index) : nullptr;
    if (!element)
    {
        return;
    }
    const CGraphElement& graph = element->GetElementInfo();
    // Elements that fail one of these tests get no avoid, so a range can yield fewer avoids than
    // it has elements.
    if (graph.IsArtifStart() || !graph.IsValid() || graph.GetGraphLevel() != 0 ||
        graph.GetToPointOffset() == CGraphElement::kNoOffset || graph.m_nFromPointOffset == CGraphElement::kNoOffset)
    {
        return;
    }
    target.GetAvoids().AddRoadAvoid(graph);
}

void AvoidRange(const Routing::CTrackWPPartInterface& source, Routing::CTrackWPPartInterface& target, size_t first,
                size_t end)
{
    for (size_t i = first; i < end; ++i)
    {
        AvoidPartElement(source, target, i);
    }
}
}  // namespace

std::unique_ptr<Routing::CTrackWPPartInterface> CreatePath(Routing::ERouteVehicle vehicle, bool alternative,
                                                           const WaypointPtr& from, const WaypointPtr& to,
                                                           const Routing::CRoutingSettings& settings, bool passed)
{
    // The null tests come first because the validity tests dereference both waypoints.
    if (vehicle == Routing::ERouteVehicle(0) || !from || !to || !from->IsValid() || !to->IsValid())
    {
        return nullptr;
    }
    auto part = std::make_unique<Routing::CTrackWPPartInterface>(settings, from, to, passed, alternative);
    part->SetOwner(vehicle);
    return part;
}

std::unique_ptr<Routing::CTrackWPPartInterface> UncomputedPathCopy(const Routing::CTrackWPPartInterface& part)
{
    auto copy = CreatePath(part.GetOwner(), false, part.GetFromWaypoint(), part.GetToWaypoint(),
                           part.GetRCSettings().m_routingSettings, false);
    if (copy)
    {
        // CreatePath received only the routing settings; this brings over the remaining compute
        // settings as well.
        copy->GetRCSettings() = part.GetRCSettings();
        copy->GetAvoids() = part.GetAvoids();
    }
    return copy;
}

std::shared_ptr<Routing::IRoute> CreateAlternative(const std::shared_ptr<Routing::IRoute>& route)
{
    auto alternative = std::make_shared<CRoute>(route->GetService(), route->GetRoutingSettings());
    for (const auto& part : route->GetRawParts())
    {
        // Settings come from the route, not from the single part, and the part is flagged as an
        // alternative, unlike in UncomputedPathCopy.
        std::shared_ptr<Routing::CTrackWPPartInterface> copy = CreatePath(
            part->GetOwner(), true, part->GetFromWaypoint(), part->GetToWaypoint(), route->GetRoutingSettings(), false);
        if (!copy)
        {
            return nullptr;  // a route with a leg missing is no alternative
        }
        copy->GetAvoids() = part->GetAvoids();
        alternative->PushBack(copy);
    }
    return alternative;
}

double GetPathLength(const std::vector<Library::LONGPOSITION>& points)
{
    return Library::Geometry::PolylineLen(points.begin(), points.end());
}

bool CreateNthAvoidOnRoute(const std::shared_ptr<Routing::IRoute>& source, Routing::CTrackWPPartInterface& target,
                           int n, size_t partIndex)
{
    const Routing::CTrackWPPartInterface& part = *source->At(partIndex);
    // An n below 1 counts as 1, and an n beyond the list picks its last entry: n = 5 with 3 runs
    // gives index min(5, 3) - 1 = 2.
    const size_t wanted = static_cast<size_t>(std::max(n, 1));
    // The empty country switches off the country filter, so runs of the whole part compete.
    std::vector<Routing::CWPPartRestrictionEx> runs = source->Restrictions(partIndex, Library::CIso());
    if (runs.size() >= 2)
    {
        std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.m_dLength > b.m_dLength; });
        const Routing::CWPPartRestrictionEx& run = runs[std::min(wanted, runs.size()) - 1];
        // A run without an element index offers no range to avoid but still counts as found, so
        // true does not prove that target gained an avoid.
        if (run.m_nElementIndex != Routing::CWPPartRestrictionEx::kNoIndex)
        {
            AvoidRange(part, target, run.m_nElementIndex, run.m_nElementIndex + run.m_nElementCount);
        }
        return true;
    }
    std::vector<Routing::StreetOffset> streets;
    source->StreetsOnRoute(partIndex, 0, streets);
    if (streets.empty())
    {
        return false;
    }
    std::sort(streets.begin(), streets.end(), [](const auto& a, const auto& b) { return a.length < b.length; });
    const Routing::StreetOffset& street = streets[std::min(wanted, streets.size()) - 1];
    AvoidRange(part, target, street.first, street.end);
    return true;
}

bool IsInterestingAlternative(const std::vector<std::shared_ptr<Routing::IRoute>>& routes,
                              const std::shared_ptr<Routing::IRoute>& candidate)
{
    const uint64_t primary = CostOf(*routes.at(0));
    // A cost exactly at the limit still passes. This test runs first and spares the nested element
    // scan for candidates that are too dear.
    if (static_cast<double>(CostOf(*candidate)) > static_cast<double>(primary) * AllowedRatio(primary))
    {
        return false;
    }
    for (const auto& known : routes)
    {
        if (known->Empty())
        {
            return false;
        }
        bool differs = false;
        // Parts are compared pairwise by index, and one differing pair is enough for this known
        // route. Being too close to a single known route rejects the candidate, however much it
        // differs from the rest.
        for (size_t i = 0; i < known->PartCount() && i < candidate->PartCount() && !differs; ++i)
        {
            differs = DiffersEnough(*known->At(i), *candidate->At(i));
        }
        if (!differs)
        {
            return false;
        }
    }
    return true;
}
}  // namespace RouteCompute::PathUtils

/*
 * Puts a compute result into an English sentence for a person, with one wording for travel by car
 * and one on foot. It reads no status object, so it can be called for any stored code; unlike
 * GetErrorToResText, it gives text and not a resource key.
 */
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"

namespace Routing
{
std::string CComputeStatus::GetErrorWords(EResult result, bool onFoot)
{
    // The common opening of the unreachable results. It ends in "the start" on purpose:
    // csEStartCutOff continues with ", which lies on roads cut off from the rest", and that clause
    // must refer to the start. Words added at the end here would change its meaning.
    const std::string unreachable = std::string("no route: the destination cannot be reached ") +
                                    (onFoot ? "on foot" : "by car") + " from the start";
    // Switching on the plain integer lets -10, -11 and -12, which have no enumerator, stand as
    // cases beside the named ones.
    switch (static_cast<int32_t>(result))
    {
    case csESuccess:
        return {};
    case csEGeneral:
        return "the route could not be computed";
    case csEDiscontinuousNetwork:
        return "no route: the roads of the start's map and of the destination's map do not connect";
    case csEUserCanceled:
        return "the computation was cancelled";
    case csELowMemory:
        return "there was not enough memory to compute the route";
    case csERoadsLimitReached:
        return "the route needs more roads than one computation may take";
    case csEFrontEmpty:
        return unreachable;
    case csEStartCutOff:
        return unreachable + ", which lies on roads cut off from the rest";
    case csETargetCutOff:
        return unreachable + ": the destination lies on roads cut off from the rest";
    case csEOptLogicInitFailed:
        return "the route search could not be set up";
    case csEReconstructRouteFailed:
    case -10:
        return "the route found could not be rebuilt into its roads";
    case -11:
    case -12:
        return unreachable + ": the search found no way there";
    case csEWrongFromPoint:
        return "the route cannot start from the vehicle's position";
    case csEOutOfMap:
        return "the waypoints cannot be computed: each must lie on a road of a loaded map";
    case csEAlternativeFailed:
        return "no alternative route differs enough from the routes known";
    case csEOnlineRequestFailed:
        return "the online routing request failed";
    case csEOnlineNotPossible:
        return "online routing is not possible now";
    case csEOnlineParseFailed:
        return "the online routing answer could not be read";
    case csEOnlineTimeout:
        return "the online routing request timed out";
    case csEFromAndToPointsTooClose:
        return "two waypoints are too close for the online directions service";
    case csEOfflineNotPossible:
        return "the offline maps cannot compute this route";
    case csEWaypointOnOnlineMap:
        return "a waypoint lies on an online map, which offline routing does not read";
    case csEMapNotLoaded:
        return "a map the route needs could not be read";
    default:
        // The number is kept so that an unlisted code can still be told apart: -22 ends in
        // "(result -22)".
        return "the route could not be computed (result " + std::to_string(result) + ")";
    }
}
}  // namespace Routing

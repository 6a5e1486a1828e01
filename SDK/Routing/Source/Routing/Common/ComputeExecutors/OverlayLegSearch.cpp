/*
 * Tries to answer a leg over the overlay and otherwise hands it back to the caller for the search
 * over the whole graph. LegOverOverlay collects a refusal text on the way; an answer returns
 * early, while a refusal or an exception falls through to a shared tail that clears the path and
 * resets the status. The graph levels in the part's settings are lowered to level 0 for the
 * attempt and restored by LevelsKept on every way out.
 */
#include "Routing/Source/Routing/Common/ComputeExecutors/OverlayLegSearch.h"

#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Overlay/OverlayLeg.h"
#include "Routing/Source/Routing/Overlay/RouteOverlays.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "Library/Source/Async/ErrorText.h"
#include "Root/Source/Log/Log.h"

#include <exception>
#include <optional>
#include <string>

namespace RouteCompute
{
namespace
{
// Why a leg is not even planned over the overlay: a recompute that rejoins the old route, or the search's debugging
// records, which only the search over the whole graph keeps. Null when it may be.
const char* RefusalBeforeSetUp(const RouteComputeContext& context)
{
    if (context.partialRecompute)
        return "a partial recompute";
    if (context.part->GetRCSettings().m_routingSettings.GetGenerateExtInfoFlag())
        return "the search's debugging records";
    return nullptr;
}

// Puts the settings' graph levels back as the caller had them.
class LevelsKept
{
public:
    // The old levels are saved in the initializer list, before the body overwrites them.
    LevelsKept(Routing::CRouteComputeSettings& settings, Routing::CRouteComputeSettings::EGraphLevels levels)
        : m_rSettings(settings), m_eLevels(settings.m_eGraphLevels)
    {
        settings.m_eGraphLevels = levels;
    }
    ~LevelsKept() { m_rSettings.m_eGraphLevels = m_eLevels; }
    // Not copyable: a second instance would write the old levels back a second time, possibly
    // while the first still needs its own.
    LevelsKept(const LevelsKept&) = delete;
    LevelsKept& operator=(const LevelsKept&) = delete;

private:
    Routing::CRouteComputeSettings& m_rSettings;
    const Routing::CRouteComputeSettings::EGraphLevels m_eLevels;
};
}  // namespace

std::optional<bool> LegOverOverlay(RouteComputeContext& context, Overlay::RouteOverlays* overlays,
                                   const MakePlannedSearch& makeSearch)
{
    if (overlays == nullptr)
        return std::nullopt;
    std::string refusal;
    if (const char* before = RefusalBeforeSetUp(context))
        refusal = before;
    try
    {
        // The overlay holds level 0: the search kept to its way climbs no level.
        Routing::CRouteComputeSettings& settings = context.part->GetRCSettings();
        // Declared inside the try block, so the levels are back before the catch block runs and
        // before the caller starts its own search.
        const LevelsKept levels(settings, Routing::CRouteComputeSettings::EGraphLevels::Level0);
        if (refusal.empty())
        {
            // The search is made before the metric is known because the overlays choose the metric
            // by it.
            const std::unique_ptr<RouteComputeBase> search = makeSearch(settings, RouteComputeBase::EGraph::PlannedWay);
            const std::shared_ptr<const Overlay::OverlayMetric> metric =
                overlays->MetricFor(context.mapAccess, *search);
            if (!metric)
                refusal = "no overlay in the maps for it (yet)";
            else
            {
                // Makes a further search on demand. A stopped computation gets null instead;
                // otherwise the error left by the preceding search is reset so that it isn't taken
                // for the new one's.
                const Overlay::SearchAgain again =
                    [&](RouteComputeBase::EGraph graph) -> std::unique_ptr<RouteComputeBase>
                {
                    if (context.status.IsComputeStoped())
                        return nullptr;
                    context.status.ResetError();
                    return makeSearch(settings, graph);
                };
                const Overlay::OverlayLeg leg = Overlay::RouteOverOverlay(*search, again, *metric, context.path,
                                                                          context.searchCounter, context.arrivalTime);
                // A routed leg may still carry a reason: then the route came from the whole graph
                // within this call, and the caller has nothing left to search.
                if (leg.routed)
                {
                    if (leg.fallbackReason.empty())
                        MORVA_LOG(Debug) << "Routing: leg routed over the overlay";
                    else
                        MORVA_LOG(Debug) << "Routing: leg searched over the whole graph: " << leg.fallbackReason;
                    return true;
                }
                // Not routed and no reason given is a final answer, so false is returned and the
                // status stays as it is; with a reason the leg goes on to the tail as a refusal.
                if (leg.fallbackReason.empty())
                {
                    MORVA_LOG(Debug) << "Routing: leg without a route over the overlay, its end cut off named";
                    context.path.clear();
                    return false;
                }
                refusal = leg.fallbackReason;
            }
        }
    }
    catch (...)
    {
        // An exception counts as a refusal, so a failing overlay costs the leg its shortcut but
        // not its route.
        refusal = "the overlay failed: " + Library::ErrorText(std::current_exception());
    }
    // The attempt may have left elements in the path, which must not mix with those of the next
    // search.
    context.path.clear();
    // Asked before ResetError, so that a stop ends the leg here with its result still in the
    // status.
    if (context.status.IsComputeStoped())
        return false;
    MORVA_LOG(Debug) << "Routing: leg searched over the whole graph: " << refusal;
    context.status.ResetError();
    return std::nullopt;
}
}  // namespace RouteCompute

/*
 * Prices the candidate road by itself: it settles on a speed in km/h, then has the fundamental
 * type turn that speed and the road's length into a cost. Evaluate assigns the running cost
 * instead of adding to it, so functions that add charges or scale the cost must run after it. The
 * context must carry settings unless the speed is fixed.
 */
#include "Routing/Source/Routing/Common/Costs/CostFunctionBasicPenalization.h"

#include "Routing/Source/Routing/Common/Costs/Internal/CostFunctionSupport.h"
#include "Routing/Source/Routing/Common/SearchContexts/FundamentalCostTypes.h"

#include <algorithm>
#include <string>

namespace RouteCompute
{
uint8_t AvgSpeedCorrection(const ElementCostContext& context, const std::shared_ptr<MapReader::IMapServices>& maps)
{
    const Routing::CRouteComputeSettings& settings = *context.m_pSettings;
    const CandidateRoad road = context.Road();
    const uint8_t speedAtTime = road.SpeedAtTime(maps, context.m_nTimeAtStart, context.m_dTimeZoneOffset,
                                                 settings.m_routingSettings.m_bUseSpeedProfiles)
                                    .speed;
    // A speed of 0 means none is known and the settings decide below; any other value is returned
    // as it is, for ferries too.
    if (speedAtTime != 0)
        return speedAtTime;
    const uint8_t levelSpeed = settings.m_arrSpeedLevels.at(context.m_bySpeedCategory);
    if (!road.Has(MapReader::Ferry))
        return levelSpeed;
    // A level speed of 40 with a speed change of 0.5 gives 20. The clamp comes before the cast
    // because converting a double outside the range of uint8_t is undefined; the cast drops the
    // fraction.
    const double scaled = levelSpeed * double(settings.m_arrSpeedChange.at(context.m_byRoadClass));
    return static_cast<uint8_t>(std::clamp(scaled, 0.0, 255.0));
}

CostFunctionBasicPenalization::CostFunctionBasicPenalization(uint8_t speedKmh, bool fixedSpeed,
                                                             std::shared_ptr<MapReader::IMapServices> maps)
    : m_pMaps(std::move(maps)), m_bFixedSpeed(fixedSpeed), m_bySpeed(speedKmh)
{
}

void CostFunctionBasicPenalization::Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                                             const FundamentalType& fundamentalType) const
{
    uint8_t speed = m_bySpeed;
    if (!m_bFixedSpeed)
    {
        const uint8_t corrected = AvgSpeedCorrection(context, m_pMaps);
        // A configured speed of 0 means no cap: a corrected speed of 90 stays 90, while a
        // configured speed of 50 lowers it to 50.
        speed = m_bySpeed != 0 ? std::min(corrected, m_bySpeed) : corrected;
    }
    costAndPriority.first = fundamentalType->GetCostValueOfRoad(speed, context.Road().Length());
    if (CostSupport::WantsMessages(context))
        context.m_debugMessages.emplace_back("Basic penalization cost: " + std::to_string(costAndPriority.first) +
                                             " at average speed: " + std::to_string(speed) +
                                             " calculated at time: " + std::to_string(context.m_nTimeAtStart) +
                                             " with ETA: " + std::to_string(context.m_nTimeAtEnd));
}
}  // namespace RouteCompute

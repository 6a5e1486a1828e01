#pragma once

#include "Routing/Source/Routing/Common/SearchContexts/ElementCostContext.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace RouteCompute::CostSupport
{
constexpr double kSecondsPerHour = 3600.0;

// Messages are built only when the settings ask for the search's extended information.
inline bool WantsMessages(const ElementCostContext& context)
{
    return context.m_pSettings != nullptr && context.m_pSettings->m_routingSettings.m_GenerateExtendedInfo;
}

inline void AddMessage(ElementCostContext& context, const char* message)
{
    if (WantsMessages(context))
        context.m_debugMessages.emplace_back(message);
}

// The search prices a shortest route (a fastest one when the settings are not known).
inline bool IsShortest(const ElementCostContext& context)
{
    return context.m_pSettings != nullptr &&
           context.m_pSettings->m_routingSettings.m_eRouteComputeType == Routing::Shortest;
}

// A distance truncated to whole metres, saturating where a metre count no longer fits the penalty's type.
inline int32_t WholeMetres(double metres)
{
    if (!(metres > 0.0))
        return 0;
    if (metres >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(metres);
}

// Metres become hours through the reference speed; 0 would make every such cost infinite or NaN.
inline uint32_t CheckedReferenceSpeed(uint32_t metresPerHour)
{
    if (metresPerHour == 0)
        throw std::invalid_argument("a cost function needs a reference speed above 0 m/h");
    return metresPerHour;
}
}  // namespace RouteCompute::CostSupport

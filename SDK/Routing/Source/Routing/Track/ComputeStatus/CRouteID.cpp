/*
 * Numbers compute jobs from an atomic counter and the clock, so jobs created at the same second on
 * different threads still get different ids.
 */
#include "Routing/Source/Routing/Track/ComputeStatus/IRouteID.h"

#include "PAL/System/CLowTime.h"

#include <atomic>

namespace RouteCompute
{
namespace
{
std::atomic<uint64_t> s_nIdCounter{0};
}  // namespace

std::shared_ptr<Routing::IRouteID> CRouteID::Create(const std::shared_ptr<Routing::IRouteID>& parent)
{
    return std::make_shared<CRouteID>(parent);
}

CRouteID::CRouteID(const std::shared_ptr<Routing::IRouteID>& parent)
{
    const uint64_t counter = s_nIdCounter.fetch_add(1);
    const auto now = static_cast<int64_t>(static_cast<int32_t>(CLowTime::TimeGetCurrentTime()));
    m_nRouteId = (counter << 32) + static_cast<uint64_t>(now);
    // The parent's process id is inherited, not its route id, so a recomputation of a
    // recomputation stays in the first job's group.
    m_nProcessId = parent ? parent->GetRouteProcessID() : m_nRouteId;
}
}  // namespace RouteCompute

/*
 * Answers the public route's questions from the engine route it holds, and turns engine types into
 * public ones on the way out. Without an engine route the answers are empty or false, and a job
 * identity without an engine id gives fixed values with all bits set. Restrictions are read
 * through the engine's dispatcher while the caller waits; the other queries here run directly on
 * the caller's thread.
 */
#include "Core/Routing/RouteImpl.h"

#include "Core/Private/CountryCodes/IsoConversion.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Routing/Source/Routing/Track/ComputeStatus/IRouteID.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <array>
#include <utility>

namespace Morva::Router
{
// Each route info gets a default mode of its own, so computeMode can be read before the real mode
// is assigned.
RouteInfo::RouteInfo() : computeMode(RouteComputeModeFactory::CreateDefaultRouteComputeMode()) {}

std::vector<std::string> RouteImpl::GetTransitCountriesIsoCodes() const
{
    std::vector<std::string> codes;
    if (!m_route)
        return codes;
    for (const Library::CIso& country : m_route->GetTransitCountries())
        codes.push_back(TypeLinkerTempl<Library::CIso, std::string>()(country));
    return codes;
}

namespace
{
using Restriction = Routing::CWPPartRestriction;

struct RestrictionOption
{
    Restriction::ERestType flag;
    ERoutingOption option;
};
constexpr std::array<RestrictionOption, 5> kRestrictionOptions{{
    {Restriction::ferries, ERoutingOption::Ferries},
    {Restriction::tolls, ERoutingOption::TollRoads},
    {Restriction::highways, ERoutingOption::Motorways},
    {Restriction::specialarea, ERoutingOption::SpecialAreas},
    {Restriction::unpaved, ERoutingOption::UnpavedRoads},
}};

std::set<ERoutingOption> OptionsOfRestrictions(const Routing::IRoute& route, const Library::CIso& country)
{
    std::set<ERoutingOption> options;
    // One record can carry several flags in its bits: a record with both tolls and ferries yields
    // TollRoads and Ferries. The set drops options repeated by later records.
    for (const Routing::CWPPartRestrictionEx& restriction : route.Restrictions(country))
        for (const RestrictionOption& link : kRestrictionOptions)
            if ((restriction.m_eType & link.flag) != 0)
                options.insert(link.option);
    return options;
}
}  // namespace

// The restriction records are read on the engine thread, where the route's parts change.
std::set<ERoutingOption> RouteImpl::GetAvailableCountryRoutingOptions(const std::string& iso) const
{
    if (!m_route)
        return {};
    const Library::CIso country = TypeLinkerTempl<std::string, Library::CIso>()(iso);
    Context::CEngineContext* const engine = Context::CEngineContext::Current();
    // Without a current engine there is no dispatcher to wait for, so the records are read on the
    // calling thread.
    if (!engine)
        return OptionsOfRestrictions(*m_route, country);
    std::set<ERoutingOption> options;
    // The handler captures locals by reference, which holds only because RunSync returns after it
    // has run; an asynchronous dispatch would leave it writing to a dead frame.
    engine->Dispatcher().RunSync(Library::CDispatchedHandler::Create(
        nullptr, [&] { options = OptionsOfRestrictions(*m_route, country); }));
    return options;
}

bool RouteImpl::HasExtendedRouteInfo() const
{
    return m_route && m_route->HasExtendedInfo();
}

std::shared_ptr<Routing::IRoute> RouteImpl::EngineRouteOf(const Route* route)
{
    // The cast gives null both for a null route and for another implementation of Route, so
    // callers need no check of their own.
    const auto* const made = dynamic_cast<const RouteImpl*>(route);
    return made ? made->m_route : nullptr;
}

uint32_t RouteIDImpl::GetRouteSessionUniqueID() const
{
    return m_id ? m_id->GetRouteSessionUniqueID() : 0xFFFFFFFFu;
}

int64_t RouteIDImpl::GetRouteID() const
{
    return m_id ? static_cast<int64_t>(m_id->GetRouteID()) : -1;
}

int64_t RouteIDImpl::GetRouteProcessID() const
{
    return m_id ? static_cast<int64_t>(m_id->GetRouteProcessID()) : -1;
}
}  // namespace Morva::Router

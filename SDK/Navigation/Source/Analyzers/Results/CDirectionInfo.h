#pragma once

#include "Navigation/Source/Analyzers/Results/UnitEquality.h"

#include <cstdint>
#include <memory>

namespace Routing
{
class CJunctionEntry;
}  // namespace Routing

namespace Navigation
{
// A junction of the route named by a result: held, so that a result kept and published again after a recompute has
// reset the route's parts still reads the junction it named; told apart by the route's id, the part's id (new on
// every reset of the part) and the junction's index in the part, never by the address of the object.
struct CRouteJunction
{
    bool operator==(const CRouteJunction& other) const
    {
        return m_nRouteId == other.m_nRouteId && m_nPartId == other.m_nPartId && m_nIndex == other.m_nIndex;
    }
    const Routing::CJunctionEntry* Get() const { return m_pJunction.get(); }

    std::shared_ptr<Routing::CJunctionEntry> m_pJunction;  // null: none
    uint32_t m_nRouteId = 0;
    uint32_t m_nPartId = 0;
    int32_t m_nIndex = -1;
};

// The next two manoeuvres of the route and the tunnel under the vehicle. The default record: no direction known.
struct CDirectionInfo
{
    bool operator==(const CDirectionInfo& other) const
    {
        return UnitsEqual(m_dPrimaryDistance, other.m_dPrimaryDistance) &&
               UnitsEqual(m_dSecondaryDistance, other.m_dSecondaryDistance) && m_bInTunnel == other.m_bInTunnel &&
               UnitsEqual(m_dTunnelRemaining, other.m_dTunnelRemaining) &&
               m_primaryJunction == other.m_primaryJunction && m_secondaryJunction == other.m_secondaryJunction;
    }

    CRouteJunction m_primaryJunction;    // the next junction of the route part ahead
    CRouteJunction m_secondaryJunction;  // the one after it, a roundabout's exit passed over
    double m_dPrimaryDistance = 0.0;     // metres from the vehicle to the primary junction
    double m_dSecondaryDistance = 0.0;   // metres from the primary to the secondary junction
    bool m_bInTunnel = false;
    double m_dTunnelRemaining = -1.0;  // metres of tunnel ahead; 0 out of a tunnel
};
}  // namespace Navigation

/*
 * Wraps a simulated location in a bundle, setting only its raw location.
 */
#include "Position/Source/PositionDataSource/Simulation/ISDKPositionSimulator.h"

namespace Position
{
CLocationBundle SimulatedBundle(const CLocation& location)
{
    CLocationBundle bundle;
    bundle.m_raw = location;
    return bundle;
}
}  // namespace Position

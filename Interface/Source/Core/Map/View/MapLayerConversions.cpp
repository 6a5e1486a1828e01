/*
 * Casts map enums between the public and the engine's types through one range check, so a number
 * outside the range an operator passes comes out as 0 rather than as a value the other side has no
 * name for.
 */
#include "Core/Map/View/MapLayerConversions.h"

namespace Morva
{
namespace
{
// The number kept when it lies within first ... last, else 0.
template <class To, class From> To WithinRange(From value, std::int32_t first, std::int32_t last)
{
    const auto number = static_cast<std::int32_t>(value);
    return number >= first && number <= last ? static_cast<To>(number) : static_cast<To>(0);
}

// The upper bound in both directions: a group added after Vehicle becomes 0 until this names it.
constexpr std::int32_t kLastPublicGroup = static_cast<std::int32_t>(Map::EGeometryGroup::Vehicle);
}  // namespace

::Map::ISDKMapView::EUnits TypeLinkerTempl<Map::EUnits, ::Map::ISDKMapView::EUnits>::operator()(
    Map::EUnits units) const
{
    // 0 is itself a unit, so an out-of-range 7 comes out as kilometres.
    return WithinRange<::Map::ISDKMapView::EUnits>(units, 0, 2);
}

::Map::EGeometryGroup TypeLinkerTempl<Map::EGeometryGroup, ::Map::EGeometryGroup>::operator()(
    Map::EGeometryGroup group) const
{
    return WithinRange<::Map::EGeometryGroup>(group, 1, kLastPublicGroup);
}

Map::EGeometryGroup TypeLinkerTempl<::Map::EGeometryGroup, Map::EGeometryGroup>::operator()(
    ::Map::EGeometryGroup group) const
{
    return WithinRange<Map::EGeometryGroup>(group, 1, kLastPublicGroup);
}

Map::EDataState TypeLinkerTempl<::Map::EDataState, Map::EDataState>::operator()(::Map::EDataState state) const
{
    return WithinRange<Map::EDataState>(state, 0, 2);
}
}  // namespace Morva

/*
 * Converts the lane-assist kind between the public and the engine enumeration by number, with one
 * shared range test that sends anything else to the target's none entry.
 */
#include "Core/Map/LaneAssist/LaneAssistTypes.h"

#include <cstdint>

namespace Morva
{
namespace
{
// Tested unsigned, so that a negative number is outside too.
bool InTable(std::int32_t number)
{
    // -1 turns into 4294967295 and fails, while 0, 1 and 2 pass.
    return static_cast<std::uint32_t>(number) <= 2u;
}
}  // namespace

::Map::ELaneAssistType
TypeLinkerTempl<Map::ELaneAssistType, ::Map::ELaneAssistType>::operator()(Map::ELaneAssistType type) const
{
    const auto number = static_cast<std::int32_t>(type);
    return InTable(number) ? static_cast<::Map::ELaneAssistType>(number) : ::Map::LatNone;
}

Map::ELaneAssistType
TypeLinkerTempl<::Map::ELaneAssistType, Map::ELaneAssistType>::operator()(::Map::ELaneAssistType type) const
{
    const auto number = static_cast<std::int32_t>(type);
    return InTable(number) ? static_cast<Map::ELaneAssistType>(number) : Map::ELaneAssistType::None;
}
}  // namespace Morva

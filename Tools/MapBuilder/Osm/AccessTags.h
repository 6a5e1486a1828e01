#pragma once

#include "MapBuilder/Extract/Way.h"

#include <optional>
#include <string_view>

// The access tags of a way or a barrier node, the more specific key over the more general one: for cars
// "motorcar", then "motor_vehicle", "vehicle" and "access"; for walkers "foot", then "access".
//
//   AccessTags access;
//   for (const auto& [key, value] : tags)
//       access.Read(key, value);
//   const std::optional<EAccess> car = access.Car();  // none when no tag says
namespace MapBuilder
{
class AccessTags
{
public:
    // Whether the key is an access key and the value one the table knows, or a list ("agricultural;forestry") of
    // which it knows one: the most open of those decides.
    bool Read(std::string_view key, std::string_view value);
    // Whether the key is one of the access keys, whatever its value.
    static bool IsAccessKey(std::string_view key);

    std::optional<EAccess> Car() const;
    std::optional<EAccess> Walker() const;
    // What "foot" alone says.
    std::optional<EAccess> Foot() const { return m_foot; }

private:
    std::optional<EAccess> m_access;
    std::optional<EAccess> m_vehicle;
    std::optional<EAccess> m_motorVehicle;
    std::optional<EAccess> m_motorcar;
    std::optional<EAccess> m_foot;
};
}  // namespace MapBuilder

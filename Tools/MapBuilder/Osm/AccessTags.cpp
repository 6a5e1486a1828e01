/*
 * Turns access tags into one answer for cars and one for walkers. Read sorts each understood value
 * into a slot of its key, and Car and Walker then pick the most specific slot that is filled.
 * Precedence is settled only when asked, so the keys may be read in any order.
 */
#include "MapBuilder/Osm/AccessTags.h"

#include <algorithm>
#include <utility>

namespace MapBuilder
{
namespace
{
// clang-format off
constexpr std::pair<std::string_view, EAccess> kValues[] = {
    {"yes",          EAccess::Open},
    {"permissive",   EAccess::Open},
    {"designated",   EAccess::Open},
    {"official",     EAccess::Open},
    {"discouraged",  EAccess::Open},
    {"destination",  EAccess::Destination},
    {"private",      EAccess::Destination},
    {"customers",    EAccess::Destination},
    {"delivery",     EAccess::Destination},
    {"permit",       EAccess::Destination},
    {"no",           EAccess::Closed},
    {"agricultural", EAccess::Closed},
    {"forestry",     EAccess::Closed},
};
// clang-format on

std::optional<EAccess> AccessOfOne(std::string_view value)
{
    for (const auto& [text, access] : kValues)
    {
        if (text == value)
            return access;
    }
    return std::nullopt;
}

// A value, or a list of them ("agricultural;forestry"): who the values let pass, the most open of those the table
// knows (EAccess counts from open to closed); none when it knows none of them.
std::optional<EAccess> AccessOfValue(std::string_view value)
{
    std::optional<EAccess> access;
    while (true)
    {
        const size_t end = value.find(';');
        std::string_view one = value.substr(0, end);
        while (one.starts_with(' '))
            one.remove_prefix(1);
        while (one.ends_with(' '))
            one.remove_suffix(1);
        if (const std::optional<EAccess> known = AccessOfOne(one))
            access = access ? std::min(*access, *known) : *known;
        if (end == std::string_view::npos)
            return access;
        value.remove_prefix(end + 1);
    }
}

std::optional<EAccess> FirstOf(std::initializer_list<std::optional<EAccess>> byPrecedence)
{
    for (const std::optional<EAccess>& access : byPrecedence)
    {
        if (access)
            return access;
    }
    return std::nullopt;
}
}  // namespace

bool AccessTags::IsAccessKey(std::string_view key)
{
    return key == "access" || key == "vehicle" || key == "motor_vehicle" || key == "motorcar" || key == "foot";
}

// Returns whether the tag was taken. An unknown value leaves the slot as it was, so a less
// specific key can still decide; a key read twice keeps its last known value.
bool AccessTags::Read(std::string_view key, std::string_view value)
{
    const std::optional<EAccess> access = AccessOfValue(value);
    if (!access || !IsAccessKey(key))
        return false;
    // The last branch takes whatever is left, which is "foot" only because IsAccessKey has passed
    // the key. A key added there needs a branch here too, or it would be stored as the walkers'
    // access.
    std::optional<EAccess>& slot = key == "access"          ? m_access
                                   : key == "vehicle"       ? m_vehicle
                                   : key == "motor_vehicle" ? m_motorVehicle
                                   : key == "motorcar"      ? m_motorcar
                                                            : m_foot;
    slot = access;
    return true;
}

// From the most specific key to the most general: access "no" with motorcar "yes" gives Open. No
// value means that no tag spoke of cars, which differs from Open.
std::optional<EAccess> AccessTags::Car() const
{
    return FirstOf({m_motorcar, m_motorVehicle, m_vehicle, m_access});
}

// The vehicle keys have no say here: vehicle "no" alone gives walkers no value.
std::optional<EAccess> AccessTags::Walker() const
{
    return FirstOf({m_foot, m_access});
}
}  // namespace MapBuilder

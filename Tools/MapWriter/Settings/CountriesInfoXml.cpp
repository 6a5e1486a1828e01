/*
 * Builds the country truck settings document as one string, from the inside out. Each country's
 * members become a value record, the records fill the map element, and the repository object, the
 * optional section and the root are wrapped around it. Keys and values go through XmlValue, which
 * throws on text it would have to escape, so no partial document is returned.
 */
#include "MapWriter/Settings/CountriesInfoXml.h"

#include "MapWriter/Settings/XmlValue.h"

namespace MapWriter
{
namespace
{
std::string Record(const CountryTruckInfo& country)
{
    const std::pair<const char*, std::string> members[] = {
        {"map_iso", country.mapIso},
        {"iso_group_id", std::to_string(country.groupId)},
        {"unpaved_roads_penalization_step", std::to_string(country.unpavedPenaltyStep)},
        {"truck_speed_limit_heavy_weight", std::to_string(country.heavyWeightTonnes)},
        {"truck_no_toll_roads_weight", std::to_string(country.tollWeightKilograms)},
    };
    std::string xml;
    for (const auto& [key, value] : members)
    {
        // Compares text, not pointers, because missingMember is a std::string. A name that matches
        // no member leaves the record complete.
        if (country.missingMember != key)
            xml += XmlValue(key, value);
    }
    return xml;
}
}  // namespace

std::string BuildCountriesInfoXml(const CountriesInfo& info)
{
    // A size that is set is written even if it differs from the number of entries below it. A
    // negative one drops the attribute.
    const int64_t size = info.size.value_or(static_cast<int64_t>(info.countries.size()));
    std::string xml = size < 0 ? "<info_map>" : "<info_map size=\"" + std::to_string(size) + "\">";
    for (const CountryTruckInfo& country : info.countries)
        xml += "<data>" + XmlValue("key", country.key) + "<value>" + Record(country) + "</value></data>";
    xml += "</info_map>";
    xml = "<object name=\"RouteCompute::Truck::CCountriesInfoRepository\">" + xml + "</object>";
    if (!info.section.empty())
        xml = "<" + info.section + ">" + xml + "</" + info.section + ">";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>" + xml + "</Root>\n";
}
}  // namespace MapWriter

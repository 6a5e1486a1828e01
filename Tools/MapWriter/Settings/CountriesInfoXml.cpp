#include "MapWriter/Settings/CountriesInfoXml.h"

#include <stdexcept>

namespace MapWriter
{
namespace
{
std::string Value(const std::string& key, const std::string& value)
{
    if (value.find_first_of("&<>\"") != std::string::npos)
        throw std::invalid_argument("countries-info text needs escaping: " + value);
    return "<" + key + " value=\"" + value + "\"/>";
}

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
        if (country.missingMember != key)
            xml += Value(key, value);
    }
    return xml;
}
}  // namespace

std::string BuildCountriesInfoXml(const CountriesInfo& info)
{
    const int64_t size = info.size.value_or(static_cast<int64_t>(info.countries.size()));
    std::string xml = size < 0 ? "<info_map>" : "<info_map size=\"" + std::to_string(size) + "\">";
    for (const CountryTruckInfo& country : info.countries)
        xml += "<data>" + Value("key", country.key) + "<value>" + Record(country) + "</value></data>";
    xml += "</info_map>";
    xml = "<object name=\"RouteCompute::Truck::CCountriesInfoRepository\">" + xml + "</object>";
    if (!info.section.empty())
        xml = "<" + info.section + ">" + xml + "</" + info.section + ">";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>" + xml + "</Root>\n";
}
}  // namespace MapWriter

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// "routing/CountriesInfo.xml" of the resources folder: the truck values of each country, in the reflection
// serializer's generic encoding below the section element "CountryInfo":
//
//   <Root><CountryInfo><object name="RouteCompute::Truck::CCountriesInfoRepository">
//     <info_map size="N"><data><key value="deu"/><value>
//       <map_iso value="deu"/><iso_group_id value="1"/><unpaved_roads_penalization_step value="2"/>
//       <truck_speed_limit_heavy_weight value="7"/><truck_no_toll_roads_weight value="12000"/>
//     </value></data>...</info_map>
//   </object></CountryInfo></Root>
namespace MapWriter
{
struct CountryTruckInfo
{
    std::string key;     // the country code text the entry is found by
    std::string mapIso;  // the code the record names, usually the key
    int64_t groupId = 0;
    int64_t unpavedPenaltyStep = 0;
    int64_t heavyWeightTonnes = 0;    // above it trucks keep the heavy speed limits
    int64_t tollWeightKilograms = 0;  // above it trucks pay toll
    // A member key left out of this record, for files that break it.
    std::string missingMember;
};

struct CountriesInfo
{
    std::vector<CountryTruckInfo> countries;
    // The "size" attribute of "info_map": the number of countries unless set; -1 leaves it out.
    std::optional<int64_t> size;
    // Written around the repository; empty puts it directly inside the root element.
    std::string section = "CountryInfo";
};

// Throws std::invalid_argument for a text that needs escaping in XML.
std::string BuildCountriesInfoXml(const CountriesInfo& info);
}  // namespace MapWriter

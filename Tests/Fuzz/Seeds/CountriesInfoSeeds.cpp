// Seeds of CountriesInfoFuzzer: truck values per country written by the map writer.
#include "Fuzz/Seeds/SeedFolder.h"

#include "MapWriter/Settings/CountriesInfoXml.h"

#include <string>

namespace MorvaFuzz
{
namespace
{
// The truck values are the same for each country, so entries differ only in key, map ISO and
// group.
MapWriter::CountryTruckInfo Country(const std::string& key, const std::string& mapIso, int64_t groupId)
{
    MapWriter::CountryTruckInfo country;
    country.key = key;
    country.mapIso = mapIso;
    country.groupId = groupId;
    country.unpavedPenaltyStep = 2;
    country.heavyWeightTonnes = 7;
    country.tollWeightKilograms = 12000;
    return country;
}
}  // namespace

void WriteCountriesInfoSeeds(const CSeedFolder& seeds)
{
    MapWriter::CountriesInfo info;
    // Two keys share the map ISO "deu" and group 1; the third entry has neither key nor ISO.
    info.countries = {Country("deu", "deu", 1), Country("deu05", "deu", 1), Country("", "", 0)};
    seeds.Add("CountriesInfoFuzzer", "countries", MapWriter::BuildCountriesInfoXml(info));
    info.countries.push_back(Country("x!z", "fra", 3));
    info.countries.push_back(Country("ita", "ita", 4));
    // back() is "ita", so this has to follow its push_back.
    info.countries.back().missingMember = "iso_group_id";
    // The list now holds five countries, the first three included, against a size of 7.
    info.size = 7;
    info.section.clear();
    seeds.Add("CountriesInfoFuzzer", "refused", MapWriter::BuildCountriesInfoXml(info));
}
}  // namespace MorvaFuzz

#include "Core/Private/CountryCodes/IsoConversion.h"

#include <cjson/cJSON.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace
{
using Codes = std::set<std::string>;
using ToIso = Morva::TypeLinkerTempl<Library::CIso, std::string>;
using ToEngine = Morva::TypeLinkerTempl<std::string, Library::CIso>;

// Debian's iso-codes, which the install script installs.
const char* const kIsoCodesFolder = "/usr/share/iso-codes/json/";

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The members of each entry of the list named list in the file; empty (and a failure) when the file is missing.
std::vector<std::map<std::string, std::string>> Entries(const std::string& file, const char* list)
{
    std::ifstream stream(kIsoCodesFolder + file);
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> json(cJSON_Parse(text.c_str()), &cJSON_Delete);
    std::vector<std::map<std::string, std::string>> entries;
    const cJSON* entry = nullptr;
    cJSON_ArrayForEach(entry, cJSON_GetObjectItemCaseSensitive(json.get(), list))
    {
        std::map<std::string, std::string>& members = entries.emplace_back();
        const cJSON* member = nullptr;
        cJSON_ArrayForEach(member, entry)
        {
            if (cJSON_IsString(member))
                members[member->string] = member->valuestring;
        }
    }
    EXPECT_FALSE(entries.empty()) << "no " << list << " in " << kIsoCodesFolder << file << ": install iso-codes";
    return entries;
}

// Every country of ISO 3166-1: its alpha-2 code leads to its alpha-3 code and back, but Uganda's and the United
// States Minor Outlying Islands', whose alpha-3 codes are United States keys (Georgia, Michigan); the table has no
// other country than these and Kosovo, whose "xk" is a code ISO leaves to its users.
TEST(IsoCodesPeerTest, EveryCountryOfIso3166Part1)
{
    const std::map<std::string, std::string> ownKeys = {{"ug", "ugg"}, {"um", "uoi"}};
    const std::map<std::string, std::string> stateKeys = {{"uga", "us-ga"}, {"umi", "us-mi"}};
    Codes countries;
    for (const auto& entry : Entries("iso_3166-1.json", "3166-1"))
    {
        const std::string alpha2 = Lower(entry.at("alpha_2"));
        const std::string alpha3 = Lower(entry.at("alpha_3"));
        SCOPED_TRACE(alpha2 + " " + alpha3);
        countries.insert(alpha2);
        const auto own = ownKeys.find(alpha2);
        EXPECT_EQ(ToEngine()(entry.at("alpha_2")).GetText(), own == ownKeys.end() ? alpha3 : own->second);
        const auto state = stateKeys.find(alpha3);
        EXPECT_EQ(ToIso()(Library::CIso(alpha3.c_str())), state == stateKeys.end() ? alpha2 : state->second);
    }
    EXPECT_EQ(countries.size(), 249u);
    Codes tableCountries;
    for (const auto& [key, value] : Morva::GetConvertMap())
        if (value.size() == 2)
            tableCountries.insert(value);
    Codes beyond;
    std::set_difference(tableCountries.begin(), tableCountries.end(), countries.begin(), countries.end(),
                        std::inserter(beyond, beyond.end()));
    EXPECT_EQ(beyond, Codes{"xk"});
}

// The subdivisions of the table against ISO 3166-2: those of the United States, Canada and India are all read, each
// way. Those that differ are the maps' own: India's Dadra and Nagar Haveli and Daman and Diu keep their codes of
// before their merger ("in-dn", "in-dd"), and ISO's "IN-DH" (2020) reads as the first one's map; Ladakh's "IN-LA"
// (2019) has no map of its own and reads as Jammu and Kashmir's; the Channel Islands ("gb-cha") and the sovereign
// base areas ("gb-sb") are no subdivisions of ISO's.
TEST(IsoCodesPeerTest, TheSubdivisionsAgainstIso3166Part2)
{
    Codes iso;
    Codes mapped;
    for (const auto& entry : Entries("iso_3166-2.json", "3166-2"))
    {
        const std::string code = Lower(entry.at("code"));
        iso.insert(code);
        const std::string country = code.substr(0, code.find('-'));
        if (country == "us" || country == "ca" || country == "in")
            mapped.insert(code);
    }
    Codes table;
    for (const auto& [key, value] : Morva::GetConvertMap())
        if (value.find('-') != std::string::npos)
            table.insert(value);
    Codes notInIso;
    std::set_difference(table.begin(), table.end(), iso.begin(), iso.end(), std::inserter(notInIso, notInIso.end()));
    EXPECT_EQ(notInIso, (Codes{"gb-cha", "gb-sb", "in-dd", "in-dn"}));
    Codes missing;
    std::set_difference(mapped.begin(), mapped.end(), table.begin(), table.end(),
                        std::inserter(missing, missing.end()));
    EXPECT_EQ(missing, (Codes{"in-dh", "in-la"}));
    for (const std::string& code : mapped)
    {
        SCOPED_TRACE(code);
        std::string upper = code;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
        EXPECT_NO_THROW(ToEngine()(upper));
    }
    EXPECT_EQ(std::string(ToEngine()("IN-LA").GetText()), "i12");
    EXPECT_EQ(std::string(ToEngine()("in-dh").GetText()), "i32");
    EXPECT_EQ(ToIso()(ToEngine()("in-dh")), "in-dn");
}
}  // namespace

#include "Support/AddressReference/OsmAddresses.h"
#include "Support/Engine/EngineFixture.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Library/FutureTestHelpers.h"

#include "Search/Source/Search/Geocoder/CMapSearchResult.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

// House numbers typed on the streets of the four extracts' maps, checked against the addresses of each extract
// itself (read with libosmium): a held number gives that house, a number the street lacks gives the street's
// nearest held numbers and nothing of another street.
namespace
{
using MorvaTest::AddressReference::FoldedNumber;
using MorvaTest::AddressReference::OsmAddress;
using MorvaTest::AddressReference::OsmAddresses;
using MorvaTest::AddressReference::OsmPoint;

struct House
{
    std::string number;
    OsmPoint at;
};

// The number a house text begins with.
std::optional<long> Leading(const std::string& text)
{
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])))
        return std::nullopt;
    return std::stol(text);
}

// A house text of a range of numbers ("7-9") that holds the number.
bool Spans(const std::string& text, long number)
{
    long first = 0;
    long last = 0;
    char dash = 0;
    return std::sscanf(text.c_str(), "%ld%c%ld", &first, &dash, &last) == 3 && dash == '-' && first <= number &&
           number <= last;
}

// The numbers the street's nearest held houses begin with, for a number it lacks: the number itself where
// lettered forms of it are held, else the nearest below and above, of its parity where the street holds any.
std::set<long> NearestHeldNumbers(const std::vector<House>& held, long typed)
{
    std::vector<long> numbers;
    for (const House& house : held)
    {
        if (const std::optional<long> number = Leading(house.number))
            numbers.push_back(*number);
    }
    if (std::any_of(numbers.begin(), numbers.end(), [typed](long n) { return (n - typed) % 2 == 0; }))
        std::erase_if(numbers, [typed](long n) { return (n - typed) % 2 != 0; });
    if (std::find(numbers.begin(), numbers.end(), typed) != numbers.end())
        return {typed};
    std::set<long> nearest;
    long below = -1;
    long above = -1;
    for (const long n : numbers)
    {
        if (n < typed && (below < 0 || n > below))
            below = n;
        if (n > typed && (above < 0 || n < above))
            above = n;
    }
    for (const long n : {below, above})
    {
        if (n >= 0)
            nearest.insert(n);
    }
    return nearest;
}

struct Extract
{
    const char* name;
    const char* code;
};

class ExtractHouseSearchTest : public MorvaTest::EngineFixture, public ::testing::WithParamInterface<Extract>
{
protected:
    ExtractHouseSearchTest() : EngineFixture({.modules = {Context::EModule::Search}}) {}

    void SetUp() override
    {
        EngineFixture::SetUp();
        const std::filesystem::path maps = MorvaTest::ExtractMapsFolder(GetParam().name);
        ASSERT_TRUE(std::filesystem::exists(maps)) << "no map built in " << maps;
        std::filesystem::copy(maps, m_roots.Writable("maps"), std::filesystem::copy_options::recursive);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso(GetParam().code)}));
        m_osm = MorvaTest::AddressReference::ReadOsmAddresses(
            (MorvaTest::SourceFolder() / "Data" / "osm" / (std::string(GetParam().name) + ".osm.pbf")).string());
        for (const OsmAddress& address : m_osm.addresses)
            m_houses[address.street].push_back({address.number, address.at});
    }

    std::vector<std::shared_ptr<Search::CSearchResult>> Find(const std::string& text)
    {
        return TakeInTime(Search().GetGeocoder()->Search(Search::CSearchRequest(Root::CString(text)))).m_results;
    }

    // The streets of the extract that the map holds as one street of that name, with their houses within the
    // builder's reach of 200 m of a road of theirs (those near that limit left out of the cases). A street near a
    // house whose street no highway is named as is left out too: that house may be one of it spelled otherwise.
    std::map<std::string, std::vector<House>> StreetsOfOneResult()
    {
        using MorvaTest::AddressReference::MetresToStreet;
        std::map<std::string, std::vector<House>> streets;
        for (const auto& [street, houses] : m_houses)
        {
            if (!m_osm.streets.contains(street))
                continue;
            const std::string& name = street;
            const bool nearOtherSpelling = std::any_of(
                m_osm.addresses.begin(), m_osm.addresses.end(), [&](const OsmAddress& other)
                { return !m_osm.streets.contains(other.street) && MetresToStreet(m_osm, name, other.at) < 220; });
            std::vector<House> held;
            bool nearLimit = false;
            for (const House& house : houses)
            {
                const double metres = MetresToStreet(m_osm, street, house.at);
                nearLimit = nearLimit || std::abs(metres - 200) < 20;
                if (metres < 200)
                    held.push_back(house);
            }
            if (held.empty() || nearLimit || nearOtherSpelling)
                continue;
            size_t named = 0;
            for (const auto& result : Find(street))
            {
                const auto& map = static_cast<const Search::CMapSearchResult&>(*result);
                const auto* id = dynamic_cast<const Search::COfflineSearchResultId*>(map.m_id.get());
                named += id && id->m_type == Search::SearchData::Street &&
                         map.m_names[Search::SearchData::Street].GetBuffer() == street;
            }
            if (named == 1)
                streets[street] = held;
        }
        return streets;
    }

    OsmAddresses m_osm;
    std::map<std::string, std::vector<House>> m_houses;  // by street as tagged
};

TEST_P(ExtractHouseSearchTest, AHeldNumberIsItsHouseAndALackingOneTheStreetsNearestHeld)
{
    const std::map<std::string, std::vector<House>> streets = StreetsOfOneResult();
    const size_t tagged = m_osm.addresses.size();
    // Andorra's extract tags 3 houses with their street: what it has is checked, without a count to reach.
    const bool few = tagged < 20;
    if (few && streets.empty())
        return;
    ASSERT_FALSE(streets.empty());
    std::vector<std::string> names;
    for (const auto& [name, houses] : streets)
        names.push_back(name);
    std::mt19937 random(78);
    size_t held = 0;
    size_t lacking = 0;
    for (int round = 0; round < 120; ++round)
    {
        const std::string& street = names[random() % names.size()];
        const std::vector<House>& houses = streets.at(street);
        const House& house = houses[random() % houses.size()];
        const std::optional<long> number = Leading(house.number);
        if (!number)
            continue;
        // Every other round a number within the street's numbers that no house of it begins with.
        std::string typed = house.number;
        std::set<long> expected;
        if (round % 2 == 1)
        {
            std::set<long> numbers;
            for (const House& h : houses)
                numbers.insert(Leading(h.number).value_or(-1));
            const long from = std::max(1L, *numbers.upper_bound(-1) - 3);
            const long candidate = from + static_cast<long>(random() % static_cast<unsigned>(*numbers.rbegin() - from + 4));
            // Held as itself, or within a house of a range ("7-9" holds 9).
            const bool held = std::any_of(houses.begin(), houses.end(), [candidate](const House& h)
                                          { return h.number == std::to_string(candidate) || Spans(h.number, candidate); });
            if (held)
                continue;
            typed = std::to_string(candidate);
            expected = NearestHeldNumbers(houses, candidate);
        }
        const std::string text = street + " " + typed;
        SCOPED_TRACE(text);
        const std::vector<std::shared_ptr<Search::CSearchResult>> found = Find(text);
        ASSERT_FALSE(found.empty());
        std::set<long> shown;
        for (const auto& result : found)
        {
            const auto& map = static_cast<const Search::CMapSearchResult&>(*result);
            const std::string number = map.m_names[Search::SearchData::AddressPoint].GetBuffer();
            if (number.empty())
                continue;
            EXPECT_EQ(map.m_names[Search::SearchData::Street].GetBuffer(), street) << number;
            if (expected.empty())
            {
                // The house itself first, exact, where the extract has it (a building's within its size).
                EXPECT_EQ(FoldedNumber(number), FoldedNumber(typed));
                EXPECT_FALSE(map.m_bApproximateAddress);
                const OsmPoint at{map.m_position.lY / 1e5, map.m_position.lX / 1e5};
                const bool placed = std::any_of(
                    houses.begin(), houses.end(), [&](const House& h)
                    { return h.number == house.number && MorvaTest::AddressReference::Metres(at, h.at) < 30; });
                EXPECT_TRUE(placed) << at.latitude << " " << at.longitude;
                break;
            }
            EXPECT_TRUE(map.m_bApproximateAddress) << number;
            shown.insert(Leading(number).value_or(-1));
        }
        if (expected.empty())
        {
            ++held;
            continue;
        }
        ++lacking;
        EXPECT_EQ(shown, expected);
    }
    std::printf("%s: %zu held numbers, %zu lacking ones searched\n", GetParam().name, held, lacking);
    if (!few)
    {
        EXPECT_GT(held, 5u);
        EXPECT_GT(lacking, 5u);
    }
}

INSTANTIATE_TEST_SUITE_P(FourExtracts, ExtractHouseSearchTest,
                         ::testing::Values(Extract{"monaco", "mco"}, Extract{"andorra", "and"},
                                           Extract{"krems", "aut"}, Extract{"north-bayreuth", "deu"}),
                         [](const ::testing::TestParamInfo<Extract>& info)
                         {
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });
}  // namespace

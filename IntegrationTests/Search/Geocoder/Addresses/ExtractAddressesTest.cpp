#include "Support/AddressReference/OsmAddresses.h"
#include "Support/Engine/EngineFixture.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/Environment/TestNames.h"
#include "Support/Library/FutureTestHelpers.h"

#include "Root/Source/String/CString.h"
#include "Root/Source/String/CStringConversion.h"
#include "Search/Source/Search/Geocoder/CMapSearchResult.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

// Every address of each extract (its "addr:street" and "addr:housenumber" on a node or a closed way, read with
// libosmium) asked as a person types it, "street number", and again with one typo in the street, without a
// position: the first result must be that house, exact, within 30 m of it or of a copy of it (the same street and
// number tagged elsewhere, which the text cannot tell apart). Scored over every address, over those whose street a
// highway within 200 m is named as tagged (the addresses a map holds as tagged), and with the typo; the misses are
// printed.
namespace
{
using namespace MorvaTest::AddressReference;

// A letter of any script: no ASCII digit, space or mark.
bool IsLetter(char32_t c)
{
    return c > 0x7F || std::isalpha(static_cast<int>(c)) != 0;
}

// The street with one edit a hand makes in one of its words of at least three letters: a letter left out, doubled,
// swapped with the next one or typed as another letter of the street. The same typo for the same street and seed.
std::string WithOneTypo(const std::string& street, uint32_t seed)
{
    std::u32string text = Root::CStringConversion::ToUtf32(Root::CString(street));
    std::vector<size_t> letters;  // positions within words of 3 letters or more
    std::vector<size_t> word;
    const auto close = [&]
    {
        if (word.size() >= 3)
            letters.insert(letters.end(), word.begin(), word.end());
        word.clear();
    };
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (IsLetter(text[i]))
            word.push_back(i);
        else
            close();
    }
    close();
    if (letters.empty())
        return street;
    std::mt19937 random(seed);
    const size_t at = letters[random() % letters.size()];
    switch (random() % 4)
    {
    case 0:
        text.erase(at, 1);
        break;
    case 1:
        text.insert(at, 1, text[at]);
        break;
    case 2:
        if (at + 1 < text.size() && IsLetter(text[at + 1]) && text[at + 1] != text[at])
        {
            std::swap(text[at], text[at + 1]);
            break;
        }
        [[fallthrough]];
    default:
        for (size_t tries = 0; tries < 8; ++tries)
        {
            const char32_t other = text[letters[random() % letters.size()]];
            if (other != text[at])
            {
                text[at] = other;
                break;
            }
        }
        break;
    }
    return Root::CStringConversion::ToUtf8(text).GetBuffer();
}

struct Score
{
    size_t asked = 0;
    size_t first = 0;

    double Percent() const { return asked == 0 ? 100.0 : 100.0 * static_cast<double>(first) / asked; }
};

class ExtractAddressesTest : public MorvaTest::EngineFixture,
                             public ::testing::WithParamInterface<MorvaTest::BuiltExtract>
{
protected:
    ExtractAddressesTest() : EngineFixture({.modules = {Context::EModule::Search}}) {}

    void SetUp() override
    {
        EngineFixture::SetUp();
        MorvaTest::CopyBuiltMaps(GetParam(), m_roots.Writable("maps"));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso(GetParam().code)}));
        m_osm = ReadOsmAddresses(MorvaTest::ExtractFile(GetParam()).string());
        for (const OsmAddress& address : m_osm.addresses)
            m_copies.emplace(std::make_pair(address.street, address.number), address.at);
    }

    // Whether the first result of the text is the address: its house number, exact, within 30 m of it or of
    // another house the extract tags with the same street and number (the text tells them not apart).
    bool FirstIs(const std::string& text, const OsmAddress& address)
    {
        const std::vector<std::shared_ptr<Search::CSearchResult>> found =
            TakeInTime(Search().GetGeocoder()->Search(Search::CSearchRequest(Root::CString(text)))).m_results;
        if (found.empty())
            return Miss(text, "nothing");
        const auto* map = dynamic_cast<const Search::CMapSearchResult*>(found.front().get());
        if (map == nullptr)
            return Miss(text, "no map result");
        const std::string number = map->m_names[Search::SearchData::AddressPoint].GetBuffer();
        const std::string street = map->m_names[Search::SearchData::Street].GetBuffer();
        if (number.empty() || map->m_bApproximateAddress || FoldedNumber(number) != FoldedNumber(address.number))
            return Miss(text, (map->m_bApproximateAddress ? "~" : "") + street + " " + number);
        const OsmPoint at{map->m_position.lY / 1e5, map->m_position.lX / 1e5};
        const auto [copy, end] = m_copies.equal_range({address.street, address.number});
        if (std::any_of(copy, end, [&at](const auto& other) { return Metres(other.second, at) < 30; }))
            return true;
        return Miss(text,
                    street + " " + number + " " + std::to_string(static_cast<int>(Metres(address.at, at))) + " m away");
    }

    bool Miss(const std::string& text, const std::string& answer)
    {
        if (m_misses.size() < 40)
            m_misses.push_back(text + " -> " + answer);
        return false;
    }

    OsmAddresses m_osm;
    std::multimap<std::pair<std::string, std::string>, OsmPoint> m_copies;  // by street and number
    std::vector<std::string> m_misses;
};

TEST_P(ExtractAddressesTest, EachAddressComesFirstAsTypedAndWithOneTypo)
{
    Score all;
    Score onItsStreet;
    Score typo;
    for (size_t i = 0; i < m_osm.addresses.size(); ++i)
    {
        const OsmAddress& address = m_osm.addresses[i];
        const bool first = FirstIs(address.street + " " + address.number, address);
        ++all.asked;
        all.first += first;
        if (address.onItsStreet)
        {
            ++onItsStreet.asked;
            onItsStreet.first += first;
        }
        ++typo.asked;
        typo.first += FirstIs(WithOneTypo(address.street, static_cast<uint32_t>(i)) + " " + address.number, address);
    }
    std::printf("%s: %zu addresses, %.1f%% first; on their street %zu, %.1f%%; with one typo %.1f%%\n", GetParam().name,
                all.asked, all.Percent(), onItsStreet.asked, onItsStreet.Percent(), typo.Percent());
    for (const std::string& miss : m_misses)
        std::printf("  %s\n", miss.c_str());
    EXPECT_GE(onItsStreet.Percent(), 99.0);
    EXPECT_GE(all.Percent(), 95.0);
    EXPECT_GE(typo.Percent(), 95.0);
}

INSTANTIATE_TEST_SUITE_P(EveryExtract, ExtractAddressesTest, ::testing::ValuesIn(MorvaTest::kEveryBuiltExtract),
                         [](const ::testing::TestParamInfo<MorvaTest::BuiltExtract>& info)
                         { return MorvaTest::TestName(info.param.name); });
}  // namespace

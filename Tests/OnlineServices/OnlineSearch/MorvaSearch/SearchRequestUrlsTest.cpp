/*
 * Checks the text of the request URLs as plain string functions, without a server or a service.
 * Settings supplies fixed endpoints and a fixed key, and the device id is passed in, so whole URLs
 * can be compared. This fixes the parameter order, the escaping and which parameters are left out
 * when unset.
 */
#include "OnlineServices/OnlineSearch/Source/Search/Morva/MorvaSearch/SearchRequestUrls.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
Online::COnlineSearchSettings Settings()
{
    Online::COnlineSearchSettings settings;
    settings.m_strSearchUrl = "https://s.example/v0/api/autocomplete";
    settings.m_strDetailUrl = "https://s.example/v0/api/details";
    settings.m_strApiKey = "alpha-bravo-charlie-key";
    return settings;
}
}  // namespace

TEST(SearchRequestUrlsTest, QueryTextIsReplacedAndEncoded)
{
    struct TCase
    {
        const char* input;
        const char* query;
    };
    // Encoding has two steps. Space, '&' and '/' first become '+', then bytes other than letters
    // and digits are written as lower-case %xx: "R&D 12/3" becomes "R+D+12+3" and then
    // "R%2bD%2b12%2b3". Two-byte UTF-8 letters give two escapes.
    const TCase cases[] = {
        {"a b", "a%2bb"},
        {"\xc3\xa9", "%c3%a9"},
        {"-", "%2d"},
        {"._~", "%2e%5f%7e"},
        {"R&D 12/3", "R%2bD%2b12%2b3"},
        {"", ""},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.input);
        EXPECT_EQ(Online::PrepareQuery(test.input), test.query);
    }
}

TEST(SearchRequestUrlsTest, SearchUrlHasItsParametersInOrder)
{
    Search::CSearchRequest request("a b");
    request.SetId("x");
    request.SetMaxResults(5);
    // Without a position or boundary their parameters are missing altogether, but an unset
    // language still sends "lang=".
    EXPECT_EQ(Online::GetSearchUrl(Settings(), "I0042", request),
              "https://s.example/v0/api/autocomplete?query=a%2bb&lang=&id=I0042x&maxResults=5"
              "&key=alpha-bravo-charlie-key");

    request.SetPosition({1710000, 4812345});
    request.SetLanguageTag("sk-SK");
    // The order is left, top, right, bottom, in the same units as the position: 1680000 is written
    // as 16.800000.
    request.SetBoundary({1680000, 4820000, 1720000, 4800000});
    EXPECT_EQ(Online::GetSearchUrl(Settings(), "I0042", request),
              "https://s.example/v0/api/autocomplete?query=a%2bb&lat=48.123450&lon=17.100000&lang=sk-SK&id=I0042x"
              "&maxResults=5&boundaryLeft=16.800000&boundaryTop=48.200000&boundaryRight=17.200000"
              "&boundaryBottom=48.000000&key=alpha-bravo-charlie-key");
}

TEST(SearchRequestUrlsTest, DetailUrlsNameTheResultOrTheCategory)
{
    auto online = std::make_shared<Search::COnlineSearchResultId>();
    // A result id keeps its slash as %2f. The replacement by '+' that search words go through
    // would change the id.
    online->m_resultId = "street/7Hq";
    Search::CDetailRequest request(online, {742000, 4373000});
    // The first index comes before the page size, while the URL names maxResults first.
    request.SetPage(10, 20);
    EXPECT_EQ(Online::GetDetailUrl(Settings(), "I0042", request),
              "https://s.example/v0/api/details?resultId=street%2f7Hq&lat=43.730000&lon=7.420000&lang=&id=I0042"
              "&maxResults=20&firstIndex=10&key=alpha-bravo-charlie-key");

    // A request made from a category or group has no result id; the name of its enumerator goes
    // into the URL instead.
    const Search::CDetailRequest atm(Search::CDetailPoiCategory::ATM);
    EXPECT_EQ(Online::GetCategoryUrl(Settings(), "I0042", atm),
              "https://s.example/v0/api/details?poiCategory=ATM&lang=&id=I0042&maxResults=10&firstIndex=0"
              "&key=alpha-bravo-charlie-key");
    const Search::CDetailRequest parking(Search::CDetailPoiCategoryGroup::PARKING);
    EXPECT_EQ(Online::GetGroupUrl(Settings(), "I0042", parking),
              "https://s.example/v0/api/details?poiGroup=PARKING&lang=&id=I0042&maxResults=10&firstIndex=0"
              "&key=alpha-bravo-charlie-key");
}

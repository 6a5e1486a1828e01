/*
 * Tests the geocoders that search the client's own collections: contacts, favourites, custom POIs
 * and history. A test puts records into the shared m_providers, and Found attaches these to a
 * request, runs the geocoder on the common thread pool and returns titles with ranks. The full
 * results stay in m_last for closer checks. The later tests build request and task themselves, to
 * cover absent collections and cancellation.
 */
#include "Search/Source/Search/Geocoder/ClientData/CClientDataGeocoder.h"

#include "Search/Source/Search/Geocoder/CFTSearchTask.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/ClientData/ClientDataResults.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Support/Library/ScopedCommonPool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace std::chrono_literals;

// A collection has to be set in m_providers before Found is called, because a new fixture starts
// with none.
class CClientDataGeocoderTest : public ::testing::Test
{
protected:
    // Declared first, so it is constructed before the other members and destroyed after them.
    const MorvaTest::ScopedCommonPool m_commonPool;

    // The titles of the results, in order, with their ranks.
    std::vector<std::pair<std::string, float>> Found(Search::CClientDataGeocoder& geocoder, const char* text,
                                                      const Library::LONGPOSITION& from = Library::LONGPOSITION::Invalid)
    {
        // With the default, invalid position the request has no place to measure from, so distance
        // adds nothing to a rank.
        Search::CSearchRequest request{Root::CString(text), from};
        request.SetDataProviders(m_providers);
        auto task = std::make_shared<Search::CFTSearchTask>(request);
        Library::CFuture<Search::CGeocoderSearchResult> future =
            geocoder.Search(*task, Search::CFTSearchTask::Tokens(request.GetInput()));
        // The wait is bounded, so an answer that is late shows up as a failure here. ASSERT_EQ
        // can't be used, as it needs a function returning void.
        EXPECT_EQ(future.WaitFor(20s), Library::EFutureStatus::Ready);
        // Keeps the results alive after the future is gone, so that a test can look at type,
        // position or highlights. The next call of Found replaces them.
        m_last = future.GetValue().m_results;
        std::vector<std::pair<std::string, float>> titles;
        for (const auto& result : m_last)
            titles.emplace_back(result->m_title.GetBuffer(), result->m_rank);
        return titles;
    }

    // Only the title is filled; the three other fields keep their defaults, so a match can come
    // from the title alone.
    static std::vector<Search::CClientData> Records(const std::vector<const char*>& titles)
    {
        std::vector<Search::CClientData> records;
        for (const char* title : titles)
            records.push_back({Root::CString(title), {}, {}, {}});
        return records;
    }

    static Library::IExecutor& Pool() { return Library::CThreadPoolManager::CommonThreadPool(); }

    std::shared_ptr<Search::CSearchDataProviders> m_providers = std::make_shared<Search::CSearchDataProviders>();
    std::vector<std::shared_ptr<Search::CSearchResult>> m_last;
};

using TitleCosts = std::vector<std::pair<std::string, float>>;

// Contacts are filtered by cost: only matches sharing the best one stay, and at most three of
// them.
TEST_F(CClientDataGeocoderTest, ContactsKeepAtMostThreeOfTheBestCostRanked)
{
    m_providers->m_contacts = std::make_shared<Search::CDataProvider<Search::CContactData>>();
    Search::CContactsGeocoder contacts{Pool()};

    // "Anne Rossi" is one letter away from "anna" and costs more than the two exact matches, so it
    // is dropped here, though it is found when it stands alone further down.
    m_providers->m_contacts->SetRecords(Records({"Anna Rossi", "Anne Rossi", "Anna Bianchi", "Marco Rossi"}));
    EXPECT_EQ(Found(contacts, "anna"), (TitleCosts{{"Anna Rossi", 70.0f}, {"Anna Bianchi", 70.0f}}));
    EXPECT_EQ(m_last[0]->GetType(), Search::CSearchResult::Contact);
    EXPECT_FALSE(m_last[0]->m_position.IsValid());

    // All five match equally well at 70, so the limit decides, and the first three in record order
    // stay.
    m_providers->m_contacts->SetRecords(Records({"Rossi 1", "Rossi 2", "Rossi 3", "Rossi 4", "Rossi 5"}));
    EXPECT_EQ(Found(contacts, "rossi"), (TitleCosts{{"Rossi 1", 70.0f}, {"Rossi 2", 70.0f}, {"Rossi 3", 70.0f}}));

    // Only a typing error away: the best cost is that one's.
    m_providers->m_contacts->SetRecords(Records({"Anne Rossi"}));
    const TitleCosts typo = Found(contacts, "anna");
    ASSERT_EQ(typo.size(), 1u);
    // The inexact match is kept, but ranks below the 70 of an exact one.
    EXPECT_LT(typo[0].second, 70.0f);
}

TEST_F(CClientDataGeocoderTest, FavouritesAndCustomPoisKeepEveryMatchInRecordOrderUnranked)
{
    // "Cafe de Paris" lies between the two matches, so the expected list also shows that record
    // order survives the filtering.
    const std::vector<Search::CClientData> records = Records({"Casino", "Cafe de Paris", "Casino Square", "Port"});
    m_providers->m_favorites = std::make_shared<Search::CDataProvider<Search::CFavoritesData>>();
    m_providers->m_favorites->SetRecords(records);
    m_providers->m_customPois = std::make_shared<Search::CDataProvider<Search::CCustomPoiData>>();
    m_providers->m_customPois->SetRecords(records);
    // The rank stays 0 for a whole title and for a partial one alike: these two geocoders don't
    // rate their matches.
    const TitleCosts expected{{"Casino", 0.0f}, {"Casino Square", 0.0f}};

    Search::CFavoritesGeocoder favourites{Pool()};
    EXPECT_EQ(Found(favourites, "casino"), expected);
    EXPECT_EQ(m_last[0]->GetType(), Search::CSearchResult::Favorite);
    Search::CCustomPoisGeocoder customPois{Pool()};
    EXPECT_EQ(Found(customPois, "casin"), expected);  // the last word may be a word's start
    EXPECT_EQ(m_last[0]->GetType(), Search::CSearchResult::CustomPoi);
}

TEST_F(CClientDataGeocoderTest, HistoryRanksByCostAndDistanceAndKeepsItsRecordsFields)
{
    Search::CHistoryData visited;
    visited.m_title = "Oceanographic Museum";
    visited.m_subtitle = "Museum of the sea";
    // Longitude comes first, in units of 1/100000 degree: 7.425 east, 43.73 north.
    visited.m_position = Library::LONGPOSITION(742500, 4373000);
    visited.m_timestamp = 1700000000;
    m_providers->m_history = std::make_shared<Search::CDataProvider<Search::CHistoryData>>();
    m_providers->m_history->SetRecords({visited});
    Search::CHistoryGeocoder history{Pool()};

    // No position is given, so 150 is what the text match alone is worth.
    EXPECT_EQ(Found(history, "museum"), (TitleCosts{{"Oceanographic Museum", 150.0f}}));
    // 0.009 degree of latitude north: about 1000 m, worth 98 of the 100 that distance adds.
    const TitleCosts near = Found(history, "museum", Library::LONGPOSITION(742500, 4373900));
    // 900 units further north give 150 for the text plus about 98 for nearness, hence 248; the
    // tolerance absorbs the rounding of the distance.
    ASSERT_EQ(near.size(), 1u);
    EXPECT_NEAR(near[0].second, 248.0f, 0.5f);
    EXPECT_EQ(Found(history, "museum", Library::LONGPOSITION(742500, 4433000)),
              (TitleCosts{{"Oceanographic Museum", 150.0f}}));  // 60 km: nothing for distance

    // m_last now holds the result of the last call above. The cast to a reference throws if that
    // result has another type, which fails the test.
    const auto& result = dynamic_cast<const Search::CHistorySearchResult&>(*m_last[0]);
    EXPECT_EQ(result.GetType(), Search::CSearchResult::History);
    EXPECT_EQ(result.m_timestamp, 1700000000u);
    EXPECT_EQ(result.m_recordPosition, visited.m_position);
    // A highlight is a start and a length: "Oceanographic " takes 14 characters, then "Museum"
    // takes 6. In the subtitle the word stands at the start, hence 0 and 6.
    EXPECT_EQ(result.m_titleHighlights, (Search::CHistorySearchResult::Highlights{{14, 6}}));
    EXPECT_EQ(result.m_subtitleHighlights, (Search::CHistorySearchResult::Highlights{{0, 6}}));
}

TEST_F(CClientDataGeocoderTest, WithoutTheCollectionTheAnswerIsReadyAndEmpty)
{
    Search::CContactsGeocoder contacts{Pool()};
    // The first round has no providers at all, the second has providers whose contacts are null.
    // Both must end the same way.
    for (const bool withProviders : {false, true})
    {
        SCOPED_TRACE(withProviders);
        Search::CSearchRequest request{Root::CString("anna")};
        if (withProviders)
            request.SetDataProviders(m_providers);
        auto task = std::make_shared<Search::CFTSearchTask>(request);
        // The word is passed as Tokens would give it, in upper case.
        Library::CFuture<Search::CGeocoderSearchResult> future = contacts.Search(*task, {"ANNA"});
        // Checked without waiting: with nothing to search, the future must be ready on return. A
        // collection that isn't there counts as success with no results, not as an error.
        ASSERT_TRUE(future.IsReady());
        const Search::CGeocoderSearchResult result = future.GetValue();
        EXPECT_EQ(result.m_state, Search::Success);
        EXPECT_TRUE(result.m_results.empty());
    }
}

TEST_F(CClientDataGeocoderTest, EachGeocoderSearchesOnlyARequestHoldingItsCollection)
{
    const Search::CHistoryGeocoder history{Pool()};
    const Search::CContactsGeocoder contacts{Pool()};
    const Search::CFavoritesGeocoder favorites{Pool()};
    const Search::CCustomPoisGeocoder customPois{Pool()};
    // The order matters: the index held below picks both the collection to create and the geocoder
    // expected to accept the request.
    const std::vector<const Search::CClientDataGeocoder*> geocoders{&history, &contacts, &favorites, &customPois};
    Search::CSearchRequest request{Root::CString("anna")};
    for (const auto* geocoder : geocoders)
        EXPECT_FALSE(geocoder->Searches(request));
    // The request shares this object, so the changes made through m_providers in the loop reach it
    // without setting it again.
    request.SetDataProviders(m_providers);
    // One collection at a time: only its own geocoder searches the request.
    for (size_t held = 0; held < geocoders.size(); ++held)
    {
        SCOPED_TRACE(held);
        *m_providers = {};
        // The collection gets no records: its presence alone makes the geocoder search the
        // request.
        if (held == 0)
            m_providers->m_history = std::make_shared<Search::CDataProvider<Search::CHistoryData>>();
        if (held == 1)
            m_providers->m_contacts = std::make_shared<Search::CDataProvider<Search::CContactData>>();
        if (held == 2)
            m_providers->m_favorites = std::make_shared<Search::CDataProvider<Search::CFavoritesData>>();
        if (held == 3)
            m_providers->m_customPois = std::make_shared<Search::CDataProvider<Search::CCustomPoiData>>();
        // Asking all four each time also shows that no geocoder takes another's collection for its
        // own.
        for (size_t asked = 0; asked < geocoders.size(); ++asked)
            EXPECT_EQ(geocoders[asked]->Searches(request), asked == held) << asked;
    }
}

TEST_F(CClientDataGeocoderTest, ACancelledSearchStopsBeforeTheRecordsAndStillAnswers)
{
    m_providers->m_favorites = std::make_shared<Search::CDataProvider<Search::CFavoritesData>>();
    // The record would match the word, so an empty answer can only come from the cancellation.
    m_providers->m_favorites->SetRecords(Records({"Casino"}));
    Search::CSearchRequest request{Root::CString("casino")};
    request.SetDataProviders(m_providers);
    auto task = std::make_shared<Search::CFTSearchTask>(request);
    // Cancelled before the search starts, so the outcome doesn't depend on how fast the pool is.
    task->Cancel();
    Search::CFavoritesGeocoder favourites{Pool()};
    Library::CFuture<Search::CGeocoderSearchResult> future = favourites.Search(*task, {"CASINO"});
    // A cancelled search must still complete its future, or whoever waits for the answer would
    // hang.
    ASSERT_EQ(future.WaitFor(20s), Library::EFutureStatus::Ready);
    EXPECT_TRUE(future.GetValue().m_results.empty());
}
}  // namespace

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/ResultBuilder/CSearchResultBuilder.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/ResultBuilder/ResultNames.h"

#include "Search/Source/Search/Geocoder/CDetailRequest.h"
#include "Search/Source/Search/Geocoder/CFTSearchTask.h"
#include "Search/Source/Search/Geocoder/CMapSearchResult.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Geo/Geometry.h"

#include "Support/Search/SearchPackFiles.h"
#include "Support/Search/SearchSamples.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The map results the builder makes of the ranked hits of the sample Monaco (Support/Search/SearchSamples.h): their
// labels, the highlights of the request's words in them, their positions and ranks by the exact distance from the
// request's position, and which results ask for a detail.
namespace
{
using namespace std::chrono_literals;
namespace Type = Search::SearchData;
using Built = std::vector<std::shared_ptr<Search::CSearchResult>>;

// Every label of a result, "type: text", in type order.
std::vector<std::string> Labels(const Search::CMapSearchResult& result)
{
    std::vector<std::string> labels;
    for (size_t type = 0; type < Search::CMapSearchResult::kLabels; ++type)
    {
        if (!result.m_names[type].IsEmpty())
            labels.push_back(std::string(MorvaTest::kSearchTypeNames[type]) + ": " + result.m_names[type].GetBuffer());
    }
    return labels;
}

const Search::CMapSearchResult& MapResult(const Built& built, size_t index)
{
    return dynamic_cast<const Search::CMapSearchResult&>(*built.at(index));
}

class CSearchResultBuilderTest : public MorvaTest::SearchPackFixture
{
protected:
    void SetUp() override
    {
        m_search = Search::CFullTextSearch::Open(
            MorvaTest::OpenWrittenFile(m_roots, "mco.fts", MorvaTest::SampleMonacoPack()), Library::CIso("mco"));
        // Answers the details the builder asks for, and counts them by the result's type.
        m_sources.m_detail = [this](const Search::CDetailRequest& request)
        {
            const auto& id = dynamic_cast<const Search::COfflineSearchResultId&>(*request.GetResultId());
            ++m_asked[id.m_type];
            if (m_deferDetails)
            {
                // Answered by the test once build has returned, as a parser on a worker answers.
                m_later.emplace_back();
                return m_later.back().GetFuture();
            }
            if (m_failDetails)
                return Library::MakeExceptionalFuture<Search::CGeocoderDetailResult>(
                    std::make_exception_ptr(std::runtime_error("unreadable")));
            std::shared_ptr<Search::CMapSearchResultDetail> detail;
            if (id.m_type == Type::Postal)
                detail = PostalDetail();
            return Library::MakeReadyFuture(Search::CGeocoderDetailResult{Search::Success, detail});
        };
        m_sources.m_isAmerican = [](const Library::CIso&) { return false; };
    }

    // The results of the input's exact pass, built as the map geocoder builds them; with equal orders among their
    // types, so that only the builder's own distances tell them apart.
    Built Build(const std::string& input, const Library::LONGPOSITION& position = Library::LONGPOSITION::Invalid,
                bool equalOrders = false)
    {
        Library::CFuture<Built> built = Start(input, position, equalOrders);
        if (built.WaitFor(20s) != Library::EFutureStatus::Ready)
            throw std::runtime_error("no answer within 20 s");
        return built.GetValue();
    }

    // copies: the pass's list that many times over.
    Library::CFuture<Built> Start(const std::string& input, const Library::LONGPOSITION& position, bool equalOrders,
                                  size_t copies = 1)
    {
        Search::CFTSearchTask task(Search::CSearchRequest(Root::CString(input.c_str()), position));
        const std::vector<Root::CString> words = Search::CFTSearchTask::Tokens(Root::CString(input.c_str()));
        auto hits = std::make_shared<Search::CTokenSearchResults>(m_search);
        hits->m_languageIndex = 0;
        hits->m_keyboardId = 1;
        m_search->SearchTrie(task, words, Search::CFullTextSearch::Exact, *hits);
        std::vector<std::shared_ptr<Search::CTokenSearchResults>> perMap{hits};
        std::vector<std::list<Search::CFullTextSearchResult>> lists(1);
        Search::CFullTextSearch::CombineTokenSearchResults(task, perMap, lists);
        std::vector<Search::CFullTextSearchResult> results(lists[0].begin(), lists[0].end());
        for (Search::CFullTextSearchResult& result : results)
            result.m_order = equalOrders ? 0 : result.m_order;
        if (m_adjust)
            m_adjust(results);
        const std::vector<Search::CFullTextSearchResult> once = results;
        for (size_t copy = 1; copy < copies; ++copy)
            results.insert(results.end(), once.begin(), once.end());
        return Search::CSearchResultBuilder::build(position, words, std::move(results), m_sources);
    }

    static std::shared_ptr<Search::CDetailPostal> PostalDetail()
    {
        auto postal = std::make_shared<Search::CDetailPostal>();
        postal->m_cityNames = {"Monaco", "Monte-Carlo"};
        postal->setPosition(kPostalDetailPosition);
        return postal;
    }

    static constexpr Library::LONGPOSITION kPostalDetailPosition{742410, 4373610};
    std::shared_ptr<Search::CFullTextSearch> m_search;
    Search::ResultSources m_sources;
    std::map<uint32_t, int> m_asked;
    bool m_failDetails = false;
    bool m_deferDetails = false;
    std::vector<Library::CPromise<Search::CGeocoderDetailResult>> m_later;
    // Changes the pass's results before they are built.
    std::function<void(std::vector<Search::CFullTextSearchResult>&)> m_adjust;
};

TEST_F(CSearchResultBuilderTest, EachNameTakesTheLanguageTagOfItsHit)
{
    // The street's hit and its city's in languages of the map's table (und, fre, ita, eng), apart and alike.
    const struct
    {
        uint8_t street;
        uint8_t city;
        const char* streetTag;
        const char* cityTag;
    } cases[] = {
        {3, 1, "EN", "FR"},
        {1, 1, "FR", "FR"},
        {2, 0, "IT", ""},
        {0, 3, "", "EN"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.streetTag);
        m_adjust = [&c](std::vector<Search::CFullTextSearchResult>& results)
        {
            for (Search::CFullTextSearchResult& result : results)
            {
                result.m_attributes->at(Type::Street).m_language = c.street;
                result.m_attributes->at(Type::City).m_language = c.city;
            }
        };
        const Built built = Build("Rue Grimaldi");
        ASSERT_FALSE(built.empty());
        const Search::CMapSearchResult& first = MapResult(built, 0);
        EXPECT_EQ(first.m_nameLanguages[Type::Street], c.streetTag);
        EXPECT_EQ(first.m_nameLanguages[Type::City], c.cityTag);
    }
}

TEST_F(CSearchResultBuilderTest, LabelsAndHighlightsOfTheMatchedNames)
{
    // Highlights are (start, length) in code points of the label they lie in.
    const struct
    {
        const char* input;
        std::vector<std::string> labels;
        Type::Type highlighted;
        Search::CMapSearchResult::Highlights highlights;
    } cases[] = {
        {"Rue Grimaldi", {"city: La Condamine", "street: Rue Grimaldi"}, Type::Street, {{0, 3}, {4, 8}}},
        // The name in the language the words matched, not the plain one.
        {"Via Grimaldi", {"city: La Condamine", "street: Via Grimaldi"}, Type::Street, {{0, 3}, {4, 8}}},
        // The last word is a prefix: only its typed part lights up.
        {"Boulevard des Moul",
         {"city: Monte-Carlo", "street: Boulevard des Moulins"},
         Type::Street,
         {{0, 9}, {10, 3}, {14, 4}}},
        // The whole label in code points (11), not in bytes (12), though the word spells the sharp s with two letters.
        {"Hauptstrasse",
         {"city: Monaco", "street: Hauptstra\xC3\x9F"
                          "e"},
         Type::Street,
         {{0, 11}}},
        // A word of the city's name lights up the city label.
        {"Grimaldi Condamine", {"city: La Condamine", "street: Rue Grimaldi"}, Type::City, {{3, 9}}},
        // The names along the first parent found at each level: a POI's city, not its street.
        {"Cafe de Paris",
         {"city: Monte-Carlo", "category: Caf\xC3\xA9", "poi: Caf\xC3\xA9 de Paris"},
         Type::Poi,
         {{0, 4}, {5, 2}, {8, 5}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.input);
        const Built built = Build(c.input);
        ASSERT_FALSE(built.empty());
        const Search::CMapSearchResult& first = MapResult(built, 0);
        EXPECT_EQ(Labels(first), c.labels);
        EXPECT_EQ(first.m_highlights[c.highlighted], c.highlights);
        EXPECT_FALSE(first.m_id->isOnline());
        EXPECT_EQ(dynamic_cast<const Search::COfflineSearchResultId&>(*first.m_id).m_iso, Library::CIso("mco"));
    }
}

TEST_F(CSearchResultBuilderTest, EachResultIsAtItsEntryAndTheNearerRanksHigher)
{
    const Built unplaced = Build("Boulevard");
    ASSERT_EQ(unplaced.size(), 2u);
    const Library::LONGPOSITION moulins = unplaced[0]->m_position;
    const Library::LONGPOSITION albert = unplaced[1]->m_position;
    ASSERT_TRUE(moulins.IsValid() && albert.IsValid());
    ASSERT_NE(moulins, albert);
    EXPECT_EQ(MapResult(unplaced, 0).m_names[Type::Street], Root::CString("Boulevard des Moulins"));
    // The rank follows the exact distance from the request's position, whichever street the hits ranked first.
    for (const auto& [near, far] : {std::pair{moulins, albert}, std::pair{albert, moulins}})
    {
        const Built built = Build("Boulevard", near, /*equalOrders=*/true);
        const auto rankAt = [&built](const Library::LONGPOSITION& position)
        {
            for (const auto& result : built)
            {
                if (result->m_position == position)
                    return result->m_rank;
            }
            ADD_FAILURE() << "no result at its street's position";
            return 0.0f;
        };
        EXPECT_GT(rankAt(near), rankAt(far));
    }
}

TEST_F(CSearchResultBuilderTest, OnlyPostalCodesAddressesStreetsAndUnplacedEntriesAskForADetail)
{
    // A street's entry of the client layout holds a cell of its area: its detail places it on its road.
    const Built street = Build("Rue Grimaldi", Library::LONGPOSITION(742000, 4373000));
    ASSERT_EQ(street.size(), 1u);
    EXPECT_EQ(m_asked[Type::Street], 1);
    m_asked.clear();

    const Built postal = Build("98000");
    ASSERT_EQ(postal.size(), 1u);
    EXPECT_EQ(m_asked[Type::Postal], 1);
    // The cities of the code come from its detail.
    EXPECT_EQ(Labels(MapResult(postal, 0)), (std::vector<std::string>{"postal: 98000", "city: Monaco, Monte-Carlo"}));
    EXPECT_EQ(postal[0]->m_position, Library::LONGPOSITION(742400, 4373600));

    m_asked.clear();
    const Built category = Build("Restaurant");
    ASSERT_FALSE(category.empty());
    EXPECT_EQ(m_asked.count(Type::PoiCategory), 0u) << "categories are unplaced but never detailed";
}

TEST_F(CSearchResultBuilderTest, StreetsAndPoisOfTheServerLayoutStandAtTheirEntriesWithoutADetail)
{
    // Their entries hold a point of the street, of the POI, itself.
    m_search = Search::CFullTextSearch::Open(
        MorvaTest::OpenWrittenFile(m_roots, "mco-server.fts",
                                   MorvaTest::SampleMonacoPack(Search::SetServerDataFlag(9))),
        Library::CIso("mco"));
    const Built street = Build("Rue Grimaldi", Library::LONGPOSITION(742000, 4373000));
    ASSERT_EQ(street.size(), 1u);
    EXPECT_EQ(street[0]->m_position, Library::LONGPOSITION(742100, 4373600));
    const Built poi = Build("Louis XV");
    ASSERT_EQ(poi.size(), 1u);
    EXPECT_EQ(poi[0]->m_position, Library::LONGPOSITION(742870, 4374050));
    EXPECT_TRUE(m_asked.empty());
}

TEST_F(CSearchResultBuilderTest, AFailedDetailFailsTheWholeList)
{
    m_failDetails = true;
    EXPECT_THROW(Build("98000"), std::runtime_error);
    // A list that needs no detail is built all the same.
    EXPECT_FALSE(Build("Restaurant").empty());
}
TEST_F(CSearchResultBuilderTest, ADetailThatArrivesLaterCompletesItsResultThen)
{
    const Built atOnce = Build("98000");
    ASSERT_EQ(atOnce.size(), 1u);
    m_deferDetails = true;
    for (const bool fail : {false, true})
    {
        SCOPED_TRACE(fail ? "failed" : "delivered");
        m_later.clear();
        Library::CFuture<Built> built = Start("98000", Library::LONGPOSITION::Invalid, false);
        ASSERT_EQ(m_later.size(), 1u);
        EXPECT_FALSE(built.IsReady()) << "the list waits for the detail";
        if (fail)
        {
            m_later[0].SetException(std::make_exception_ptr(std::runtime_error("unreadable")));
            EXPECT_THROW(built.GetValue(), std::runtime_error);
            continue;
        }
        m_later[0].SetValue(Search::CGeocoderDetailResult{Search::Success, PostalDetail()});
        ASSERT_TRUE(built.IsReady());
        const Built later = built.GetValue();
        ASSERT_EQ(later.size(), 1u);
        EXPECT_EQ(Labels(MapResult(later, 0)), Labels(MapResult(atOnce, 0)));
        EXPECT_EQ(later[0]->m_position, atOnce[0]->m_position);
        EXPECT_EQ(later[0]->m_rank, atOnce[0]->m_rank);
    }
}
TEST_F(CSearchResultBuilderTest, TheFirstFailureInInputOrderFailsTheList)
{
    // The same postal code twice: the first detail fails after build has returned, the second at once.
    Library::CPromise<Search::CGeocoderDetailResult> first;
    int asked = 0;
    m_sources.m_detail = [&first, &asked](const Search::CDetailRequest&)
    {
        if (asked++ == 0)
            return first.GetFuture();
        return Library::MakeExceptionalFuture<Search::CGeocoderDetailResult>(
            std::make_exception_ptr(std::runtime_error("second")));
    };
    Library::CFuture<Built> built = Start("98000", Library::LONGPOSITION::Invalid, false, /*copies=*/2);
    EXPECT_EQ(asked, 2) << "every detail is asked for before any is awaited";
    EXPECT_FALSE(built.IsReady());
    first.SetException(std::make_exception_ptr(std::logic_error("first")));
    EXPECT_THROW(built.GetValue(), std::logic_error);
}

TEST_F(CSearchResultBuilderTest, TheClosestCityOfAStreetIsNoneWithoutAPlaceAndTheOnlyOneAlone)
{
    std::vector<std::shared_ptr<Search::CSearchCity>> cities;
    for (const uint32_t index : {1u, 2u})  // Monte-Carlo, La Condamine
        cities.push_back(std::dynamic_pointer_cast<Search::CSearchCity>(
            std::shared_ptr<Search::CTrieSearchData>(m_search->dataCache().getSearchType(Type::City, index))));
    ASSERT_TRUE(cities[0] && cities[1]);
    const Library::LONGPOSITION nearSecond = cities[1]->getPosition();
    const std::vector<std::shared_ptr<Search::CSearchCity>> alone{cities[0]};
    EXPECT_EQ(Search::ResultNames::GetClosestCity(alone, Library::LONGPOSITION::Invalid, false), nullptr);
    EXPECT_EQ(Search::ResultNames::GetClosestCity(alone, nearSecond, false), cities[0]);
    EXPECT_EQ(Search::ResultNames::GetClosestCity(cities, nearSecond, false), cities[1]);
    EXPECT_EQ(Search::ResultNames::GetClosestCity({}, nearSecond, false), nullptr);
}
}  // namespace

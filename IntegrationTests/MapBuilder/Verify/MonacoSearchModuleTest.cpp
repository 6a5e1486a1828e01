/*
 * Builds a searchable Monaco from the extract once for the whole suite, stages it in a temporary
 * folder and opens a new engine session on it for each test. The tests send requests to the
 * geocoder and the reverse geocoder, wait for the futures and compare the answers with known
 * addresses or with the extract's own POIs. The extract is kept beside the staged map for that
 * comparison. Some tests unload the map or fill the selection cache, which is why the engine is
 * not shared between them while the costly build is.
 */
#include "Library/Source/Geo/Geometry.h"
#include "MapBuilder/Output/StagedMapFolder.h"
#include "MapBuilder/Verify/EngineSession.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/AddressPoint.h"
#include "MapReader/Source/MapReader/MapObjects/AddressPointTile.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/PoiTypes.h"
#include "MonacoExtract.h"
#include "Search/Source/Search/Geocoder/CDetailRequest.h"
#include "Search/Source/Search/Geocoder/CMapSearchResult.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/MapGeocoder/CMapGeocoder.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The built Monaco, loaded through the map manager and searched through the search module, by text and by
// position.
namespace
{
using namespace std::chrono_literals;

// Waits at most 30 seconds, so a request that is never answered ends its test instead of hanging
// the run. It throws because a gtest ASSERT needs a function returning void; gtest reports the
// exception as a failure of the running test.
template <class T> T Await(Library::CFuture<T> future)
{
    if (future.WaitFor(30s) != Library::EFutureStatus::Ready)
        throw std::runtime_error("no answer within 30 s");
    return future.GetValue();
}

// A result of another kind yields a text that no expected name equals, so a comparison fails with
// a readable message instead of a null access.
std::string LabelOf(const Search::CSearchResult& result, Search::SearchData::Type type)
{
    const auto* map = dynamic_cast<const Search::CMapSearchResult*>(&result);
    return map ? map->m_names[type].GetBuffer() : "(not a map result)";
}

std::string StreetOf(const Search::CSearchResult& result)
{
    return LabelOf(result, Search::SearchData::Street);
}

// The common text form in which POIs of the map and of the extract are compared. The position is
// part of it, so two branches of one name stay apart.
std::string PlaceOf(const std::string& name, const Library::LONGPOSITION& position)
{
    return name + " at " + std::to_string(position.lX) + ", " + std::to_string(position.lY);
}

// The POIs of a category detail as name and position, sorted.
std::vector<std::string> PlacesOf(const std::vector<std::shared_ptr<Search::CDetailPoi>>& pois)
{
    // A vector and not a set, so a POI listed twice shows up as a difference.
    std::vector<std::string> places;
    for (const auto& poi : pois)
        places.push_back(PlaceOf(poi->m_name.GetBuffer(), poi->getPosition()));
    // Sorting drops the order of the answer; a test that cares about nearest first has to look at
    // the POIs themselves.
    std::sort(places.begin(), places.end());
    return places;
}

// Shares the staged map between the tests and gives each its own engine. The static members are
// filled before the first test and only read by the tests; the two plain members live from SetUp
// to TearDown.
class MonacoSearchModuleTest : public ::testing::Test
{
protected:
    // The order matters: the extract is needed for the build, and the temporary folder has to
    // exist before the map is staged in it. The build itself is a local and goes at the end of
    // this function; the tests work from the staged folder.
    static void SetUpTestSuite()
    {
        ms_extract.emplace(MorvaTest::ReadMonacoExtract());
        const MapBuilder::MapBuild map = ms_extract->BuildSearchable();
        ms_storage.emplace();
        ms_staged = std::make_unique<MapBuilder::StagedMapFolder>(ms_storage->Path(), map.folder);
    }
    // Releases in reverse order, the staged map before the temporary folder whose path it was
    // given.
    static void TearDownTestSuite()
    {
        ms_staged.reset();
        ms_storage.reset();
        ms_extract.reset();
    }

    // If the map does not load, the ASSERT leaves m_search null. gtest then skips the test body
    // but still calls TearDown, which copes with the null pointer.
    void SetUp() override
    {
        m_engine = std::make_unique<MapBuilder::EngineSession>(ms_staged->DataRoot(),
                                                               std::vector<Context::EModule>{Context::EModule::Search});
        ASSERT_TRUE(m_engine->Manager().LoadMaps({Library::CIso("mco")}));
        m_search = &m_engine->Engine().Search();
    }
    // m_search points into the engine, so it is cleared before the engine goes.
    void TearDown() override
    {
        m_search = nullptr;
        m_engine.reset();
    }

    // Sends the text with no limit set and returns the whole answer, state included, so that
    // callers can tell an empty success from an error.
    Search::CGeocoderSearchResult Find(const std::string& text)
    {
        return Await(m_search->GetGeocoder()->Search(Search::CSearchRequest(Root::CString(text))));
    }

    // The first category result of a word, with its detail asked from a position with a page of the whole list.
    std::shared_ptr<Search::CSearchResultId> CategoryOf(const std::string& word)
    {
        // The loop binds to a member of the temporary answer, which keeps the whole answer alive
        // until the loop ends. The id returned is a shared pointer and outlives it.
        for (const auto& result : Find(word).m_results)
        {
            const auto* map = dynamic_cast<const Search::CMapSearchResult*>(result.get());
            // Results that are not from a map, and ids that are not offline ones, become null here
            // and are passed over.
            const auto* id = map ? dynamic_cast<const Search::COfflineSearchResultId*>(map->m_id.get()) : nullptr;
            if (id != nullptr && id->m_type == Search::SearchData::PoiCategory)
                return map->m_id;
        }
        // Callers have to check for null: the word may have brought only streets or places, or
        // nothing.
        return nullptr;
    }
    // The default page takes the first 1000 entries, meant to hold a whole category; a longer one
    // would be cut there and no longer equal the extract's list. A page starts at the zero-based
    // index first.
    std::vector<std::shared_ptr<Search::CDetailPoi>> PoisOf(std::shared_ptr<Search::CSearchResultId> id,
                                                            int32_t first = 0, int32_t count = 1000)
    {
        // The position the list is sorted from. The nearest first check measures from the same
        // constant, and would fail if the two differed.
        Search::CDetailRequest request(std::move(id), kMonteCarlo);
        request.SetPage(first, count);
        const Search::CGeocoderDetailResult detail = Await(m_search->GetGeocoder()->GetDetail(request));
        const auto* category = dynamic_cast<const Search::CDetailPoiCategory*>(detail.m_detail.get());
        // A detail of another kind, or none, gives an empty list. The POIs are shared pointers, so
        // they stay valid after the detail is gone.
        return category ? category->m_pois : std::vector<std::shared_ptr<Search::CDetailPoi>>{};
    }

    // Longitude first, in 1e-5 degree: 7.4246 E, 43.7384 N.
    static inline const Library::LONGPOSITION kMonteCarlo{742460, 4373840};
    // Optional, so that nothing is read during static initialisation; it is filled in
    // SetUpTestSuite and emptied in TearDownTestSuite.
    static inline std::optional<MorvaTest::MonacoExtract> ms_extract;
    static inline std::optional<MorvaTest::TempFolder> ms_storage;
    static inline std::unique_ptr<MapBuilder::StagedMapFolder> ms_staged;
    std::unique_ptr<MapBuilder::EngineSession> m_engine;
    // Not owned; valid only as long as m_engine.
    Search::CSDKSearch* m_search = nullptr;
};

// The second text lacks an "s" and its capitals, yet the answer has to carry the name as the map
// spells it.
TEST_F(MonacoSearchModuleTest, AStreetIsFoundByItsNameAndWithOneTypingError)
{
    for (const char* text : {"Avenue Princesse Grace", "avenue princese grace"})
    {
        SCOPED_TRACE(text);
        const Search::CGeocoderSearchResult found = Find(text);
        EXPECT_EQ(found.m_state, Search::Success);
        ASSERT_FALSE(found.m_results.empty());
        // A cast to a reference throws std::bad_cast if the best result is not a map result, which
        // fails the test. The reference is good only while found lives.
        const auto& first = dynamic_cast<const Search::CMapSearchResult&>(*found.m_results.front());
        EXPECT_EQ(StreetOf(first), "Avenue Princesse Grace");
        EXPECT_TRUE(first.m_position.IsValid());
        EXPECT_FALSE(first.m_highlights[Search::SearchData::Street].empty());
        EXPECT_FALSE(first.m_id->isOnline());
    }
}

// Checks street, number and position together, since a result on the right street could still be
// another house or a guessed place. The second text lacks the "e" of "Albert".
TEST_F(MonacoSearchModuleTest, AHouseNumberOfTheExtractIsFoundOnItsStreetAlsoWithOneTypingError)
{
    // The extract's node "Avenue Albert II" 9, at 7.4143129 E 43.7282834 N.
    for (const char* text : {"Avenue Albert II 9", "avenue albrt ii 9"})
    {
        SCOPED_TRACE(text);
        const Search::CGeocoderSearchResult found = Find(text);
        EXPECT_EQ(found.m_state, Search::Success);
        ASSERT_FALSE(found.m_results.empty());
        const auto& first = dynamic_cast<const Search::CMapSearchResult&>(*found.m_results.front());
        EXPECT_EQ(StreetOf(first), "Avenue Albert II");
        EXPECT_EQ(LabelOf(first, Search::SearchData::AddressPoint), "9");
        EXPECT_FALSE(first.m_bApproximateAddress);
        // Compared exactly: 7.4143129 gives 741431.29 and 43.7282834 gives 4372828.34, so rounding
        // and truncation both lead to these two integers.
        EXPECT_EQ(first.m_position, Library::LONGPOSITION(741431, 4372828));
    }
}

// "Rue du Jardin Exotique" is a street of Èze that holds no house; "Rue du" with the quarter "Jardin Exotique" also
// names Rue du Gabian, which holds 7 and 11. A number typed on the Èze street is no exact house of Rue du Gabian (it
// was: "11, Rue du Gabian, Jardin Exotique" as the typed house): the better named street lacks it.
TEST_F(MonacoSearchModuleTest, ANumberTheNamedStreetLacksIsNoExactHouseOfAnotherStreet)
{
    for (const char* text : {"Rue du Jardin Exotique 11", "Rue du Jardin Exotique 7"})
    {
        SCOPED_TRACE(text);
        const Search::CGeocoderSearchResult found = Find(text);
        EXPECT_EQ(found.m_state, Search::Success);
        // The loop looks at every result and not just the first, as a wrong exact house must not
        // appear further down either. An answer without houses satisfies it.
        for (const auto& result : found.m_results)
        {
            const auto& map = dynamic_cast<const Search::CMapSearchResult&>(*result);
            // Passes over results without a house number and houses on the street that was typed;
            // what is left are houses of other streets, which have to be marked as approximate.
            if (LabelOf(map, Search::SearchData::AddressPoint).empty() || StreetOf(map) == "Rue du Jardin Exotique")
                continue;
            EXPECT_TRUE(map.m_bApproximateAddress)
                << StreetOf(map) << " " << LabelOf(map, Search::SearchData::AddressPoint);
        }
    }
    // Its own street's house is still exact, the quarter named or not.
    for (const char* text : {"Rue du Gabian 11", "Rue du Gabian Jardin Exotique 11"})
    {
        SCOPED_TRACE(text);
        const Search::CGeocoderSearchResult found = Find(text);
        ASSERT_FALSE(found.m_results.empty());
        const auto& first = dynamic_cast<const Search::CMapSearchResult&>(*found.m_results.front());
        EXPECT_EQ(StreetOf(first), "Rue du Gabian");
        EXPECT_EQ(LabelOf(first, Search::SearchData::AddressPoint), "11");
        EXPECT_FALSE(first.m_bApproximateAddress);
    }
}

// The coordinates must not be searched as words as well, hence the single result.
TEST_F(MonacoSearchModuleTest, TypedCoordinatesAreTheWholeAnswer)
{
    const Search::CGeocoderSearchResult found = Find("43.7384, 7.4246");
    ASSERT_EQ(found.m_results.size(), 1u);
    EXPECT_EQ(found.m_results[0]->GetType(), Search::CSearchResult::Coordinate);
    // The text has latitude first, the position longitude first: 43.7384 becomes lY 4373840 and
    // 7.4246 becomes lX 742460.
    EXPECT_EQ(found.m_results[0]->m_position, Library::LONGPOSITION(742460, 4373840));
}

// The request still has to be answered: a future left open would make Await throw after its 30
// seconds.
TEST_F(MonacoSearchModuleTest, ADetailRequestWithoutAResultIdIsAnError)
{
    const Search::CGeocoderDetailResult detail =
        Await(m_search->GetGeocoder()->GetDetail(Search::CDetailRequest(nullptr)));
    EXPECT_EQ(detail.m_state, Search::Error);
    EXPECT_EQ(detail.m_detail, nullptr);
}

// The id of a result names its map by m_iso, and the detail is looked up there. A map that is not
// loaded gives NotAvailable, a state of its own beside the Error of a request without an id.
TEST_F(MonacoSearchModuleTest, AResultsDetailIsReadFromItsOwnMapAndNotAvailableForAMapNotLoaded)
{
    const Search::CGeocoderSearchResult found = Find("Avenue Princesse Grace");
    ASSERT_FALSE(found.m_results.empty());
    const auto& street = dynamic_cast<const Search::CMapSearchResult&>(*found.m_results.front());
    const auto& id = dynamic_cast<const Search::COfflineSearchResultId&>(*street.m_id);
    ASSERT_EQ(id.m_iso, Library::CIso("mco"));
    const Search::CGeocoderDetailResult detail =
        Await(m_search->GetGeocoder()->GetDetail(Search::CDetailRequest(street.m_id)));
    EXPECT_EQ(detail.m_state, Search::Success);
    ASSERT_NE(detail.m_detail, nullptr);
    EXPECT_EQ(detail.m_detail->getType(), Search::SearchData::Street);
    // Works on a copy, because the id is shared with the result found; changing m_iso in place
    // would change that result too.
    auto elsewhere = std::make_shared<Search::COfflineSearchResultId>(id);
    elsewhere->m_iso = Library::CIso("mcx");
    const Search::CGeocoderDetailResult missing =
        Await(m_search->GetGeocoder()->GetDetail(Search::CDetailRequest(elsewhere)));
    EXPECT_EQ(missing.m_state, Search::NotAvailable);
    EXPECT_EQ(missing.m_detail, nullptr);
}

// Asks for the same position twice. The first answer is checked in full, the second only for being
// the very same object.
TEST_F(MonacoSearchModuleTest, TheRoadAtAPositionIsDescribedAndAnsweredFromTheCacheTheSecondTime)
{
    // Beside the Avenue de l'Hermitage, in Monte-Carlo.
    const Library::LONGPOSITION position(742460, 4373840);
    Search::ISDKReverseGeocoder& reverse = *m_search->GetReverseGeocoder();

    const Search::IReverseSearchResult::Handle road = Await(reverse.GetSelectionAsync(position));
    ASSERT_NE(road, nullptr);
    EXPECT_LT(road->GetDistance(), 20.0);
    // The handle keeps the position that was asked for, not the nearest point on the road.
    EXPECT_EQ(road->GetReferencedPosition(), position);
    const Search::IReverseSearchDetail::Ptr detail = Await(road->GetDescription());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(std::string(detail->GetName(Search::Street).GetBuffer()), "Avenue de l'Hermitage");
    EXPECT_EQ(std::string(detail->GetName(Search::City).GetBuffer()), "Monte-Carlo");
    EXPECT_EQ(std::string(detail->GetMainText().GetBuffer()), "Avenue de l'Hermitage, Monte-Carlo");
    EXPECT_EQ(std::string(detail->GetName(Search::CountryIso).GetBuffer()), "mco");
    // Compares pointers: the description is made once and handed out again.
    EXPECT_EQ(Await(road->GetDescription()), detail);

    Library::CFuture<Search::IReverseSearchResult::Handle> again = reverse.GetSelectionAsync(position);
    // Asked before anything waits on the future. After an Await it would be true in any case and
    // would say nothing about the cache.
    EXPECT_TRUE(again.IsReady());
    EXPECT_EQ(again.GetValue(), road);
}

TEST_F(MonacoSearchModuleTest, ReleasingTheMapEmptiesTheSelectionCache)
{
    Search::CReverseGeocoder& reverse = *m_search->GetReverseGeocoder();
    ASSERT_NE(Await(reverse.GetSelectionAsync(Library::LONGPOSITION(742460, 4373840))), nullptr);
    // Shows that the selection did enter the cache; without this the zero below could come from a
    // cache that was never filled.
    EXPECT_EQ(reverse.GetSelectionManager().GetCache().Size(), 1u);
    m_engine->Manager().UnloadMaps({Library::CIso("mco")});
    // Read straight after UnloadMaps returns, so the cache has to be emptied by then and not some
    // time later.
    EXPECT_EQ(reverse.GetSelectionManager().GetCache().Size(), 0u);
}

TEST_F(MonacoSearchModuleTest, TheHousesOfTheExtractAreAddressPointsOfTheLevel0AreaFile)
{
    // The extract's node "Avenue Albert II" 9, at 7.4143129 E 43.7282834 N.
    const Library::LONGPOSITION house(741431, 4372828);
    // The arguments run left, top, right, bottom, with the larger latitude as top: 741411,
    // 4372848, 741451, 4372808. That is 0.0002 degree to each side of the house.
    const Library::LONGRECT box(house.lX - 20, house.lY + 20, house.lX + 20, house.lY - 20);
    auto tiles = Await(m_engine->Facade().GetAddressPoints(box, MapReader::Lod::FromNew(0)));
    std::vector<std::string> here;
    size_t points = 0;
    for (auto tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        const MapReader::IAddressPointTile::Enumerator all = Await(tile->GetData());
        for (auto point = all ? all->GetNext() : nullptr; point; point = all->GetNext())
        {
            // Counts all points of the tiles returned, also those outside the small box, for the
            // two bounds below.
            ++points;
            if (point->GetPosition() == house)
                here.push_back(Await(point->GetName())->ToString().GetBuffer());
        }
    }
    // The houses of the cells around it, not of the whole map.
    EXPECT_GT(points, 1u);
    EXPECT_LT(points, 200u);
    // Exactly one point may lie at this position; the same house stored twice would give two
    // entries and fail.
    EXPECT_EQ(here, std::vector<std::string>{"9"});
    // The road nearest the house (Rue de l'Industrie) takes its number where its own ranges have none.
    const Search::IReverseSearchResult::Handle road =
        Await(m_search->GetReverseGeocoder()->GetSelectionAsync(Library::LONGPOSITION(741431, 4372826)));
    ASSERT_NE(road, nullptr);
    const Search::IReverseSearchDetail::Ptr detail = Await(road->GetDescription());
    ASSERT_NE(detail, nullptr);
    const std::string left = detail->GetName(Search::NumberLeft).GetBuffer();
    const std::string right = detail->GetName(Search::NumberRight).GetBuffer();
    // Either side of the road will do, and both texts are printed on failure.
    EXPECT_TRUE(left == "9" || right == "9") << left << " / " << right;
}

// Unloads and loads within one engine session, so the search module has to follow the map manager
// without being created anew.
TEST_F(MonacoSearchModuleTest, AMapReleasedIsNotSearchedUntilItIsLoadedAgain)
{
    ASSERT_TRUE(m_engine->Manager().UnloadMaps({Library::CIso("mco")}));
    // Looks at the geocoder's own list first, so a failure shows whether the map was still held or
    // was searched in some other way.
    EXPECT_TRUE(m_search->GetGeocoder()->GetMapGeocoder()->GetMaps().empty());
    EXPECT_TRUE(Find("Avenue Princesse Grace").m_results.empty());
    ASSERT_TRUE(m_engine->Manager().LoadMaps({Library::CIso("mco")}));
    const Search::CGeocoderSearchResult found = Find("Avenue Princesse Grace");
    ASSERT_FALSE(found.m_results.empty());
    EXPECT_EQ(StreetOf(*found.m_results.front()), "Avenue Princesse Grace");
}

TEST_F(MonacoSearchModuleTest, ARequestLimitedToOtherMapsOrPlacesSearchesNotThisOne)
{
    // Searches the same street each time with a fresh request and one limit applied to it, and
    // returns the number of results.
    const auto found = [this](const std::function<void(Search::CSearchRequest&)>& limit)
    {
        Search::CSearchRequest request(Root::CString("Avenue Princesse Grace"));
        limit(request);
        return Await(m_search->GetGeocoder()->Search(request)).m_results.size();
    };
    // The counterpart to the cases below: a filter that names this map still finds the street, so
    // their zeros come from the limit's value and not from filtering as such.
    EXPECT_GT(found([](Search::CSearchRequest& r) { r.SetCountryFilter({Library::CIso("mco")}); }), 0u);
    EXPECT_EQ(found([](Search::CSearchRequest& r) { r.SetCountryFilter({Library::CIso("fra")}); }), 0u);
    EXPECT_EQ(found([](Search::CSearchRequest& r) { r.SetRegionFilter(Search::CSearchRequest::America); }), 0u);
    // A box in the Atlantic.
    EXPECT_EQ(found([](Search::CSearchRequest& r)
                    { r.SetBoundary(Library::LONGRECT(-3000000, 4500000, -2900000, 4400000)); }),
              0u);
    // The maps a search takes do not stay limited by the one before.
    EXPECT_GT(found([](Search::CSearchRequest&) {}), 0u);
}

// The future completes with a null handle; callers have to check for it before asking for a
// description.
TEST_F(MonacoSearchModuleTest, AnInvalidPositionHasNoRoad)
{
    EXPECT_EQ(Await(m_search->GetReverseGeocoder()->GetSelectionAsync(Library::LONGPOSITION::Invalid)), nullptr);
}
}  // namespace

namespace
{
// The named POIs of the extract with the category, as name and position, sorted.
std::vector<std::string> ExtractPlaces(const MorvaTest::MonacoExtract& extract, MapReader::EPoiType category)
{
    std::vector<std::string> places;
    for (const MapBuilder::Poi& poi : extract.pois)
    {
        // Unnamed POIs are left out, which also keeps front() off an empty list. As the result is
        // compared for equality, the map's lists must not contain them either.
        if (poi.category == static_cast<uint16_t>(category) && !poi.names.empty())
            places.push_back(PlaceOf(poi.names.front().text, Library::LONGPOSITION(poi.position.x, poi.position.y)));
    }
    // The same order as PlacesOf gives, so the two lists can be compared directly.
    std::sort(places.begin(), places.end());
    return places;
}

// Checks the content against the extract, sorted on both sides, and then the order and the paging
// on the unsorted answer.
TEST_F(MonacoSearchModuleTest, ACategoryWordListsEveryPoiOfTheExtractWithThatCategoryNearestFirst)
{
    const std::pair<const char*, MapReader::EPoiType> cases[] = {
        {"Casino", MapReader::EPoiType::Casino},
        {"Pharmacy", MapReader::EPoiType::Pharmacy},
        {"Restaurant", MapReader::EPoiType::Restaurant},
    };
    for (const auto& [word, category] : cases)
    {
        SCOPED_TRACE(word);
        const std::vector<std::string> expected = ExtractPlaces(*ms_extract, category);
        // Two are needed for a pair to compare by distance and for the page below, which takes the
        // second entry.
        ASSERT_GE(expected.size(), 2u);
        const std::shared_ptr<Search::CSearchResultId> id = CategoryOf(word);
        ASSERT_NE(id, nullptr);
        const auto pois = PoisOf(id);
        EXPECT_EQ(PlacesOf(pois), expected);
        for (size_t i = 0; i < pois.size(); ++i)
        {
            EXPECT_EQ(pois[i]->m_nCategory, static_cast<uint16_t>(category));
            if (i > 0)
            {
                // Distances are cut to whole numbers, so the order within one number is left open:
                // 120.7 before 120.2 passes as 120 and 120, while 121.1 before 120.2 fails.
                EXPECT_LE(int(Library::Geometry::HaversineDistance(kMonteCarlo, pois[i - 1]->getPosition())),
                          int(Library::Geometry::HaversineDistance(kMonteCarlo, pois[i]->getPosition())));
            }
        }
        // A page is that stretch of the whole list.
        const auto page = PoisOf(id, 1, 1);
        // The page starts at index 1 and holds one entry, so it has to be pois[1].
        ASSERT_EQ(page.size(), 1u);
        EXPECT_EQ(PlaceOf(page[0]->m_name.GetBuffer(), page[0]->getPosition()),
                  PlaceOf(pois[1]->m_name.GetBuffer(), pois[1]->getPosition()));
    }
}

// The restaurants of each city are that city's share: together all of them, each once. Monte-Carlo is the first
// city of the category's list of cities, whose slot a lookup from the list's second element would never find.
TEST_F(MonacoSearchModuleTest, ACategoryUnderACityListsThePoisOfThatCityAlone)
{
    // Ties index 0 to Monte-Carlo. The loop uses the index into centres as the city's index in the
    // map, so the two have to run in the same order.
    ASSERT_EQ(ms_extract->centres.at(0).name, "Monte-Carlo");
    const std::shared_ptr<Search::CSearchResultId> found = CategoryOf("Restaurant");
    ASSERT_NE(found, nullptr);
    std::vector<std::string> all;
    std::vector<std::string> monteCarlo;
    for (uint32_t city = 0; city < ms_extract->centres.size(); ++city)
    {
        // A copy for each city, since the id found is shared and would otherwise carry the last
        // city's limits along.
        auto id = std::make_shared<Search::COfflineSearchResultId>(
            dynamic_cast<const Search::COfflineSearchResultId&>(*found));
        id->m_iso = Library::CIso("mco");
        id->m_parentType = Search::SearchData::City;
        id->m_parentIndex = city;
        const std::vector<std::string> places = PlacesOf(PoisOf(id));
        all.insert(all.end(), places.begin(), places.end());
        if (city == 0)
            monteCarlo = places;
    }
    std::sort(all.begin(), all.end());
    // The lists joined and sorted must equal the extract's: a restaurant missing from its city, or
    // listed under two, makes them differ.
    EXPECT_EQ(all, ExtractPlaces(*ms_extract, MapReader::EPoiType::Restaurant));
    EXPECT_FALSE(monteCarlo.empty());
    // If the parent were ignored, the first city would already bring the whole list.
    EXPECT_LT(monteCarlo.size(), all.size());
}
// A predefined category id names the same category in every map: the restaurants of all Monaco.
TEST_F(MonacoSearchModuleTest, APredefinedCategoryIdListsThePoisOfItsCategory)
{
    // The constant goes straight into the detail request, with no search before it and no map or
    // city set here.
    const std::vector<std::shared_ptr<Search::CDetailPoi>> pois = PoisOf(Search::CDetailPoiCategory::RESTAURANT);
    for (const auto& poi : pois)
        EXPECT_EQ(poi->m_nCategory, static_cast<uint16_t>(MapReader::EPoiType::Restaurant));
    // Also catches an empty answer, which the loop above would let pass.
    EXPECT_EQ(PlacesOf(pois), ExtractPlaces(*ms_extract, MapReader::EPoiType::Restaurant));
}
}  // namespace

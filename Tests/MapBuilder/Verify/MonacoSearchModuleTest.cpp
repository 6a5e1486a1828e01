/*
 * Builds the Monaco map once for the whole suite, stages it in a temporary folder, and lets each
 * test load it into an engine of its own and query it. Text goes through the geocoder and
 * positions through the reverse geocoder; one test also reads address points straight from the map
 * reader. Answers arrive as futures that are waited for before anything is compared. The tests
 * share only the staged files, so one that unloads the map does not disturb the next. Positions
 * are whole numbers of 1/100000 degree, longitude first.
 */
#include "MapBuilder/Output/StagedMapFolder.h"
#include "MapBuilder/Verify/EngineSession.h"
#include "MonacoExtract.h"
#include "Search/Source/Search/Geocoder/CDetailRequest.h"
#include "Search/Source/Search/Geocoder/CMapSearchResult.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/MapGeocoder/CMapGeocoder.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"
#include "Search/Source/Search/Module/CSDKSearch.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/AddressPoint.h"
#include "MapReader/Source/MapReader/MapObjects/AddressPointTile.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The built Monaco, loaded through the map manager and searched through the search module, by text and by
// position.
namespace
{
using namespace std::chrono_literals;

template <class T> T Await(Library::CFuture<T> future)
{
    // The limit turns an answer that never comes into a failed test instead of a hung run:
    // GoogleTest reports the exception as a failure of the test that waited.
    if (future.WaitFor(30s) != Library::EFutureStatus::Ready)
        throw std::runtime_error("no answer within 30 s");
    return future.GetValue();
}

std::string LabelOf(const Search::CSearchResult& result, Search::SearchData::Type type)
{
    // A result of another kind gives a readable placeholder, so a comparison fails with that text
    // instead of dereferencing a null pointer.
    const auto* map = dynamic_cast<const Search::CMapSearchResult*>(&result);
    return map ? map->m_names[type].GetBuffer() : "(not a map result)";
}

std::string StreetOf(const Search::CSearchResult& result)
{
    return LabelOf(result, Search::SearchData::Street);
}

// Splits the work by lifetime: the suite-wide part holds the built files, while engine and search
// module are made anew for each test, so loaded maps and cached selections do not carry over.
class MonacoSearchModuleTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const MapBuilder::MapBuild map = MorvaTest::ReadMonacoExtract().BuildSearchable();
        ms_storage.emplace();
        // The staged folder lies under the temporary folder's path, so the storage has to exist
        // first. The build result is local and ends with this function; later tests reach the map
        // through the staged folder alone.
        ms_staged = std::make_unique<MapBuilder::StagedMapFolder>(ms_storage->Path(), map.folder);
    }
    static void TearDownTestSuite()
    {
        // Reverse order of creation: the staged map goes while the temporary folder that holds it
        // still exists.
        ms_staged.reset();
        ms_storage.reset();
    }

    void SetUp() override
    {
        Library::CThreadPoolManager::Initialize();
        m_engine = std::make_unique<MapBuilder::EngineSession>(ms_staged->DataRoot());
        ASSERT_TRUE(m_engine->Manager().LoadMaps({Library::CIso("mco")}));
        // Made after the load: maps loaded before the module exists are searched as well.
        m_search = std::make_unique<Search::CSDKSearch>(m_engine->Manager());
        m_search->Initialize();
    }
    void TearDown() override
    {
        // The module was made from the engine's map manager, so it is shut down and destroyed
        // before the engine that owns that manager.
        m_search->Deinitialize();
        m_search.reset();
        m_engine.reset();
    }

    // Searches without a request position, so nothing here ranks results by nearness, and blocks
    // until the answer is there.
    Search::CGeocoderSearchResult Find(const std::string& text)
    {
        return Await(m_search->GetGeocoder()->Search(Search::CSearchRequest(Root::CString(text))));
    }

    static inline std::optional<MorvaTest::TempFolder> ms_storage;
    static inline std::unique_ptr<MapBuilder::StagedMapFolder> ms_staged;
    std::unique_ptr<MapBuilder::EngineSession> m_engine;
    std::unique_ptr<Search::CSDKSearch> m_search;
};

TEST_F(MonacoSearchModuleTest, AStreetIsFoundByItsNameAndWithOneTypingError)
{
    // The second spelling is in lower case and lacks one "s" of "Princesse"; both must give the
    // street's name as the map spells it, not as typed.
    for (const char* text : {"Avenue Princesse Grace", "avenue princese grace"})
    {
        SCOPED_TRACE(text);
        const Search::CGeocoderSearchResult found = Find(text);
        EXPECT_EQ(found.m_state, Search::Success);
        ASSERT_FALSE(found.m_results.empty());
        // The cast to a reference throws if the first result is not a map result, which fails the
        // test before any map-only field is read.
        const auto& first = dynamic_cast<const Search::CMapSearchResult&>(*found.m_results.front());
        EXPECT_EQ(StreetOf(first), "Avenue Princesse Grace");
        EXPECT_TRUE(first.m_position.IsValid());
        EXPECT_FALSE(first.m_highlights[Search::SearchData::Street].empty());
        EXPECT_FALSE(first.m_id->isOnline());
    }
}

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
        // The extract's degrees times 100000 with the fraction dropped: 7.4143129 becomes 741431
        // and 43.7282834 becomes 4372828. Equality is exact, so a position merely interpolated
        // along the street would not pass.
        EXPECT_EQ(first.m_position, Library::LONGPOSITION(741431, 4372828));
    }
}

TEST_F(MonacoSearchModuleTest, TypedCoordinatesAreTheWholeAnswer)
{
    // The text has latitude first, the position longitude first: "43.7384, 7.4246" must come back
    // as (742460, 4373840). Swapped axes would fail the last check, and an additional match from
    // the map the size check.
    const Search::CGeocoderSearchResult found = Find("43.7384, 7.4246");
    ASSERT_EQ(found.m_results.size(), 1u);
    EXPECT_EQ(found.m_results[0]->GetType(), Search::CSearchResult::Coordinate);
    EXPECT_EQ(found.m_results[0]->m_position, Library::LONGPOSITION(742460, 4373840));
}

TEST_F(MonacoSearchModuleTest, ADetailRequestWithoutAResultIdIsAnError)
{
    const Search::CGeocoderDetailResult detail =
        Await(m_search->GetGeocoder()->GetDetail(Search::CDetailRequest(nullptr)));
    // The missing id is reported through the state of an ordinary result, with a null detail
    // beside it.
    EXPECT_EQ(detail.m_state, Search::Error);
    EXPECT_EQ(detail.m_detail, nullptr);
}

TEST_F(MonacoSearchModuleTest, TheRoadAtAPositionIsDescribedAndAnsweredFromTheCacheTheSecondTime)
{
    // Beside the Avenue de l'Hermitage, in Monte-Carlo.
    const Library::LONGPOSITION position(742460, 4373840);
    Search::ISDKReverseGeocoder& reverse = *m_search->GetReverseGeocoder();

    const Search::IReverseSearchResult::Handle road = Await(reverse.GetSelectionAsync(position));
    ASSERT_NE(road, nullptr);
    EXPECT_LT(road->GetDistance(), 20.0);
    EXPECT_EQ(road->GetReferencedPosition(), position);
    const Search::IReverseSearchDetail::Ptr detail = Await(road->GetDescription());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(std::string(detail->GetName(Search::Street).GetBuffer()), "Avenue de l'Hermitage");
    EXPECT_EQ(std::string(detail->GetMainText().GetBuffer()), "Avenue de l'Hermitage");
    EXPECT_EQ(std::string(detail->GetName(Search::CountryIso).GetBuffer()), "mco");
    // Compares the handles, not the texts: a second request for the description must give the same
    // detail object.
    EXPECT_EQ(Await(road->GetDescription()), detail);

    Library::CFuture<Search::IReverseSearchResult::Handle> again = reverse.GetSelectionAsync(position);
    // Checked before anything waits on the future: an answer from the cache is ready as soon as
    // the call returns. The next line then expects the very same result object, not an equal one.
    EXPECT_TRUE(again.IsReady());
    EXPECT_EQ(again.GetValue(), road);
}

TEST_F(MonacoSearchModuleTest, ReleasingTheMapEmptiesTheSelectionCache)
{
    Search::CReverseGeocoder& reverse = *m_search->GetReverseGeocoder();
    ASSERT_NE(Await(reverse.GetSelectionAsync(Library::LONGPOSITION(742460, 4373840))), nullptr);
    EXPECT_EQ(reverse.GetSelectionManager().GetCache().Size(), 1u);
    m_engine->Manager().UnloadMaps({Library::CIso("mco")});
    // Read right after the unload with no wait between, so the cache has to be empty by the time
    // UnloadMaps returns.
    EXPECT_EQ(reverse.GetSelectionManager().GetCache().Size(), 0u);
}

TEST_F(MonacoSearchModuleTest, TheHousesOfTheExtractAreAddressPointsOfTheLevel0AreaFile)
{
    // The extract's node "Avenue Albert II" 9, at 7.4143129 E 43.7282834 N.
    const Library::LONGPOSITION house(741431, 4372828);
    // Left, top, right, bottom, with the top being the larger latitude. The box reaches 20 units
    // to each side of the house: 741411 to 741451 and 4372848 down to 4372808, that is 0.0004
    // degree each way.
    const Library::LONGRECT box(house.lX - 20, house.lY + 20, house.lX + 20, house.lY - 20);
    auto tiles = Await(MapReader::ISDKMapReader::SharedInstance()->GetAddressPoints(box, MapReader::Lod::FromNew(0)));
    std::vector<std::string> here;
    size_t points = 0;
    // A null enumerator counts as no tiles, and a null element ends the loop. With nothing read,
    // points stays 0 and the lower bound below fails.
    for (auto tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        const MapReader::IAddressPointTile::Enumerator all = Await(tile->GetData());
        for (auto point = all ? all->GetNext() : nullptr; point; point = all->GetNext())
        {
            ++points;
            // Names are collected, not just counted, so a second address point at the same
            // position would show up as an extra entry and fail the comparison.
            if (point->GetPosition() == house)
                here.push_back(Await(point->GetName())->ToString().GetBuffer());
        }
    }
    // The houses of the cells around it, not of the whole map.
    EXPECT_GT(points, 1u);
    EXPECT_LT(points, 200u);
    EXPECT_EQ(here, std::vector<std::string>{"9"});
    // The road nearest the house (Rue de l'Industrie) takes its number where its own ranges have none.
    const Search::IReverseSearchResult::Handle road =
        Await(m_search->GetReverseGeocoder()->GetSelectionAsync(Library::LONGPOSITION(741431, 4372826)));
    ASSERT_NE(road, nullptr);
    const Search::IReverseSearchDetail::Ptr detail = Await(road->GetDescription());
    ASSERT_NE(detail, nullptr);
    const std::string left = detail->GetName(Search::NumberLeft).GetBuffer();
    const std::string right = detail->GetName(Search::NumberRight).GetBuffer();
    // Which side counts as left depends on the direction of the road, so the number may stand on
    // either; both are printed on failure.
    EXPECT_TRUE(left == "9" || right == "9") << left << " / " << right;
}

TEST_F(MonacoSearchModuleTest, AMapReleasedIsNotSearchedUntilItIsLoadedAgain)
{
    ASSERT_TRUE(m_engine->Manager().UnloadMaps({Library::CIso("mco")}));
    EXPECT_TRUE(m_search->GetGeocoder()->GetMapGeocoder()->GetMaps().empty());
    EXPECT_TRUE(Find("Avenue Princesse Grace").m_results.empty());
    // The search module already exists here, unlike in SetUp, where the load comes first. It
    // therefore has to take up a map that is loaded during its lifetime.
    ASSERT_TRUE(m_engine->Manager().LoadMaps({Library::CIso("mco")}));
    const Search::CGeocoderSearchResult found = Find("Avenue Princesse Grace");
    ASSERT_FALSE(found.m_results.empty());
    EXPECT_EQ(StreetOf(*found.m_results.front()), "Avenue Princesse Grace");
}

TEST_F(MonacoSearchModuleTest, AnInvalidPositionHasNoRoad)
{
    // The future still completes, with a null result, so callers have to test the handle before
    // using it.
    EXPECT_EQ(Await(m_search->GetReverseGeocoder()->GetSelectionAsync(Library::LONGPOSITION::Invalid)), nullptr);
}
}  // namespace

// The public geocoder over the built maps of Data/osm: answers on the main thread by query text and by request, the
// application's own records found by text, and its first results against the host's search command.
#include "Interface/Core/Search/GeocoderRecorder.h"
#include "Interface/Core/Search/HostAnswers.h"

#include "Core/Search/Geocoder.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "Root/Source/String/CStringConversion.h"
#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/Interface/MainQueueFixture.h"
#include "Support/RoadReference/OsmRoads.h"

#include "Dispatch/MainQueueLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace
{
using namespace Morva::Search;
using Morva::Position::GeoCoordinates;

const GeoCoordinates kCasino(43.73945, 7.42783);

// The labels of a map result, most particular first, as the host writes them.
std::string Label(const SearchResult& result)
{
    if (result.GetType() == SearchResultType::Coordinate)
        return static_cast<const CoordinateSearchResult&>(result).name;
    if (result.GetType() != SearchResultType::Map)
        return static_cast<const FavoriteSearchResult&>(result).names[0];
    const auto& map = static_cast<const MapSearchResult&>(result);
    std::string label;
    // The slot is compared before it is lowered, so the loop runs from the last slot down to 0 and
    // the unsigned index never goes below it in the body. With "Monaco" in slot 0, a street in a
    // higher slot and the rest empty, the label reads "Avenue Princesse Grace, Monaco".
    for (size_t slot = MapSearchResult::kSlots; slot-- > 0;)
        if (!map.names[slot].empty())
            label += (label.empty() ? "" : ", ") + map.names[slot];
    return label;
}

// The geocoder is shared between the tests while the recorder is new for each. Ask and Detail turn
// its asynchronous answers into plain calls by running the main queue until the next answer is in.
class GeocoderTest : public MorvaTest::MonacoEngineFixture
{
protected:
    GeocoderTest() : MonacoEngineFixture({.modules = {Context::EModule::Search}}) {}
    // Records left in the shared geocoder would turn up in the searches of later tests.
    ~GeocoderTest() override { m_geocoder.GetDataProviders()->Clear(); }

    // The count is the total in the list, not the number still to come, so callers add to the size
    // they saw before asking.
    bool WaitForSearches(size_t count)
    {
        return Dispatch::RunMainQueueUntil([&] { return m_answers.searches.size() >= count; },
                                           std::chrono::seconds(60));
    }
    bool WaitForDetails(size_t count)
    {
        return Dispatch::RunMainQueueUntil([&] { return m_answers.details.size() >= count; }, std::chrono::seconds(60));
    }
    // Takes the next answer to arrive, without comparing its request, so no other search may be
    // under way when this is called.
    InterfaceTest::GeocoderRecorder::Search Ask(const SearchRequest& request)
    {
        const size_t before = m_answers.searches.size();
        EXPECT_TRUE(m_geocoder.Search(std::make_shared<const SearchRequest>(request)));
        EXPECT_TRUE(WaitForSearches(before + 1));
        // A function that returns a value cannot use ASSERT, so after a timeout the test goes on
        // with an empty answer and its own checks have to stop it.
        return m_answers.searches.size() > before ? m_answers.searches.back()
                                                  : InterfaceTest::GeocoderRecorder::Search{};
    }
    InterfaceTest::GeocoderRecorder::Detail Detail(const std::shared_ptr<const DetailRequest>& request)
    {
        // Works as Ask does, over the list of details.
        const size_t before = m_answers.details.size();
        EXPECT_TRUE(m_geocoder.GetDetail(request));
        EXPECT_TRUE(WaitForDetails(before + 1));
        return m_answers.details.size() > before ? m_answers.details.back() : InterfaceTest::GeocoderRecorder::Detail{};
    }

    Geocoder& m_geocoder = *Geocoder::SharedGeocoder();
    InterfaceTest::ProvidedUIThreadDispatcher m_dispatcher;
    // Declared last, so it is built once the geocoder reference is set, and it is destroyed first,
    // before the dispatcher.
    InterfaceTest::GeocoderRecorder m_answers{m_geocoder};
};

TEST_F(GeocoderTest, AStreetIsFoundAndItsDetailAnswersItsRequest)
{
    const auto answer = Ask({.query = "Avenue Princesse Grace", .location = kCasino});
    EXPECT_EQ(answer.query, "Avenue Princesse Grace");
    ASSERT_EQ(answer.state, SearchResultState::Success);
    ASSERT_FALSE(answer.results.empty());
    ASSERT_EQ(answer.results[0]->GetType(), SearchResultType::Map);
    const auto& street = static_cast<const MapSearchResult&>(*answer.results[0]);
    // The names are indexed by kind of result, so the street's name is read from the slot of the
    // type Street.
    EXPECT_EQ(street.names[size_t(MapSearchResultType::Street)], "Avenue Princesse Grace");
    // The id is what the detail request below is built from, so the test cannot go on without it.
    ASSERT_TRUE(street.resultId);
    EXPECT_EQ(street.resultId->type, MapSearchResultType::Street);
    EXPECT_EQ(street.resultId->countryIso, "mc");

    auto request = std::make_shared<DetailRequest>(street.resultId);
    request->location = kCasino;
    const auto detail = Detail(request);
    // This compares pointers: the answer must carry the very request that was sent, not an equal
    // copy.
    EXPECT_EQ(detail.request, request);
    EXPECT_EQ(detail.state, SearchResultState::Success);
    // The detail arrives as its base type. The cast gives null when the answer is of another kind
    // than a street.
    const auto found = std::dynamic_pointer_cast<DetailStreet>(detail.detail);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->coordinate.IsValidGeo());
}

TEST_F(GeocoderTest, ThePoisOfACategoryComeWithTheirRequest)
{
    auto request = std::make_shared<DetailRequest>(DetailPoiCategory::RESTAURANT);
    request->location = kCasino;
    // The north-west corner comes first, then the south-east one. The casino at 43.73945, 7.42783
    // lies inside.
    request->boundary = Morva::Position::GeoBoundingBox({43.7450, 7.4200}, {43.7350, 7.4350});
    request->maxResults = 5;
    const auto detail = Detail(request);
    EXPECT_EQ(detail.request, request);
    ASSERT_EQ(detail.state, SearchResultState::Success);
    const auto pois = std::dynamic_pointer_cast<DetailPoiCategory>(detail.detail);
    ASSERT_TRUE(pois);
    EXPECT_FALSE(pois->pois.empty());
    // Five is the maxResults asked for above.
    EXPECT_LE(pois->pois.size(), 5u);
    for (const auto& poi : pois->pois)
    {
        EXPECT_TRUE(poi->coordinate.IsValidGeo());
        EXPECT_EQ(poi->category, Morva::Places::EPoiCategory::Restaurant);
        EXPECT_EQ(poi->countryIso, "mc");
    }
    // A request built from null and a null request are both refused by the call itself, so there
    // is no answer to wait for.
    EXPECT_FALSE(m_geocoder.GetDetail(std::make_shared<DetailRequest>(nullptr)));
    EXPECT_FALSE(m_geocoder.GetDetail(nullptr));
}

// A new search cancels the one still running, whose answer may come before or after the new one's; each answer carries
// its own request, also when both searched one text, and nothing arrives inside the call.
TEST_F(GeocoderTest, SearchesInARowAnswerEachWithTheirRequest)
{
    // The second round repeats the first search's text, so the two answers can be told apart by
    // their request alone.
    for (const char* second : {"Rue Grimaldi", "Boulevard"})
    {
        SCOPED_TRACE(second);
        // The wait and the indexes below count from zero, so the answers of the round before have
        // to go.
        m_answers.searches.clear();
        const auto first =
            std::make_shared<const SearchRequest>(SearchRequest{.query = "Boulevard", .location = kCasino});
        const auto next = std::make_shared<const SearchRequest>(SearchRequest{.query = second, .location = kCasino});
        ASSERT_TRUE(m_geocoder.Search(first));
        ASSERT_TRUE(m_geocoder.Search(next));
        // The main queue has not run since the two calls, so an answer here would have been
        // delivered from inside one of them.
        EXPECT_TRUE(m_answers.searches.empty());
        ASSERT_TRUE(WaitForSearches(2));
        // The wait is also content with more than two, so the exact number is checked on its own.
        ASSERT_EQ(m_answers.searches.size(), 2u);
        const auto& one = m_answers.searches[0];
        const auto& other = m_answers.searches[1];
        // Either order is accepted, but each request must be answered once; two answers with the
        // same request fail.
        ASSERT_TRUE((one.request == first && other.request == next) || (one.request == next && other.request == first));
        const auto& firstAnswer = one.request == first ? one : other;
        // The first search may have finished before the second cancelled it, so both endings are
        // right. The second has to succeed.
        EXPECT_TRUE(firstAnswer.state == SearchResultState::Success ||
                    firstAnswer.state == SearchResultState::Cancelled);
        if (firstAnswer.state == SearchResultState::Cancelled)
            EXPECT_TRUE(firstAnswer.results.empty());
        const auto& nextAnswer = one.request == next ? one : other;
        EXPECT_EQ(nextAnswer.state, SearchResultState::Success);
        EXPECT_FALSE(nextAnswer.results.empty());
    }
    EXPECT_FALSE(m_geocoder.Search(nullptr));
}

// The application's records are found by text with their own payload; removed, they are not.
TEST_F(GeocoderTest, TheApplicationsRecordsComeBackWithTheirPayload)
{
    const auto payload = std::make_shared<ObjectIdPayload>();
    // The returned id is the handle for removing the record again further down.
    const int id = m_geocoder.GetDataProviders()->Add(CustomPoiData{
        .title = "Zyxwv Kiosk 🍦", .subtitle = "Quai Antoine 1er", .position = kCasino, .payload = payload});
    const auto found = Ask({.query = "Zyxwv", .location = kCasino});
    ASSERT_EQ(found.state, SearchResultState::Success);
    const auto custom =
        std::find_if(found.results.begin(), found.results.end(),
                     [](const auto& result) { return result->GetType() == SearchResultType::CustomPoi; });
    ASSERT_NE(custom, found.results.end());
    const auto& poi = static_cast<const CustomPoiSearchResult&>(**custom);
    // The same object has to come back, not a copy of it.
    EXPECT_EQ(poi.payload, payload);
    EXPECT_EQ(poi.names[size_t(CustomNames::Title)], "Zyxwv Kiosk 🍦");
    ASSERT_FALSE(poi.highlights[size_t(CustomNames::Title)].empty());
    // A highlight is a start and a length: "Zyxwv" is the first five letters of the title, so 0
    // and 5.
    EXPECT_EQ(poi.highlights[size_t(CustomNames::Title)][0], (Highlight{0, 5}));
    EXPECT_NEAR(poi.coordinate.latitude, kCasino.latitude, 1e-5);

    m_geocoder.GetDataProviders()->RemoveCustomPoi(id);
    const auto gone = Ask({.query = "Zyxwv", .location = kCasino});
    // Other kinds of results may still answer this text, so the check is for custom records and
    // not for an empty list.
    EXPECT_TRUE(std::none_of(gone.results.begin(), gone.results.end(),
                             [](const auto& result) { return result->GetType() == SearchResultType::CustomPoi; }));
}

// Highlights count code points of the name: accents, characters outside the Basic Multilingual Plane and
// right-to-left text each count one per letter, and every highlight lies within its name.
TEST_F(GeocoderTest, HighlightsCoverTheMatchedLettersInCodePoints)
{
    struct Case
    {
        std::string title;
        std::string query;
        Highlight highlight;
    };
    // In the second title two emoji, a space, "Qwerty" and a space make 2 + 1 + 6 + 1 = 10, so
    // "Gelato" starts at 10 with 6 letters. Counted in UTF-16 units it would start at 12, and in
    // UTF-8 bytes at 16. The first case also shows that a query without the accent finds the
    // accented name.
    const Case cases[] = {
        {"Qwerty Café Zéphyr", "zephyr", {12, 6}},
        {"🍦🍨 Qwerty Gelato", "gelato", {10, 6}},
        {"Qwerty קפה אלנבי", "אלנבי", {11, 5}},
        {"Qwerty مقهى الشاطئ", "الشاطئ", {12, 6}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.title);
        const int id = m_geocoder.GetDataProviders()->Add(CustomPoiData{.title = c.title, .position = kCasino});
        const auto found = Ask({.query = c.query, .location = kCasino});
        // Removed before any assertion and before the next case, as every title here holds
        // "Qwerty" and the next search should meet its own record alone. The results already
        // received are still read below.
        m_geocoder.GetDataProviders()->RemoveCustomPoi(id);
        const auto custom =
            std::find_if(found.results.begin(), found.results.end(),
                         [](const auto& result) { return result->GetType() == SearchResultType::CustomPoi; });
        ASSERT_NE(custom, found.results.end());
        const auto& poi = static_cast<const CustomPoiSearchResult&>(**custom);
        const Highlights& highlights = poi.highlights[size_t(CustomNames::Title)];
        ASSERT_FALSE(highlights.empty());
        // The last highlight is the one compared. Others may come before it and are held to the
        // bounds below.
        EXPECT_EQ(highlights.back(), c.highlight);
        // UTF-32 has one unit for each code point, so the size of this string is the length that
        // the highlights are measured against.
        const std::u32string letters = Root::CStringConversion::ToUtf32(Root::CString(c.title));
        for (const Highlight& highlight : highlights)
        {
            EXPECT_GE(highlight.first, 0);
            EXPECT_LE(size_t(highlight.first + highlight.second), letters.size());
        }
    }
}

// The README's examples and seeded street names of each extract's own OpenStreetMap data, searched around the
// extract's map centre as the host searches: the public first result is the host's, by its labels and by the
// position of its detail.
TEST_F(GeocoderTest, FirstResultsAreTheHostsOnEveryExtract)
{
    for (const MorvaTest::BuiltExtract& extract : MorvaTest::kEveryBuiltExtract)
    {
        SCOPED_TRACE(extract.name);
        const Library::CIso code(extract.code);
        // The fixture starts with Monaco loaded. For another extract its map is loaded and
        // Monaco's unloaded, so that the public search does not answer from Monaco as well.
        if (code != Library::CIso("mco"))
        {
            LoadExtractMap(extract);
            ASSERT_TRUE(m_manager->UnloadMaps({Library::CIso("mco")}));
        }
        const MorvaTest::TempFolder data;
        // The host's search gets a folder of its own with this extract's maps, apart from the maps
        // the engine has loaded.
        MorvaTest::CopyBuiltMaps(extract, std::filesystem::path(data.Path()) / "maps");
        const Library::LONGPOSITION centre = m_manager->GetMap(code)->GetMapRectangle().GetCenter();
        // Map positions count in hundred-thousandths of a degree with latitude in lY, so 4373945
        // becomes 43.73945.
        const GeoCoordinates location(centre.lY / 1e5, centre.lX / 1e5);

        std::vector<std::string> queries;
        // These examples are places in Monaco. Other extracts are searched by the drawn street
        // names alone.
        if (code == Library::CIso("mco"))
            queries = {"Avenue Princesse Grace", "Avenue Albert II 9", "43.7384, 7.4246"};
        const MorvaTest::RoadReference::OsmRoadNames names =
            MorvaTest::RoadReference::ReadOsmRoadNames(MorvaTest::ExtractFile(extract).string());
        // The fixed seed gives the same streets on each run over the same data. The engine's
        // numbers are set by the C++ standard, while those of the library's distributions are not,
        // and the remainder below does without them.
        std::mt19937 random(118);
        // With no names the loop does not start, which also keeps the remainder from dividing by
        // zero. The same name may be drawn twice.
        for (int pick = 0; pick < 2 && !names.lines.empty(); ++pick)
            queries.push_back(std::next(names.lines.begin(), long(random() % names.lines.size()))->first);

        for (const std::string& query : queries)
        {
            SCOPED_TRACE(query);
            std::string output;
            // The host's output is kept to be printed with a failed comparison.
            const std::vector<InterfaceTest::HostResult> host = InterfaceTest::RunHostSearch(data, query, output);
            const auto answer = Ask({.query = query, .location = location});
            ASSERT_EQ(answer.state, SearchResultState::Success);
            // Both sides must find something or both nothing. Once they agree, an empty host list
            // means there is no first result to compare, and the query is done.
            ASSERT_EQ(answer.results.empty(), host.empty()) << output;
            if (host.empty())
                continue;
            const SearchResult& first = *answer.results[0];
            EXPECT_EQ(Label(first), host[0].label) << output;
            GeoCoordinates at = first.coordinate;
            // A map result is compared by the position of its detail, which takes a second
            // request. Other kinds, such as typed coordinates, are compared by the position they
            // carry themselves.
            if (first.GetType() == SearchResultType::Map)
            {
                auto request = std::make_shared<DetailRequest>(static_cast<const MapSearchResult&>(first).resultId);
                request->location = location;
                const auto detail = Detail(request);
                at = detail.detail ? detail.detail->coordinate : GeoCoordinates();
            }
            char position[64] = "";
            // Five decimals match the unit of the map, so 43.7384 is written as 43.73840. Without
            // a valid position the text stays empty and is compared like that.
            if (at.IsValidGeo())
                std::snprintf(position, sizeof position, "%.5f %.5f", at.latitude, at.longitude);
            EXPECT_EQ(position, host[0].position) << output;
        }
        // Monaco is put back before the next extract, whose turn begins by unloading it or, for
        // Monaco itself, by searching it.
        if (code != Library::CIso("mco"))
        {
            ASSERT_TRUE(m_manager->UnloadMaps({code}));
            ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("mco")}));
        }
    }
}
}  // namespace

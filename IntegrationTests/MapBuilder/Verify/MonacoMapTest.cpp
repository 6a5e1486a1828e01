/*
 * Builds a map from the Monaco extract, stages it in a temporary folder and checks what comes back
 * through the engine. The verification tests share one extract and one map per process; they pass
 * Verify the expected data, which is altered on a copy where a mismatch must be reported. The
 * search tests instead build a searchable map once for their suite, then set a locale, load the
 * map and open its index anew for each test. Their queries run through Find, which drives the
 * search steps directly, and First, which reduces the answer to its best hit.
 */
#include "MapBuilder/Output/SpeedCamFile.h"
#include "MapBuilder/Output/StagedMapFolder.h"
#include "MapBuilder/Verify/EngineSession.h"
#include "MapBuilder/Verify/MapVerifier.h"
#include "MapReader/Source/MapReader/MapFileBundle/MapFileBundle.h"
#include "MonacoExtract.h"
#include "Search/Source/Search/Geocoder/CFTSearchTask.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include "Support/Environment/ScopedLocale.h"
#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Monaco = MorvaTest::MonacoExtract;
// cameras: the database staged beside the map; the map's own unless given.
std::vector<std::string> Verify(const MapBuilder::MapBuild& map, const Monaco& expected,
                                const std::vector<MapBuilder::SpeedCamera>* cameras = nullptr)
{
    // Locals are destroyed in reverse order, so the folder has to be declared before the staged
    // map that lies in it.
    const MorvaTest::TempFolder storage;
    const MapBuilder::StagedMapFolder staged(storage.Path(), map.folder,
                                             MapBuilder::SpeedCamRecordsOf(cameras ? *cameras : map.guidance.cameras));
    // An empty result means that nothing differed; otherwise each string describes one difference.
    return MapBuilder::VerifyMap(staged.DataRoot(), expected.network, expected.centres, expected.areas, expected.pois,
                                 map);
}

// The extract and its map, read and built once for the process: the tests verify them or copies they change.
const Monaco& MonacoRead()
{
    static const Monaco monaco = MorvaTest::ReadMonacoExtract();
    return monaco;
}
const MapBuilder::MapBuild& MonacoBuilt()
{
    // The first call also reads the extract through MonacoRead(). Both objects are handed out as
    // const references, so a test that needs other values has to copy them first.
    static const MapBuilder::MapBuild map = MonacoRead().Build();
    return map;
}

TEST(MonacoMapTest, TheMapOfTheExtractReadsBackThroughTheEngineAndOneExtractGivesTheSameBytes)
{
    const Monaco& monaco = MonacoRead();
    // With an empty list the verification would have nothing of that kind to compare and could
    // pass without proving anything.
    ASSERT_FALSE(monaco.centres.empty());
    ASSERT_FALSE(monaco.areas.empty());
    ASSERT_FALSE(monaco.pois.empty());
    const MapBuilder::MapBuild& map = MonacoBuilt();
    // The extract is read and built a second time here, because comparing the shared map with
    // itself would not show output that varies from one build to the next.
    EXPECT_EQ(MorvaTest::ReadMonacoExtract().Build().folder.files.files, map.folder.files.files);
    // Comparing with an empty vector, rather than testing empty(), makes a failing run print the
    // messages themselves.
    EXPECT_EQ(Verify(map, monaco), std::vector<std::string>{});
}

TEST(MonacoMapTest, AMapThatDiffersFromItsExtractFailsVerification)
{
    // Only this copy of the expectations is changed, while the map stays as built. Each edit below
    // spoils a different kind of record, so one slow verification covers them all.
    Monaco monaco = MonacoRead();
    const MapBuilder::MapBuild& map = MonacoBuilt();
    monaco.network.roads[10].points[0].x += 1;
    // A sequence that ran from road a to road b now starts with b. This is a change only because
    // the two ends differ.
    monaco.network.restrictions[0].sequences[0].front() = monaco.network.restrictions[0].sequences[0].back();
    // The raised limit needs a road that already has one, so roads with a maxWeight of 0 are
    // passed over. The iterator is used again below, so no road may be added to or removed from
    // the copy after this.
    const auto limited = std::find_if(monaco.network.roads.begin(), monaco.network.roads.end(),
                                      [](const MapBuilder::Road& road) { return road.attributes.maxWeight != 0; });
    ASSERT_NE(limited, monaco.network.roads.end());
    limited->attributes.maxWeight += 1000;
    // The messages name a road by its position in the list as well as by its way.
    const auto limitedRoad = static_cast<size_t>(limited - monaco.network.roads.begin());
    monaco.centres[0].name += "!";
    monaco.areas[0].triangles.pop_back();
    monaco.pois[0].category += 1;
    monaco.pois[1].details.emplace_back(15, "https://example.org");
    // One expected POI fewer makes the list differ from the map as a whole. The entries 0 and 1
    // edited above are still read below, so the one removed must come after them.
    monaco.pois.pop_back();

    const std::vector<std::string> failures = Verify(map, monaco);
    // Matches a whole message, so the wording in the verifier and the expectations here must
    // change together.
    const auto has = [&failures](const std::string& failure)
    { return std::find(failures.begin(), failures.end(), failure) != failures.end(); };
    EXPECT_TRUE(has("road 10 (way " + std::to_string(monaco.network.roads[10].way) +
                    ") reads back with other points at level of detail 0 (.l2g)"));
    EXPECT_TRUE(has("restriction " + std::to_string(monaco.network.restrictions[0].relation) +
                    " is no prohibited manoeuvre of its junction on graph level 0"));
    EXPECT_TRUE(has("road " + std::to_string(limitedRoad) + " (way " + std::to_string(limited->way) +
                    ") reads back with other truck limits"));
    const auto describe = [](const MapBuilder::Poi& poi)
    { return std::string("POI ") + (poi.fromWay ? "way " : "node ") + std::to_string(poi.id); };
    EXPECT_TRUE(has(describe(monaco.pois[0]) + " reads back with another category"));
    EXPECT_TRUE(has(describe(monaco.pois[1]) + " reads back with another detail"));
    EXPECT_TRUE(has(describe(monaco.pois[1]) + " reads back by its id with another detail"));
    // For these only a fragment is looked for, as the rest of the message is not spelled out here.
    // The trace names the fragment that was missing.
    for (const char* what : {"city centres", "areas of kind", "POIs at level of detail 0"})
    {
        SCOPED_TRACE(what);
        EXPECT_TRUE(std::any_of(failures.begin(), failures.end(),
                                [what](const std::string& failure)
                                { return failure.find(what) != std::string::npos; }));
    }
}

// The records beside the roads are checked against the guidance the map was built with: a map that holds other ones
// fails.
TEST(MonacoMapTest, GuidanceRecordsOtherThanTheMapHoldsFailVerification)
{
    // Changing the guidance of this copy leaves its folder alone, so the staged files still hold
    // the original records.
    MapBuilder::MapBuild expected = MonacoBuilt();
    ASSERT_FALSE(expected.guidance.brunnels.empty());
    ASSERT_FALSE(expected.guidance.cameras.empty());
    expected.guidance.brunnels.back().points.front().x += 1;
    expected.guidance.cameras.front().speedLimit += 10;
    // One verification for both: it is the slowest part of the suite.
    const std::vector<std::string> failures = Verify(expected, MonacoRead(), &MonacoBuilt().guidance.cameras);
    const auto has = [](const std::vector<std::string>& all, const std::string& what)
    {
        return std::any_of(all.begin(), all.end(),
                           [&what](const std::string& failure) { return failure.find(what) != std::string::npos; });
    };
    // The counts 261, 2 and 5 belong to this extract and have to be updated if its data changes.
    EXPECT_TRUE(has(failures, "brunnels (2 level crossings), not the 261 (2) of the extract")) << failures.size();
    EXPECT_TRUE(has(failures, "the speed-camera database gives 5 cameras in the map's box"));
}

// The search index of the built Monaco, loaded through the map manager and opened from the map's file bundle as
// the search opens it; under the default locale and a Turkish one, whose case rules the search must not follow.
class MonacoSearchTest : public ::testing::TestWithParam<std::string>
{
protected:
    static void SetUpTestSuite()
    {
        // Runs once before the first SetUp, so the map is built before a test's locale is set, and
        // both locales search the same files.
        const MapBuilder::MapBuild map = MorvaTest::ReadMonacoExtract().BuildSearchable();
        ms_storage.emplace();
        ms_staged = std::make_unique<MapBuilder::StagedMapFolder>(ms_storage->Path(), map.folder);
    }
    static void TearDownTestSuite()
    {
        // The staged map goes before the folder that holds it, as in Verify.
        ms_staged.reset();
        ms_storage.reset();
    }

    void SetUp() override
    {
        // The locale comes first so that loading the map and opening the index run under it too,
        // not just the queries.
        m_locale = std::make_unique<MorvaTest::ScopedLocale>(GetParam());
        m_engine = std::make_unique<MapBuilder::EngineSession>(ms_staged->DataRoot());
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no query
        // meets an unopened index.
        ASSERT_TRUE(m_engine->Manager().LoadMaps({m_iso}));
        m_search = Search::CFullTextSearch::Open(
            MapReader::MapFileBundle(m_engine->Services(), m_iso).GetFileHandle(MfpFtsFile), m_iso);
    }

    // "type: plain name" of the results, best first.
    std::vector<std::string> Find(const std::string& input, Search::CFullTextSearch::Method method)
    {
        // Indexed by getType(), so the order must follow its values: 2 gives "city" and 8 gives
        // "poi". A new type needs its entry here.
        static const char* const kTypes[] = {"country",        "postal", "city",     "street", "address",
                                             "postal address", "group",  "category", "poi"};
        Search::CFTSearchTask task{Search::CSearchRequest(Root::CString(input))};
        std::vector<Root::CString> words;
        // The words are folded to upper case before the lookup. Turkish rules turn i into a dotted
        // capital, so folding by the locale would make another word of "princesse".
        Search::StringUtils::getTokens(Search::StringUtils::toUpperAscii(Root::CString(input)), words,
                                       Search::StringUtils::TOKEN_DELIMITERS_CSTRING);
        auto hits = std::make_shared<Search::CTokenSearchResults>(m_search);
        hits->m_languageIndex = m_search->nameCache().getLanguageIndex(Library::CIso("fre"));
        m_search->SearchTrie(task, words, method, *hits);
        // The combining step takes a list of results per map. One map is searched, so one entry
        // goes in and only results[0] is read.
        std::vector<std::shared_ptr<Search::CTokenSearchResults>> perMap{hits};
        std::vector<std::list<Search::CFullTextSearchResult>> results(1);
        Search::CFullTextSearch::CombineTokenSearchResults(task, perMap, results);
        std::vector<std::string> names;
        for (const Search::CFullTextSearchResult& result : results[0])
            names.push_back(std::string(kTypes[result.m_data->getType()]) + ": " +
                            m_search->nameCache().getName(result.m_data->getMultilangOffset(), 0, 1).GetBuffer());
        return names;
    }

    std::string First(const std::string& input, Search::CFullTextSearch::Method method = Search::CFullTextSearch::Exact)
    {
        // Lower-ranked hits are ignored, and "nothing" stands for an empty answer so that tests
        // can also expect no match.
        const std::vector<std::string> names = Find(input, method);
        return names.empty() ? "nothing" : names.front();
    }

    static inline std::optional<MorvaTest::TempFolder> ms_storage;
    static inline std::unique_ptr<MapBuilder::StagedMapFolder> ms_staged;
    const Library::CIso m_iso{"mco"};
    // Members are destroyed in reverse order, so the search closes first, then the engine, and the
    // locale is restored last.
    std::unique_ptr<MorvaTest::ScopedLocale> m_locale;
    std::unique_ptr<MapBuilder::EngineSession> m_engine;
    std::shared_ptr<Search::CFullTextSearch> m_search;
};

TEST_P(MonacoSearchTest, RealNamesAreFoundExactly)
{
    // The blank at the end completes the last word, which is then matched whole. Without it, as in
    // the prefix test, the word may be just the beginning of a name.
    EXPECT_EQ(First("Avenue Princesse Grace "), "street: Avenue Princesse Grace");
    EXPECT_EQ(First("Fontvieille "), "city: Fontvieille");
    EXPECT_EQ(First("La Condamine "), "city: La Condamine");
    EXPECT_EQ(First("98000 "), "postal: 98000");
    EXPECT_EQ(First("Fnac "), "poi: Fnac");
    // Names in other languages and scripts: Monaco in Greek and in Japanese.
    EXPECT_EQ(First("\xCE\x9C\xCE\xBF\xCE\xBD\xCE\xB1\xCE\xBA\xCF\x8C "), "city: Monaco");
    EXPECT_EQ(First("\xE3\x83\xA2\xE3\x83\x8A\xE3\x82\xB3 "), "city: Monaco");
}

TEST_P(MonacoSearchTest, RealNamesAreFoundByPrefix)
{
    // "Gra" has three characters, just enough to count as a prefix; "Gr" below is one short.
    EXPECT_EQ(First("Avenue Princesse Gra"), "street: Avenue Princesse Grace");
    // A last word of fewer than 3 characters is a whole word.
    EXPECT_EQ(First("Avenue Princesse Gr"), "nothing");
    EXPECT_EQ(First("Fontvie"), "city: Fontvieille");
    // Lower case letters, i among them, fold as everywhere else.
    EXPECT_EQ(First("boulevard princesse charl"), "street: Boulevard Princesse Charlotte");
}

TEST_P(MonacoSearchTest, RealNamesAreFoundWithOneTypingError)
{
    // Each query lacks one letter: an s in "Princese", an i in "Fontvielle".
    EXPECT_EQ(First("Avenue Princese Grace ", Search::CFullTextSearch::Fuzzy), "street: Avenue Princesse Grace");
    EXPECT_EQ(First("Fontvielle ", Search::CFullTextSearch::Fuzzy), "city: Fontvieille");
    // The same misspelling under the default Exact method shows that the match above comes from
    // Fuzzy.
    EXPECT_EQ(First("Fontvielle "), "nothing");
}

// GoogleTest allows only letters, digits and underscores in these names, so the locale string
// cannot serve as one. Names must also be unique, so a third locale would need its own branch.
INSTANTIATE_TEST_SUITE_P(Locales, MonacoSearchTest, ::testing::Values(std::string(), std::string("tr_TR.UTF-8")),
                         [](const auto& info) { return info.param.empty() ? "DefaultLocale" : "TurkishLocale"; });
}  // namespace

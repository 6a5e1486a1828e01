// The Objective-C search over the engine with Monaco: each result and detail against the Morva:: answer it was made
// from, the application's records found with their payloads and highlights over names of every script, the reverse
// search against the Morva:: one, and the demo's search and address against the host's commands on the same map.

#import "Interface/ObjC/Search/MonacoSearchEngine.h"
#import "ObjC/Search/MVReverseSearch.h"
#import "ObjC/Private/NSObject+SDK.h"
#import "ObjC/Search/MVSearch.h"

#import <Foundation/NSValue.h>

#include "Interface/Core/Search/GeocoderRecorder.h"
#include "Interface/Core/Search/HostAnswers.h"
#include "Interface/Core/Search/ReverseRecorder.h"

#include "Dispatch/MainQueueLoop.h"
#include "ObjCRuntime/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using namespace Morva::Search;
using InterfaceTest::GeocoderRecorder;
using InterfaceTest::ReverseRecorder;
using Morva::Position::GeoCoordinates;

std::string Text(NSString* text)
{
    return text != nil ? std::string([text UTF8String]) : std::string();
}

// The code points [start, start + length) of a UTF-8 text, as the engine counts them.
std::string CodePoints(const std::string& text, int start, int length)
{
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            starts.push_back(at);
    starts.push_back(text.size());
    const auto points = static_cast<int>(starts.size()) - 1;
    const int first = std::clamp(start, 0, points);
    const int end = std::clamp(start + length, first, points);
    return text.substr(starts[size_t(first)], starts[size_t(end)] - starts[size_t(first)]);
}

// The label's ranges in order of their start, each as the text it covers.
std::vector<std::string> Covered(MVSearchResultLabel* label)
{
    NSArray* const values = [[label highlights] allObjects];
    std::vector<std::pair<NSUInteger, std::string>> covered;
    for (NSUInteger at = 0; at < [values count]; ++at)
    {
        const NSRange range = [[values objectAtIndex:at] rangeValue];
        EXPECT_LE(range.location + range.length, [[label value] length]) << Text([label value]);
        if (range.location + range.length <= [[label value] length])
            covered.push_back({range.location, Text([[label value] substringWithRange:range])});
    }
    std::sort(covered.begin(), covered.end());
    std::vector<std::string> texts;
    for (const auto& range : covered)
        texts.push_back(range.second);
    return texts;
}

// What the engine's highlights cover, counted in code points, each once and in order of their start.
std::vector<std::string> Covered(const std::string& name, Highlights highlights)
{
    std::sort(highlights.begin(), highlights.end());
    highlights.erase(std::unique(highlights.begin(), highlights.end()), highlights.end());
    std::vector<std::string> texts;
    for (const Highlight& highlight : highlights)
        if (const std::string text = CodePoints(name, highlight.first, highlight.second); !text.empty())
            texts.push_back(text);
    return texts;
}

void ExpectLabel(MVSearchResultLabel* label, const std::string& name, const Highlights& highlights)
{
    SCOPED_TRACE(name);
    ASSERT_NE(label, nil);
    EXPECT_EQ(Text([label value]), name);
    EXPECT_EQ(Covered(label), Covered(name, highlights));
}

// The labels of the nine name slots, in the slots' order.
std::vector<MVSearchResultLabel*> MapSlots(MVMapSearchResultLabels* labels)
{
    std::vector<MVSearchResultLabel*> slots;
    slots.push_back([labels country]);
    slots.push_back([labels postal]);
    slots.push_back([labels city]);
    slots.push_back([labels street]);
    slots.push_back([labels addressPoint]);
    slots.push_back([labels postalAddress]);
    slots.push_back([labels poiCategoryGroup]);
    slots.push_back([labels poiCategory]);
    slots.push_back([labels poi]);
    return slots;
}

void ExpectCoordinate(MVGeoCoordinate* coordinate, const GeoCoordinates& sdk)
{
    if (!sdk.IsValidGeo())
    {
        EXPECT_EQ(coordinate, nil);
        return;
    }
    ASSERT_NE(coordinate, nil);
    EXPECT_EQ([coordinate latitude], sdk.latitude);
    EXPECT_EQ([coordinate longitude], sdk.longitude);
}

// The wrapper's values are those of the Morva:: result it holds.
void ExpectMadeFrom(MVSearchResult* result, const std::shared_ptr<SearchResult>& sdk)
{
    EXPECT_EQ([result sdkResult], sdk);
    EXPECT_EQ([result type], [MVSearchResult sdkSearchResultTypeToMVSearchResultType:sdk->GetType()]);
    ExpectCoordinate([result coordinate], sdk->coordinate);
    if (const auto* map = dynamic_cast<const MapSearchResult*>(sdk.get()))
    {
        MVMapSearchResult* const wrapped = (MVMapSearchResult*)result;
        ASSERT_TRUE([wrapped isKindOfClass:[MVMapSearchResult class]]);
        ASSERT_TRUE(map->resultId);
        EXPECT_EQ([wrapped mapResultType], static_cast<MVMapSearchResultType>(map->resultId->type));
        EXPECT_EQ(Text([wrapped country]), map->resultId->countryIso);
        const char* const kinds[] = {"MVMapSearchResultPoiGroup", "MVMapSearchResultPoiCategory",
                                     "MVMapSearchResultPoi"};
        const auto type = static_cast<size_t>(map->resultId->type);
        EXPECT_EQ(Text(NSStringFromClass([wrapped class])), type >= 6 ? kinds[type - 6] : "MVMapSearchResult");
        const std::vector<MVSearchResultLabel*> slots = MapSlots([wrapped resultLabels]);
        for (size_t slot = 0; slot < MapSearchResult::kSlots; ++slot)
            ExpectLabel(slots[slot], map->names[slot], map->highlights[slot]);
    }
    else if (const auto* typed = dynamic_cast<const CoordinateSearchResult*>(sdk.get()))
    {
        EXPECT_EQ(Text([(MVCoordinateSearchResult*)result name]), typed->name);
    }
}

// The detail's values are those of the Morva:: detail it was made from.
void ExpectMadeFrom(MVSearchResultDetail* detail, const std::shared_ptr<SearchResultDetail>& sdk)
{
    ASSERT_TRUE(sdk);
    ASSERT_NE(detail, nil);
    ExpectCoordinate([detail coordinate], sdk->coordinate);
    EXPECT_EQ([detail boundingBox] != nil, sdk->boundingBox.IsValid());
    const auto* map = dynamic_cast<const MapSearchResultDetail*>(sdk.get());
    ASSERT_NE(map, nullptr);
    const char* const kinds[] = {"MVSearchResultDetailCountry",      "MVSearchResultDetailPostal",
                                 "MVSearchResultDetailCity",         "MVSearchResultDetailStreet",
                                 "MVSearchResultDetailAddressPoint", "MVSearchResultDetailPostalAddress",
                                 "MVSearchResultDetailPoiCategoryGroup", "MVSearchResultDetailPoiCategory",
                                 "MVSearchResultDetailPoi"};
    EXPECT_EQ(Text(NSStringFromClass([detail class])), kinds[size_t(map->GetDataType())]);
    if (const auto* city = dynamic_cast<const DetailCity*>(map))
    {
        EXPECT_EQ(static_cast<bool>([(MVSearchResultDetailCity*)detail isCapitalCity]), city->isCapital);
        EXPECT_EQ([(MVSearchResultDetailCity*)detail population], city->population);
    }
    if (const auto* address = dynamic_cast<const DetailAddressPoint*>(map))
    {
        MVGeoCoordinate* const entry = [(MVSearchResultDetailAddressPoint*)detail entryCoordinate];
        ASSERT_NE(entry, nil);
        EXPECT_EQ([entry latitude], address->entryCoordinate.latitude);
    }
    if (const auto* poi = dynamic_cast<const DetailPoi*>(map))
    {
        EXPECT_EQ(Text([(MVSearchResultDetailPoi*)detail name]), poi->name);
        ExpectCoordinate([(MVSearchResultDetailPoi*)detail entryCoordinate], poi->entryCoordinate);
    }
    const DetailPois* pois = nullptr;
    if (const auto* category = dynamic_cast<const DetailPoiCategory*>(map))
        pois = &category->pois;
    if (const auto* group = dynamic_cast<const DetailPoiCategoryGroup*>(map))
        pois = &group->pois;
    if (pois != nullptr)
    {
        NSArray* const wrapped = [(MVSearchResultDetailPoiCategory*)detail pois];
        ASSERT_EQ([wrapped count], pois->size());
        for (size_t at = 0; at < pois->size(); ++at)
            ExpectMadeFrom([wrapped objectAtIndex:at], (*pois)[at]);
    }
}

struct SearchAnswer
{
    NSArray* results = nil;
    MVSearchResultState state = MVSearchResultStateError;
    bool answered = false;
    // Not inside the call that started it, and on the main thread.
    bool asAnAnswerShould = true;
};

class MVSearchOnMonacoTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_engine.Start();
        ASSERT_FALSE(HasFatalFailure());
        m_pool.emplace();
        m_search = [[MVSearch alloc] init];
        m_recorder.emplace(*Geocoder::SharedGeocoder());
        m_addresses.emplace(*ReverseGeocoder::SharedReverseGeocoder());
        m_centre = [[MVGeoCoordinate alloc] initWithSdkCoordinate:m_engine.MapCentre()];
    }
    void TearDown() override
    {
        [[m_search customDataSources] clearAllData];
        [m_search release];
        [m_centre release];
        m_recorder.reset();
        m_addresses.reset();
        m_pool.reset();
        m_engine.Stop();
    }

    static bool RunMainQueueUntil(const std::function<bool()>& done)
    {
        return Dispatch::RunMainQueueUntil(done, std::chrono::seconds(60));
    }

    SearchAnswer Search(NSString* query)
    {
        auto answer = std::make_shared<SearchAnswer>();
        auto returned = std::make_shared<bool>(false);
        MVSearchRequest* const request = [[[MVSearchRequest alloc] initWithQuery:query
                                                                      atLocation:m_centre] autorelease];
        [m_search startSearchRequest:request
                      withCompletion:[=](NSArray* results, MVSearchResultState state)
                      {
                          answer->results = [results retain];
                          answer->state = state;
                          answer->answered = true;
                          answer->asAnAnswerShould = *returned && Dispatch::IsMainThread();
                      }];
        *returned = true;
        EXPECT_TRUE(RunMainQueueUntil([&] { return answer->answered; })) << Text(query);
        [answer->results autorelease];
        EXPECT_TRUE(answer->asAnAnswerShould);
        return *answer;
    }

    MVSearchResultDetail* Detail(MVSearchResult* result, MVSearchResultState& state)
    {
        auto detail = std::make_shared<MVSearchResultDetail*>(nil);
        auto answered = std::make_shared<bool>(false);
        auto returned = std::make_shared<bool>(false);
        auto rightly = std::make_shared<bool>(true);
        MVSearchResultState* const heard = &state;
        MVSearchResultDetailRequest* const request =
            [[[MVSearchResultDetailRequest alloc] initWithResult:result atLocation:m_centre] autorelease];
        [m_search startSearchDetailRequest:request
                            withCompletion:[=](MVSearchResultDetail* received, MVSearchResultState receivedState)
                            {
                                *detail = [received retain];
                                *heard = receivedState;
                                *answered = true;
                                *rightly = *returned && Dispatch::IsMainThread();
                            }];
        *returned = true;
        EXPECT_TRUE(RunMainQueueUntil([&] { return *answered; }));
        EXPECT_TRUE(*rightly);
        return [*detail autorelease];
    }

    // The last Morva:: answer of the query.
    const GeocoderRecorder::Search* SdkAnswer(const std::string& query) const
    {
        for (auto answer = m_recorder->searches.rbegin(); answer != m_recorder->searches.rend(); ++answer)
            if (answer->query == query)
                return &*answer;
        return nullptr;
    }

    InterfaceTest::MonacoSearchEngine m_engine;
    std::optional<ObjCRuntime::AutoreleasePool> m_pool;
    std::optional<GeocoderRecorder> m_recorder;
    std::optional<ReverseRecorder> m_addresses;
    MVSearch* m_search = nil;
    MVGeoCoordinate* m_centre = nil;
};

// Searches of one text one right after the other: the engine cancels the earlier, and each completion takes the
// answer to its own request. On one MVSearch the replaced one is never completed; on two, the first is completed
// Cancelled (or with its results, when it ended first) and the second with its results.
TEST_F(MVSearchOnMonacoTest, SearchesOfOneTextEachTakeTheirOwnAnswer)
{
    const auto start = [&](MVSearch* search, int& count, MVSearchResultState& state, NSUInteger& results)
    {
        [search startSearchRequest:[[[MVSearchRequest alloc] initWithQuery:@"Boulevard"
                                                                atLocation:m_centre] autorelease]
                    withCompletion:[&](NSArray* found, MVSearchResultState answered)
                    {
                        ++count;
                        state = answered;
                        results = [found count];
                    }];
    };
    int replacedCount = 0, firstCount = 0, secondCount = 0;
    MVSearchResultState replaced = MVSearchResultStateError, first = MVSearchResultStateError,
                        second = MVSearchResultStateError;
    NSUInteger replacedResults = 0, firstResults = 0, secondResults = 0;
    start(m_search, replacedCount, replaced, replacedResults);
    start(m_search, firstCount, first, firstResults);
    ASSERT_TRUE(RunMainQueueUntil([&] { return firstCount > 0; }));
    m_engine.Settle();
    EXPECT_EQ(replacedCount, 0);
    EXPECT_EQ(firstCount, 1);
    EXPECT_EQ(first, MVSearchResultStateSuccess);
    EXPECT_GT(firstResults, 0u);

    MVSearch* const other = [[[MVSearch alloc] init] autorelease];
    firstCount = 0;
    start(m_search, firstCount, first, firstResults);
    start(other, secondCount, second, secondResults);
    ASSERT_TRUE(RunMainQueueUntil([&] { return firstCount > 0 && secondCount > 0; }));
    m_engine.Settle();
    EXPECT_EQ(firstCount, 1);
    EXPECT_TRUE(first == MVSearchResultStateCancelled || first == MVSearchResultStateSuccess) << first;
    EXPECT_EQ(first == MVSearchResultStateCancelled, firstResults == 0u);
    EXPECT_EQ(secondCount, 1);
    EXPECT_EQ(second, MVSearchResultStateSuccess);
    EXPECT_GT(secondResults, 0u);
}

// Streets, an address, a city, POIs with accented names, a POI category and a typed coordinate: each result, and the
// detail of each map result, is the Morva:: one it was made from, its highlights covering the letters the engine's
// cover.
TEST_F(MVSearchOnMonacoTest, EveryResultAndDetailIsTheMorvaOneItWasMadeFrom)
{
    NSString* const queries[] = {@"Avenue Princesse Grace", @"Avenue Albert II 9", @"Monaco", @"Hotel", @"Casino",
                                 @"43.7384, 7.4246"};
    for (NSString* query : queries)
    {
        SCOPED_TRACE(Text(query));
        const SearchAnswer answer = Search(query);
        ASSERT_EQ(answer.state, MVSearchResultStateSuccess);
        const GeocoderRecorder::Search* const sdk = SdkAnswer(Text(query));
        ASSERT_NE(sdk, nullptr);
        ASSERT_EQ([answer.results count], sdk->results.size());
        ASSERT_GT([answer.results count], 0u);
        for (NSUInteger at = 0; at < [answer.results count]; ++at)
        {
            MVSearchResult* const result = [answer.results objectAtIndex:at];
            SCOPED_TRACE(at);
            ExpectMadeFrom(result, sdk->results[at]);
            if ([result type] != MVSearchResultTypeMap)
                continue;
            MVSearchResultState state = MVSearchResultStateError;
            const size_t before = m_recorder->details.size();
            MVSearchResultDetail* const detail = Detail(result, state);
            EXPECT_EQ(state, MVSearchResultStateSuccess);
            ASSERT_GT(m_recorder->details.size(), before);
            ExpectMadeFrom(detail, m_recorder->details.back().detail);
        }
    }
}

// The application's records are found by their names in any script, with the very payload object attached; every
// highlight covers the matched letters of the NSString. Cleared, none is found.
TEST_F(MVSearchOnMonacoTest, TheApplicationsRecordsComeBackWithTheirPayloadsAndHighlights)
{
    struct Case
    {
        NSString* title;
        NSString* query;
        const char* matched;
    };
    const Case cases[] = {
        {@"Qwerty Café Zéphyr", @"zephyr", "Zéphyr"},
        {@"🍦🍨 Qwerty Gelato", @"gelato", "Gelato"},
        {@"Qwerty Sorbet 🍦 Glace", @"glace", "Glace"},
        {@"Qwerty קפה אלנבי", @"אלנבי", "אלנבי"},
        {@"Qwerty مقهى الشاطئ", @"الشاطئ", "الشاطئ"},
    };
    NSMutableArray* const pois = [NSMutableArray array];
    NSMutableArray* const payloads = [NSMutableArray array];
    for (const Case& c : cases)
    {
        MVSearchCustomPoi* const poi = [[[MVSearchCustomPoi alloc] initWithPosition:m_centre
                                                                              title:c.title
                                                                           subTitle:@"Quai Antoine 1er"] autorelease];
        NSObject* const payload = [[NSObject new] autorelease];
        [poi setPayload:payload];
        [pois addObject:poi];
        [payloads addObject:payload];
    }
    // An element of another kind is left out.
    [pois addObject:[[[MVSearchContact alloc] initWithTitle:@"Qwerty Contact" address:@"Nowhere"] autorelease]];
    [[m_search customDataSources] addCustomPois:pois];

    for (size_t at = 0; at < std::size(cases); ++at)
    {
        const Case& c = cases[at];
        SCOPED_TRACE(Text(c.title));
        const SearchAnswer answer = Search(c.query);
        ASSERT_EQ(answer.state, MVSearchResultStateSuccess);
        const GeocoderRecorder::Search* const sdk = SdkAnswer(Text(c.query));
        ASSERT_NE(sdk, nullptr);
        ASSERT_EQ([answer.results count], sdk->results.size());
        MVCustomPoiSearchResult* found = nil;
        for (NSUInteger result = 0; result < [answer.results count]; ++result)
        {
            ExpectMadeFrom([answer.results objectAtIndex:result], sdk->results[result]);
            MVCustomPoiSearchResult* const poi = [MVCustomPoiSearchResult cast:[answer.results objectAtIndex:result]];
            if ([[[[poi resultLabels] title] value] isEqualToString:c.title])
                found = poi;
        }
        ASSERT_NE(found, nil);
        EXPECT_EQ([found payload], [payloads objectAtIndex:at]);
        const auto& custom = static_cast<const CustomPoiSearchResult&>(*[found sdkResult]);
        ExpectLabel([[found resultLabels] title], custom.names[0], custom.highlights[0]);
        ExpectLabel([[found resultLabels] secondaryTitle], custom.names[1], custom.highlights[1]);
        const std::vector<std::string> covered = Covered([[found resultLabels] title]);
        ASSERT_FALSE(covered.empty());
        EXPECT_EQ(covered.back(), c.matched);
    }
    EXPECT_EQ([Search(@"Qwerty Contact").results count], 0u);

    // Favorites and contacts, one without a payload; then none once cleared, whichever MVSearch cleared.
    MVSearchFavorite* const home = [[[MVSearchFavorite alloc] initWithPosition:m_centre
                                                                         title:@"Zyxwv Home"
                                                                      subTitle:@"Rue Grimaldi 12"] autorelease];
    [home setPayload:m_centre];
    [[m_search customDataSources] addFavorites:[NSArray arrayWithObject:home]];
    [[m_search customDataSources]
        addContacts:[NSArray arrayWithObject:[[[MVSearchContact alloc] initWithTitle:@"Zyxwv Rossi"
                                                                             address:@"Boulevard Albert 1er"]
                                                 autorelease]]];
    const SearchAnswer both = Search(@"Zyxwv");
    MVFavoriteSearchResult* favorite = nil;
    MVContactSearchResult* contact = nil;
    for (NSUInteger at = 0; at < [both.results count]; ++at)
    {
        id result = [both.results objectAtIndex:at];
        if ([result isKindOfClass:[MVFavoriteSearchResult class]])
            favorite = result;
        if ([result isKindOfClass:[MVContactSearchResult class]])
            contact = result;
    }
    ASSERT_NE(favorite, nil);
    ASSERT_NE(contact, nil);
    EXPECT_EQ([favorite payload], m_centre);
    EXPECT_EQ([contact payload], nil);
    EXPECT_EQ(Text([[[contact resultLabels] secondaryTitle] value]), "Boulevard Albert 1er");

    MVSearch* const other = [[[MVSearch alloc] init] autorelease];
    [[other customDataSources] clearAllData];
    EXPECT_EQ([Search(@"Zyxwv").results count], 0u);
    EXPECT_EQ([Search(@"zephyr").results count], 0u);
}

struct ReverseAnswer
{
    NSArray* results = nil;
    bool answered = false;
    bool asAnAnswerShould = true;
};

ReverseAnswer ReverseSearch(const GeoCoordinates& at)
{
    MVReverseSearch* const reverse = [[[MVReverseSearch alloc] init] autorelease];
    auto answer = std::make_shared<ReverseAnswer>();
    auto returned = std::make_shared<bool>(false);
    [reverse reverseSearchWithCoordinate:[[[MVGeoCoordinate alloc] initWithSdkCoordinate:at] autorelease]
                          withCompletion:[=](NSArray* results)
                          {
                              answer->results = [results retain];
                              answer->answered = true;
                              answer->asAnAnswerShould = *returned && Dispatch::IsMainThread();
                          }];
    *returned = true;
    EXPECT_TRUE(Dispatch::RunMainQueueUntil([&] { return answer->answered; }, std::chrono::seconds(60)));
    [answer->results autorelease];
    EXPECT_TRUE(answer->asAnAnswerShould);
    return *answer;
}

// The demo's step: "Avenue Princesse Grace" around the map's centre, its first three results with the positions of
// their details, and the address of 43.7384, 7.4246, as the host's search and reverse commands give them on the same
// map. The address is the Morva:: one, and the sea has none.
TEST_F(MVSearchOnMonacoTest, TheDemosSearchAndAddressAreTheHosts)
{
    std::string output;
    const std::vector<InterfaceTest::HostResult> host =
        InterfaceTest::RunHostSearch(m_engine.HostData(), "Avenue Princesse Grace", output);
    ASSERT_GE(host.size(), 3u) << output;
    const SearchAnswer answer = Search(@"Avenue Princesse Grace");
    ASSERT_GE([answer.results count], 3u);
    for (NSUInteger at = 0; at < 3; ++at)
    {
        SCOPED_TRACE(at);
        MVMapSearchResult* const result = [answer.results objectAtIndex:at];
        ASSERT_TRUE([result isKindOfClass:[MVMapSearchResult class]]);
        // As the host writes them: the most particular first.
        const std::vector<MVSearchResultLabel*> slots = MapSlots([result resultLabels]);
        std::string label;
        for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot)
            if ([[*slot value] length] > 0)
                label += (label.empty() ? "" : ", ") + Text([*slot value]);
        EXPECT_EQ(label, host[at].label) << output;
        MVSearchResultState state = MVSearchResultStateError;
        MVSearchResultDetail* const detail = Detail(result, state);
        ASSERT_NE([detail coordinate], nil);
        char position[64];
        std::snprintf(position, sizeof position, "%.5f %.5f", [[detail coordinate] latitude],
                      [[detail coordinate] longitude]);
        EXPECT_EQ(position, host[at].position) << output;
    }

    const GeoCoordinates hermitage(43.7384, 7.4246);
    const InterfaceTest::HostReverse road = InterfaceTest::RunHostReverse(m_engine.HostData(), hermitage);
    ASSERT_TRUE(road.found) << road.output;
    const ReverseAnswer address = ReverseSearch(hermitage);
    ASSERT_EQ([address.results count], 1u);
    MVReverseSearchResult* const result = [address.results objectAtIndex:0];
    MVReverseSearchResultDescription* const texts = [result resultDescription];
    EXPECT_EQ(Text([texts street]) + ", " + Text([texts city]), road.mainText) << road.output;
    EXPECT_NEAR(static_cast<double>([result distance]), road.metres, 1.0) << road.output;
    const std::vector<ReverseRecorder::Answer> sdk = m_addresses->Of(GeoCoordinates(43.7384, 7.4246));
    ASSERT_FALSE(sdk.empty());
    ASSERT_EQ(sdk.back().results.size(), 1u);
    const ReverseSearchResult& engine = *sdk.back().results[0];
    EXPECT_EQ([result sdkResult], sdk.back().results[0]);
    EXPECT_EQ(Text([texts countryIso]), engine.countryIso);
    EXPECT_EQ(Text([texts houseNumber]), engine.houseNumber);
    EXPECT_EQ(Text([texts builtUpArea]), engine.builtUpArea);
    EXPECT_EQ([result timezone], engine.timezone);
    EXPECT_EQ([result distance], static_cast<NSUInteger>(engine.distance));
    EXPECT_EQ([[result searchReferencedPosition] latitude], hermitage.latitude);

    EXPECT_EQ([ReverseSearch(GeoCoordinates(43.70, 7.50)).results count], 0u);
}
}  // namespace

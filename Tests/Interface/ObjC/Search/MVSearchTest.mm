#import "ObjC/Search/MVSearch.h"

#import <Foundation/NSLocale.h>

#include "Core/Search/Geocoder.h"

#include "Support/ObjC/ObjCTest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Morva::Search;
using Morva::Position::GeoCoordinates;
}  // namespace

// The requests an MVSearch sent, which the tests answer as the geocoder would.
@interface MVSearch (SentRequests)
- (std::shared_ptr<const SearchRequest>)sentSearch;
- (std::shared_ptr<const DetailRequest>)sentDetail;
@end

@implementation MVSearch (SentRequests)
- (std::shared_ptr<const SearchRequest>)sentSearch
{
    return _sentSearch;
}
- (std::shared_ptr<const DetailRequest>)sentDetail
{
    return _sentDetail;
}
@end

namespace
{

// What the completions of one test heard, in order.
struct Heard
{
    std::vector<std::string> searches;
    std::vector<std::string> details;
};

MVSearchRequest* Request(NSString* query)
{
    return [[[MVSearchRequest alloc] initWithQuery:query atLocation:nil] autorelease];
}

std::string Described(NSArray* results, MVSearchResultState state)
{
    std::string text = std::to_string(state) + ":";
    for (NSUInteger at = 0; at < [results count]; ++at)
    {
        MVSearchResult* const result = [results objectAtIndex:at];
        text += " " + MorvaTest::Text([MVSearchResult searchResultTypeToString:[result type]]);
    }
    return text;
}

std::shared_ptr<MapSearchResult> Street(uint32_t offset)
{
    auto result = std::make_shared<MapSearchResult>();
    auto resultId = std::make_shared<OfflineSearchResultId>();
    resultId->type = MapSearchResultType::Street;
    resultId->countryIso = "mc";
    resultId->mapIso = "mco";
    resultId->offset = offset;
    result->resultId = resultId;
    result->names[size_t(MapSearchResultType::Street)] = "Avenue Princesse Grace";
    return result;
}

// The geocoder of the process, whose answers the tests give themselves: with no engine and no main-thread
// dispatcher the requests themselves are answered nowhere.
class MVSearchTest : public MorvaTest::ObjCTest
{
protected:
    MVSearchCompletion Completion(const std::string& name)
    {
        Heard* const heard = &m_heard;
        return [=](NSArray* results, MVSearchResultState state)
        { heard->searches.push_back(name + " " + Described(results, state)); };
    }
    MVSearchDetailCompletion DetailCompletion(const std::string& name)
    {
        Heard* const heard = &m_heard;
        return [=](MVSearchResultDetail* detail, MVSearchResultState state)
        {
            heard->details.push_back(name + " " + std::to_string(state) + " " +
                                     (detail != nil ? MorvaTest::Text(NSStringFromClass([detail class])) : "nil"));
        };
    }
    static void Answer(const std::shared_ptr<const SearchRequest>& request, SearchResultState state,
                       const SearchResults& results)
    {
        Geocoder::SharedGeocoder()->SearchCompleted.emit(request, state, results);
    }
    // Another request of the same text.
    static std::shared_ptr<const SearchRequest> Like(const std::shared_ptr<const SearchRequest>& request)
    {
        return std::make_shared<const SearchRequest>(*request);
    }
    static void AnswerDetail(const std::shared_ptr<const DetailRequest>& request, SearchResultState state,
                             const std::shared_ptr<SearchResultDetail>& detail)
    {
        Geocoder::SharedGeocoder()->DetailCompleted.emit(request, state, detail);
    }
    MVSearch* Search() { return [[[MVSearch alloc] init] autorelease]; }

    Heard m_heard;
};

// Each answer goes to the search that sent its request, not to one of the same text: results of every kind in order,
// those of no known kind left out; the completion runs once.
TEST_F(MVSearchTest, AnAnswerCompletesTheSearchOfItsRequest)
{
    MVSearch* const search = Search();
    [search startSearchRequest:Request(@"Grace") withCompletion:Completion("grace")];
    const std::shared_ptr<const SearchRequest> sent = [search sentSearch];
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->query, "Grace");
    Answer(Like(sent), SearchResultState::Success, {Street(1)});
    EXPECT_TRUE(m_heard.searches.empty());
    auto typed = std::make_shared<CoordinateSearchResult>();
    Answer(sent, SearchResultState::Success,
           {Street(1), typed, nullptr, std::make_shared<ContactSearchResult>(), std::make_shared<HistorySearchResult>(),
            std::make_shared<CustomPoiSearchResult>(), std::make_shared<FavoriteSearchResult>()});
    Answer(sent, SearchResultState::Success, {Street(2)});
    EXPECT_EQ(m_heard.searches,
              (std::vector<std::string>{"grace 0: MVSearchResultTypeMap MVSearchResultTypeCoordinate "
                                        "MVSearchResultTypeContact MVSearchResultTypeHistory "
                                        "MVSearchResultTypeCustomPoi MVSearchResultTypeFavorite"}));
}

// A new search replaces the one waiting, whose completion is never called, whatever its text: the first search's
// Cancelled is its own, never the second's; two MVSearch objects searching one text each take their own answer.
TEST_F(MVSearchTest, SearchesInARowAndSearchesOfOneText)
{
    for (NSString* const second : {@"Grace", @"Boulevard"})
    {
        SCOPED_TRACE(MorvaTest::Text(second));
        m_heard.searches.clear();
        MVSearch* const search = Search();
        [search startSearchRequest:Request(@"Boulevard") withCompletion:Completion("first")];
        const std::shared_ptr<const SearchRequest> first = [search sentSearch];
        [search startSearchRequest:Request(second) withCompletion:Completion("second")];
        Answer(first, SearchResultState::Cancelled, {});
        EXPECT_TRUE(m_heard.searches.empty());
        Answer([search sentSearch], SearchResultState::Success, { Street(1) });
        EXPECT_EQ(m_heard.searches, (std::vector<std::string>{"second 0: MVSearchResultTypeMap"}));
    }

    m_heard.searches.clear();
    MVSearch* const search = Search();
    MVSearch* const other = Search();
    [search startSearchRequest:Request(@"Grace") withCompletion:Completion("one")];
    [other startSearchRequest:Request(@"Grace") withCompletion:Completion("other")];
    Answer([other sentSearch], SearchResultState::Success, { Street(2), Street(3) });
    Answer([search sentSearch], SearchResultState::Success, { Street(1) });
    EXPECT_EQ(m_heard.searches, (std::vector<std::string>{"other 0: MVSearchResultTypeMap MVSearchResultTypeMap",
                                                          "one 0: MVSearchResultTypeMap"}));
}

// A search started from inside a completion waits with its own completion and gets its own answer.
TEST_F(MVSearchTest, ASearchStartedInACompletionKeepsItsCompletion)
{
    MVSearch* const search = Search();
    const MVSearchCompletion inner = Completion("inner");
    const MVSearchCompletion outer = Completion("outer");
    [search startSearchRequest:Request(@"Grace")
                withCompletion:[=](NSArray* results, MVSearchResultState state)
                {
                    outer(results, state);
                    [search startSearchRequest:Request(@"Albert") withCompletion:inner];
                }];
    Answer([search sentSearch], SearchResultState::Success, {});
    Answer([search sentSearch], SearchResultState::Success, { Street(3) });
    EXPECT_EQ(m_heard.searches, (std::vector<std::string>{"outer 0:", "inner 0: MVSearchResultTypeMap"}));
}

// A nil request asks the engine nothing: it completes with Error on a later turn of the main queue, unless a newer
// request replaced it or its MVSearch has gone. A nil query is the empty text.
TEST_F(MVSearchTest, ANilRequestCompletesLaterWithAnError)
{
    MVSearch* const search = Search();
    [search startSearchRequest:nil withCompletion:Completion("nil")];
    EXPECT_TRUE(m_heard.searches.empty());
    ASSERT_TRUE(RunMainQueueUntil([&] { return !m_heard.searches.empty(); }));
    EXPECT_EQ(m_heard.searches, (std::vector<std::string>{"nil 1:"}));

    [search startSearchRequest:nil withCompletion:Completion("replaced")];
    EXPECT_FALSE([search sentSearch]);
    [search startSearchRequest:Request(nil) withCompletion:Completion("no query")];
    ASSERT_TRUE([search sentSearch]);
    EXPECT_EQ([search sentSearch]->query, "");
    MVSearch* const gone = [[MVSearch alloc] init];
    [gone startSearchRequest:nil withCompletion:Completion("gone")];
    [gone release];
    Answer([search sentSearch], SearchResultState::Success, {});
    RunMainQueueUntil([] { return false; }, std::chrono::milliseconds(0));
    EXPECT_EQ(m_heard.searches, (std::vector<std::string>{"nil 1:", "no query 0:"}));
}

// A released MVSearch hears nothing more.
TEST_F(MVSearchTest, AReleasedSearchIsAnsweredToNobody)
{
    MVSearch* const search = [[MVSearch alloc] init];
    [search startSearchRequest:Request(@"Grace") withCompletion:Completion("released")];
    const std::shared_ptr<const SearchRequest> sent = [search sentSearch];
    [search release];
    Answer(sent, SearchResultState::Success, {Street(1)});
    EXPECT_TRUE(m_heard.searches.empty());
}

// The answer of a detail request is told by the very request sent, not another of an equal id (another MVSearch's,
// or one of another language); each data type is its own class.
TEST_F(MVSearchTest, ADetailAnswerCompletesTheRequestSent)
{
    MVSearch* const search = Search();
    MVMapSearchResult* const street = [MVMapSearchResult mapSearchResultWithSdkResult:Street(7)];
    [search startSearchDetailRequest:[[[MVSearchResultDetailRequest alloc] initWithResult:street atLocation:nil]
                                         autorelease]
                      withCompletion:DetailCompletion("street")];
    AnswerDetail(std::make_shared<DetailRequest>(Street(8)->resultId), SearchResultState::Success,
                 std::make_shared<DetailStreet>());
    AnswerDetail(std::make_shared<DetailRequest>(Street(7)->resultId), SearchResultState::Success,
                 std::make_shared<DetailStreet>());
    EXPECT_TRUE(m_heard.details.empty());
    const std::shared_ptr<const DetailRequest> sent = [search sentDetail];
    AnswerDetail(sent, SearchResultState::Success, std::make_shared<DetailStreet>());
    AnswerDetail(sent, SearchResultState::Success, std::make_shared<DetailStreet>());
    EXPECT_EQ(m_heard.details, (std::vector<std::string>{"street 0 MVSearchResultDetailStreet"}));

    // A class per data type; none for no detail or an unknown type.
    struct OtherDetail : SearchResultDetail
    {
        SearchResultType GetResultType() const override { return SearchResultType::Favorite; }
    };
    struct UnknownMapDetail : MapSearchResultDetail
    {
        MapSearchResultType GetDataType() const override { return static_cast<MapSearchResultType>(9); }
    };
    const std::pair<std::shared_ptr<SearchResultDetail>, const char*> cases[] = {
        {std::make_shared<DetailCountry>(), "MVSearchResultDetailCountry"},
        {std::make_shared<DetailPostal>(), "MVSearchResultDetailPostal"},
        {std::make_shared<DetailCity>(), "MVSearchResultDetailCity"},
        {std::make_shared<DetailAddressPoint>(), "MVSearchResultDetailAddressPoint"},
        {std::make_shared<DetailPostalAddress>(), "MVSearchResultDetailPostalAddress"},
        {std::make_shared<DetailPoiCategoryGroup>(), "MVSearchResultDetailPoiCategoryGroup"},
        {std::make_shared<DetailPoiCategory>(), "MVSearchResultDetailPoiCategory"},
        {std::make_shared<DetailPoi>(), "MVSearchResultDetailPoi"},
        {std::make_shared<OtherDetail>(), "MVSearchResultDetail"},
        {std::make_shared<UnknownMapDetail>(), "nil"},
        {nullptr, "nil"},
    };
    for (const auto& c : cases)
    {
        m_heard.details.clear();
        [search startSearchDetailRequest:[[[MVSearchResultDetailRequest alloc] initWithResult:street atLocation:nil]
                                             autorelease]
                          withCompletion:DetailCompletion("kind")];
        AnswerDetail([search sentDetail], SearchResultState::Error, c.first);
        EXPECT_EQ(m_heard.details, (std::vector<std::string>{std::string("kind 1 ") + c.second}));
    }
}

// Only a map result has an id to ask with: any other request completes with nil and Error, after the call returned.
TEST_F(MVSearchTest, ADetailRequestWithoutAnIdCompletesLaterWithAnError)
{
    MVSearch* const search = Search();
    MVCoordinateSearchResult* const typed =
        [[[MVCoordinateSearchResult alloc] initWithSdkResult:std::make_shared<CoordinateSearchResult>()] autorelease];
    MVSearchResultDetailRequest* const request =
        [[[MVSearchResultDetailRequest alloc] initWithResult:typed atLocation:nil] autorelease];
    EXPECT_FALSE([request ptrSdkResultId]);
    [search startSearchDetailRequest:request withCompletion:DetailCompletion("typed")];
    EXPECT_TRUE(m_heard.details.empty());
    ASSERT_TRUE(RunMainQueueUntil([&] { return !m_heard.details.empty(); }));
    [search startSearchDetailRequest:nil withCompletion:DetailCompletion("nil")];
    EXPECT_EQ(m_heard.details.size(), 1u);
    ASSERT_TRUE(RunMainQueueUntil([&] { return m_heard.details.size() == 2; }));
    EXPECT_EQ(m_heard.details, (std::vector<std::string>{"typed 1 nil", "nil 1 nil"}));
}

TEST_F(MVSearchTest, RequestsCrossToTheEngineWithTheirDefaults)
{
    MVSearchRequest* const search = Request(nil);
    EXPECT_EQ([search maxResultsCount], 10u);
    EXPECT_EQ(MorvaTest::Text([search preferredLanguage]),
              MorvaTest::Text([[NSLocale preferredLanguages] firstObject]));
    const std::string text = MorvaTest::Text([search debugDescription]);
    EXPECT_EQ(text.rfind("MaxResultsCount: 10\nPrefferedLanguage: ", 0), 0u) << text;
    [search setPreferredLanguage:nil];
    [search setMaxResultsCount:(NSUInteger{1} << 32) + 10];
    SearchRequest sdk = [search sdkRequest];
    EXPECT_EQ(sdk.query, "");
    EXPECT_FALSE(sdk.location.IsValidGeo());
    EXPECT_EQ(sdk.language, "");
    // More than the engine counts asks for as many as it counts.
    EXPECT_EQ(sdk.maxResults, UINT32_MAX);
    [search setQuery:@"Café"];
    [search setCoordinate:[[[MVGeoCoordinate alloc] initWithLatitude:43.7384 longitude:7.4246] autorelease]];
    [search setPreferredLanguage:@"fr-FR"];
    [search setMaxResultsCount:3];
    sdk = [search sdkRequest];
    EXPECT_EQ(sdk.query, "Café");
    EXPECT_EQ(sdk.location, GeoCoordinates(43.7384, 7.4246));
    EXPECT_EQ(sdk.language, "fr-FR");
    EXPECT_EQ(sdk.maxResults, 3u);

    // Without a location the detail request is sent without one (not at latitude and longitude 0), without a
    // boundary unlimited.
    MVSearchResultDetailRequest* const detail = [[[MVSearchResultDetailRequest alloc]
        initWithResult:[MVMapSearchResult mapSearchResultWithSdkResult:Street(4)]
            atLocation:nil] autorelease];
    std::shared_ptr<DetailRequest> asked = [detail sdkRequest];
    ASSERT_TRUE(asked->resultId);
    EXPECT_TRUE(asked->resultId->equals(Street(4)->resultId.get()));
    EXPECT_EQ(asked->location, GeoCoordinates());
    EXPECT_FALSE(asked->boundary.IsValid());
    EXPECT_EQ(asked->maxResults, 10u);
    MVGeoCoordinate* const southWest = [[[MVGeoCoordinate alloc] initWithLatitude:43.72 longitude:7.40] autorelease];
    MVGeoCoordinate* const northEast = [[[MVGeoCoordinate alloc] initWithLatitude:43.75 longitude:7.44] autorelease];
    [detail setBoundary:[[[MVGeoBoundingBox alloc] initWithBottomLeft:southWest topRight:northEast] autorelease]];
    asked = [detail sdkRequest];
    EXPECT_EQ(asked->boundary.topLeft, GeoCoordinates(43.75, 7.40));
    EXPECT_EQ(asked->boundary.bottomRight, GeoCoordinates(43.72, 7.44));
}

TEST_F(MVSearchTest, StatesKeepTheirNumbers)
{
    for (uint32_t state = 0; state <= 5; ++state)
        EXPECT_EQ([MVSearchRequest resultStateFromSdkState:static_cast<SearchResultState>(state)],
                  static_cast<MVSearchResultState>(state));
    const MorvaTest::Raised raised =
        MorvaTest::CatchRaised([] { [MVRequest resultStateFromSdkState:static_cast<SearchResultState>(6)]; });
    EXPECT_EQ(raised.name, "NSInvalidArgumentException");
    EXPECT_EQ(raised.reason, "Unknown Morva::Search::SearchResultState value!");
}
}  // namespace

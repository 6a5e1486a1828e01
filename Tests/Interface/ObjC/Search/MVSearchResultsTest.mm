#import "ObjC/Search/MVCustomSearchResult.h"
#import "ObjC/Search/MVMapSearchResult.h"
#import "ObjC/Search/MVSearchResultDetail.h"
#import "ObjC/Search/SearchPayload.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSValue.h>

#include "Support/ObjC/ObjCTest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace Morva::Search;
using Morva::Position::GeoCoordinates;

class MVSearchResultsTest : public MorvaTest::ObjCTest
{
};

std::shared_ptr<MapSearchResult> MapResult(MapSearchResultType type, const std::string& mapIso = "mco")
{
    auto result = std::make_shared<MapSearchResult>();
    auto resultId = std::make_shared<OfflineSearchResultId>();
    resultId->type = type;
    resultId->countryIso = "mc";
    resultId->mapIso = mapIso;
    result->resultId = resultId;
    result->coordinate = GeoCoordinates(43.7384, 7.4246);
    return result;
}

// The ranges of a label as "location+length", sorted.
std::vector<std::string> Ranges(MVSearchResultLabel* label)
{
    std::vector<std::string> ranges;
    NSArray* const values = [[label highlights] allObjects];
    for (NSUInteger at = 0; at < [values count]; ++at)
    {
        const NSRange range = [[values objectAtIndex:at] rangeValue];
        ranges.push_back(std::to_string(range.location) + "+" + std::to_string(range.length));
    }
    std::sort(ranges.begin(), ranges.end());
    return ranges;
}

// The Morva:: kinds keep their meaning, though numbered otherwise; nothing becomes None, an unknown kind is a map one.
TEST_F(MVSearchResultsTest, TypesAreTheirOwnNumbersAndNames)
{
    const struct
    {
        uint32_t sdk;
        MVSearchResultType type;
        const char* name;
    } cases[] = {
        {0, MVSearchResultTypeMap, "MVSearchResultTypeMap"},
        {1, MVSearchResultTypeCoordinate, "MVSearchResultTypeCoordinate"},
        {2, MVSearchResultTypeHistory, "MVSearchResultTypeHistory"},
        {3, MVSearchResultTypeFavorite, "MVSearchResultTypeFavorite"},
        {4, MVSearchResultTypeCustomPoi, "MVSearchResultTypeCustomPoi"},
        {5, MVSearchResultTypeContact, "MVSearchResultTypeContact"},
        {6, MVSearchResultTypeMap, "MVSearchResultTypeMap"},
        {0xFFFFFFFF, MVSearchResultTypeMap, "MVSearchResultTypeMap"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.sdk);
        const MVSearchResultType type =
            [MVSearchResult sdkSearchResultTypeToMVSearchResultType:static_cast<SearchResultType>(c.sdk)];
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(MorvaTest::Text([MVSearchResult searchResultTypeToString:type]), c.name);
    }
    EXPECT_EQ(MorvaTest::Text([MVSearchResult searchResultTypeToString:MVSearchResultTypeNone]),
              "MVSearchResultTypeNone");
    EXPECT_EQ([MVSearchResult searchResultTypeToString:static_cast<MVSearchResultType>(7)], nil);
    EXPECT_EQ([MVMapSearchResult sdkMapResultTypeToMapResultType:static_cast<MapSearchResultType>(9)],
              MVMapSearchResultTypeCountry);
    EXPECT_EQ(MorvaTest::Text([MVMapSearchResult mapResultTypeToString:MVMapSearchResultTypePoiCategoryGroup]),
              "MVMapSearchResultTypePoiCategoryGroup");
    EXPECT_EQ([MVMapSearchResult mapResultTypeToString:static_cast<MVMapSearchResultType>(9)], nil);
}

// The factory chooses the class by the kind of the result's id.
TEST_F(MVSearchResultsTest, MapResultsOfThePoiKindsAreTheirOwnClasses)
{
    const struct
    {
        uint32_t type;
        Class kind;
        MVMapSearchResultType mapType;
    } cases[] = {
        {0, [MVMapSearchResult class], MVMapSearchResultTypeCountry},
        {3, [MVMapSearchResult class], MVMapSearchResultTypeStreet},
        {5, [MVMapSearchResult class], MVMapSearchResultTypePostalAddress},
        {6, [MVMapSearchResultPoiGroup class], MVMapSearchResultTypePoiCategoryGroup},
        {7, [MVMapSearchResultPoiCategory class], MVMapSearchResultTypePoiCategory},
        {8, [MVMapSearchResultPoi class], MVMapSearchResultTypePoi},
        {12, [MVMapSearchResult class], MVMapSearchResultTypeCountry},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        const std::shared_ptr<MapSearchResult> sdk = MapResult(static_cast<MapSearchResultType>(c.type));
        MVMapSearchResult* const result = [MVMapSearchResult mapSearchResultWithSdkResult:sdk];
        EXPECT_EQ([result class], c.kind);
        EXPECT_EQ([result mapResultType], c.mapType);
        EXPECT_EQ([result type], MVSearchResultTypeMap);
        EXPECT_EQ([result sdkResult], sdk);
        EXPECT_EQ(MorvaTest::Text([result country]), "mc");
    }
    EXPECT_EQ([MVMapSearchResult mapSearchResultWithSdkResult:nullptr], nil);
}

// A region's map code is the result's region; a country's map, an online result and one without id have none.
TEST_F(MVSearchResultsTest, OnlyARegionsMapGivesASubregion)
{
    EXPECT_EQ(MorvaTest::Text([[MVMapSearchResult
                  mapSearchResultWithSdkResult:MapResult(MapSearchResultType::City, "uca01")] subregionId]),
              "uca01");
    EXPECT_EQ(
        [[MVMapSearchResult mapSearchResultWithSdkResult:MapResult(MapSearchResultType::City, "mco")] subregionId],
        nil);
    auto online = std::make_shared<MapSearchResult>();
    auto onlineId = std::make_shared<OnlineSearchResultId>();
    onlineId->countryIso = "fr";
    onlineId->type = MapSearchResultType::Poi;
    online->resultId = onlineId;
    MVMapSearchResult* const fromService = [MVMapSearchResult mapSearchResultWithSdkResult:online];
    EXPECT_EQ([fromService subregionId], nil);
    EXPECT_EQ([fromService class], [MVMapSearchResultPoi class]);

    MVMapSearchResult* const noId =
        [MVMapSearchResult mapSearchResultWithSdkResult:std::make_shared<MapSearchResult>()];
    EXPECT_EQ([noId mapResultType], MVMapSearchResultTypeCountry);
    EXPECT_EQ(MorvaTest::Text([noId country]), "");
    EXPECT_EQ([noId subregionId], nil);
    // Nor has it a coordinate: the description shows the nil objects.
    EXPECT_EQ([noId coordinate], nil);
    EXPECT_EQ([noId searchReferencedPosition], nil);
    EXPECT_NE(MorvaTest::Text([noId debugDescription]).find("Coordinate: {(null)}"), std::string::npos)
        << MorvaTest::Text([noId debugDescription]);
}

TEST_F(MVSearchResultsTest, MapLabelsAreTheNameSlots)
{
    const std::shared_ptr<MapSearchResult> sdk = MapResult(MapSearchResultType::Street);
    sdk->names = {"Monaco", "98000", "Monte-Carlo", "Avenue Princesse Grace", "", "", "", "", ""};
    sdk->highlights[3] = {{0, 6}, {0, 6}, {16, 5}};
    MVMapSearchResult* const result = [MVMapSearchResult mapSearchResultWithSdkResult:sdk];
    MVMapSearchResultLabels* const labels = [result resultLabels];
    EXPECT_EQ(MorvaTest::Text([[labels country] value]), "Monaco");
    EXPECT_EQ(MorvaTest::Text([[labels postal] value]), "98000");
    EXPECT_EQ(MorvaTest::Text([[labels city] value]), "Monte-Carlo");
    EXPECT_EQ(MorvaTest::Text([[labels street] value]), "Avenue Princesse Grace");
    EXPECT_EQ(MorvaTest::Text([[labels poi] value]), "");
    // Equal highlights are one range.
    EXPECT_EQ(Ranges([labels street]), (std::vector<std::string>{"0+6", "16+5"}));
    EXPECT_EQ([[[labels city] highlights] count], 0u);
    EXPECT_EQ([labels leftNumber], nil);
    EXPECT_EQ([labels rightNumber], nil);
    EXPECT_EQ([labels builtUpArea], nil);
    const std::string text = MorvaTest::Text([labels debugDescription]);
    EXPECT_NE(text.find("\nStreet: Avenue Princesse Grace\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nLeftNumber: (null)\nRighNumber: (null)\nBuiltUpArea: (null)\n"), std::string::npos) << text;
    EXPECT_EQ([result searchReferencedPosition], [result coordinate]);
}

// The engine counts code points; NSString counts UTF-16 letters, two for a letter outside the Basic Multilingual
// Plane. A highlight reaching past the name is cut at its end; one beyond it, or of no letters, is left out.
TEST_F(MVSearchResultsTest, HighlightsAreRangesOfTheStringsLetters)
{
    const struct
    {
        std::string name;
        Highlights highlights;
        std::vector<std::string> ranges;
    } cases[] = {
        {"Qwerty Café Zéphyr", {{12, 6}}, {"12+6"}},
        {"🍦🍨 Qwerty Gelato", {{10, 6}}, {"12+6"}},
        {"🍦🍨 Qwerty Gelato", {{0, 1}}, {"0+2"}},
        {"Qwerty קפה אלנבי", {{11, 5}}, {"11+5"}},
        {"Qwerty مقهى الشاطئ", {{12, 6}}, {"12+6"}},
        {"Gelato 🍦", {{7, 5}}, {"7+2"}},
        {"Gelato", {{6, 2}, {9, 1}, {2, 0}, {1, -3}}, {}},
        {"Gelato", {{-2, 4}}, {"0+2"}},
        {"", {{0, 3}}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        MVSearchResultLabel* const label = [[[MVSearchResultLabel alloc] initWithName:c.name
                                                                           highlights:c.highlights] autorelease];
        EXPECT_EQ(Ranges(label), c.ranges);
    }
    // Not valid UTF-8: no value, and so no highlight.
    MVSearchResultLabel* const broken = [[[MVSearchResultLabel alloc] initWithName:"Caf\xE9"
                                                                        highlights:Highlights{{0, 3}}] autorelease];
    EXPECT_EQ([broken value], nil);
    EXPECT_EQ([[broken highlights] count], 0u);
}

TEST_F(MVSearchResultsTest, ACoordinateResultHasItsNameAndNoneWithoutAValidPosition)
{
    auto typed = std::make_shared<CoordinateSearchResult>();
    typed->name = "43.73840, 7.42460";
    typed->coordinate = GeoCoordinates(43.7384, 7.4246);
    MVCoordinateSearchResult* const result = [[[MVCoordinateSearchResult alloc] initWithSdkResult:typed] autorelease];
    EXPECT_EQ([result type], MVSearchResultTypeCoordinate);
    EXPECT_EQ(MorvaTest::Text([result name]), "43.73840, 7.42460");
    EXPECT_DOUBLE_EQ([[result coordinate] latitude], 43.7384);
    EXPECT_EQ(MorvaTest::Text([result debugDescription]).rfind("<MVCoordinateSearchResult: ", 0), 0u);

    typed->coordinate = GeoCoordinates(91.0, 7.0);
    EXPECT_EQ([[[[MVCoordinateSearchResult alloc] initWithSdkResult:typed] autorelease] coordinate], nil);
    MVSearchResult* const empty = [[[MVSearchResult alloc] init] autorelease];
    EXPECT_FALSE([empty sdkResult]);
    EXPECT_EQ([empty type], MVSearchResultTypeNone);
}

// The application's very object comes back; a payload that carries none (custom POI content's object id) gives nil.
TEST_F(MVSearchResultsTest, CustomResultsHandTheirPayloadBack)
{
    NSObject* const attached = [[NSObject new] autorelease];
    auto favorite = std::make_shared<FavoriteSearchResult>();
    favorite->names = {"Home", "Rue Grimaldi 12"};
    favorite->highlights[0] = {{0, 4}};
    favorite->payload = std::make_shared<SearchPayload>(attached);
    MVFavoriteSearchResult* const home =
        [[[MVFavoriteSearchResult alloc] initWithSdkFavoriteResult:favorite] autorelease];
    EXPECT_EQ([home payload], attached);
    EXPECT_EQ([home type], MVSearchResultTypeFavorite);
    EXPECT_EQ(MorvaTest::Text([[[home resultLabels] title] value]), "Home");
    EXPECT_EQ(MorvaTest::Text([[[home resultLabels] secondaryTitle] value]), "Rue Grimaldi 12");
    EXPECT_EQ(Ranges([[home resultLabels] title]), (std::vector<std::string>{"0+4"}));

    auto poi = std::make_shared<CustomPoiSearchResult>();
    poi->payload = std::make_shared<ObjectIdPayload>();
    EXPECT_EQ([[[[MVCustomPoiSearchResult alloc] initWithSdkCustomPoiResult:poi] autorelease] payload], nil);

    auto contact = std::make_shared<ContactSearchResult>();
    contact->names = {"Anna Rossi", "Rue Grimaldi 12"};
    MVContactSearchResult* const anna = [[[MVContactSearchResult alloc] initWithSdkContactResult:contact] autorelease];
    EXPECT_EQ([anna payload], nil);
    EXPECT_EQ([anna type], MVSearchResultTypeContact);
    EXPECT_EQ(MorvaTest::Text([[[anna resultLabels] secondaryTitle] value]), "Rue Grimaldi 12");

    auto history = std::make_shared<HistorySearchResult>();
    MVHistorySearchResult* const first = [[[MVHistorySearchResult alloc] initWithSdkHistoryResult:history] autorelease];
    EXPECT_EQ([[first timestamp] timeIntervalSince1970], 0.0);
    history->timestamp = 978307200;
    EXPECT_EQ([[[[[MVHistorySearchResult alloc] initWithSdkHistoryResult:history] autorelease] timestamp]
                  timeIntervalSince1970],
              978307200.0);
}

// The payload's object is released as soon as the last holder lets go, on whatever thread: an engine worker has no
// autorelease pool to release it later.
TEST_F(MVSearchResultsTest, APayloadReleasesItsObjectAtOnce)
{
    NSObject* const attached = [NSObject new];
    auto payload = std::make_shared<SearchPayload>(attached);
    EXPECT_EQ([attached retainCount], 2u);
    std::thread([&payload] { payload.reset(); }).join();
    EXPECT_EQ([attached retainCount], 1u);
    [attached release];
}
// The POI kinds of map results, history results and POI details carry the POI classification of the interface, the
// POI details their detail texts too.
TEST_F(MVSearchResultsTest, PoiResultsAndDetailsHaveTheirCategoryAndGroup)
{
    const std::shared_ptr<MapSearchResult> sdk = MapResult(MapSearchResultType::Poi);
    sdk->poiCategory = Morva::Places::EPoiCategory::Museum;
    sdk->poiGroup = Morva::Places::EPoiGroup::Tourism;
    MVMapSearchResultPoi* const museum = (MVMapSearchResultPoi*)[MVMapSearchResult mapSearchResultWithSdkResult:sdk];
    EXPECT_EQ([museum category], MVPoiCategoryMuseum);
    EXPECT_EQ([museum group], MVPoiGroupTourism);
    const std::string text = MorvaTest::Text([museum debugDescription]);
    EXPECT_NE(text.find("Group: MVPoiGroupTourism\nCategory: MVPoiCategoryMuseum\n"), std::string::npos) << text;
    sdk->resultId->type = MapSearchResultType::PoiCategoryGroup;
    MVMapSearchResultPoiGroup* const group =
        (MVMapSearchResultPoiGroup*)[MVMapSearchResult mapSearchResultWithSdkResult:sdk];
    EXPECT_EQ([group group], MVPoiGroupTourism);

    auto history = std::make_shared<HistorySearchResult>();
    history->poiCategory = Morva::Places::EPoiCategory::Restaurant;
    MVHistorySearchResult* const visit = [[[MVHistorySearchResult alloc] initWithSdkHistoryResult:history] autorelease];
    EXPECT_EQ([visit poiCategory], MVPoiCategoryRestaurant);
    EXPECT_NE(MorvaTest::Text([visit debugDescription]).find("\nPoiCategory: MVPoiCategoryRestaurant\n"),
              std::string::npos);

    auto poi = std::make_shared<DetailPoi>();
    poi->name = "Musée océanographique";
    poi->category = Morva::Places::EPoiCategory::Museum;
    poi->group = Morva::Places::EPoiGroup::Tourism;
    poi->locationInfo.fields[Morva::Places::ELocationInfoField::Phone] = {"+377 93 15 36 00"};
    auto list = std::make_shared<DetailPoiCategory>();
    list->pois = {poi};
    MVSearchResultDetailPoiCategory* const museums =
        [[[MVSearchResultDetailPoiCategory alloc] initWithSdkDetail:list] autorelease];
    ASSERT_EQ([[museums pois] count], 1u);
    MVSearchResultDetailPoi* const detail = [[museums pois] objectAtIndex:0];
    EXPECT_EQ([detail category], MVPoiCategoryMuseum);
    EXPECT_EQ([detail group], MVPoiGroupTourism);
    EXPECT_EQ(MorvaTest::Text([[[detail locationInfo] valuesForField:MVLocationInfoFieldPhone] objectAtIndex:0]),
              "+377 93 15 36 00");
    const std::string described = MorvaTest::Text([detail debugDescription]);
    EXPECT_NE(described.find("\nGroup: MVPoiGroupTourism\nCategory: MVPoiCategoryMuseum\nLocationInfo: "),
              std::string::npos)
        << described;
}
}  // namespace

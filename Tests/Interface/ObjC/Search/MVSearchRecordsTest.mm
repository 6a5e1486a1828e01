#import "ObjC/Search/MVSearchCustomDataSource.h"
#import "ObjC/Search/SearchPayload.h"

#import <Foundation/NSDate.h>

#include "Support/ObjC/ObjCTest.h"

#include <string>

namespace
{
using Morva::Position::GeoCoordinates;

class MVSearchRecordsTest : public MorvaTest::ObjCTest
{
};

MVGeoCoordinate* Position(double latitude, double longitude)
{
    return [[[MVGeoCoordinate alloc] initWithLatitude:latitude longitude:longitude] autorelease];
}

MVSearchFavorite* Favorite(NSString* title, NSString* subTitle, MVGeoCoordinate* position)
{
    return [[[MVSearchFavorite alloc] initWithPosition:position title:title subTitle:subTitle] autorelease];
}

// Equal records by subtitle, position and title, whatever their payloads; a nil title or position is equal to no
// other record, while two nil subtitles are equal.
TEST_F(MVSearchRecordsTest, RecordsAreEqualByTheirTextsAndPosition)
{
    MVGeoCoordinate* const home = Position(43.7315, 7.4197);
    MVSearchFavorite* const favorite = Favorite(@"Home", nil, home);
    MVSearchFavorite* const same = Favorite(@"Home", nil, Position(43.731504, 7.4197));
    [same setPayload:[[NSObject new] autorelease]];
    const struct
    {
        const char* what;
        id other;
        bool equal;
    } cases[] = {
        {"same texts and position, another payload", same, true},
        {"another subtitle", Favorite(@"Home", @"Rue Grimaldi 12", home), false},
        {"another title", Favorite(@"Work", nil, home), false},
        {"another position", Favorite(@"Home", nil, Position(43.74, 7.42)), false},
        {"a custom POI", [[[MVSearchCustomPoi alloc] initWithPosition:home title:@"Home" subTitle:nil] autorelease],
         false},
        {"nil", nil, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(static_cast<bool>([favorite isEqual:c.other]), c.equal);
    }
    EXPECT_EQ([favorite hash], [same hash]);

    MVSearchFavorite* const untitled = Favorite(nil, nil, home);
    EXPECT_TRUE([untitled isEqual:untitled]);
    EXPECT_FALSE([untitled isEqual:Favorite(nil, nil, home)]);
    EXPECT_FALSE([Favorite(@"Home", nil, nil) isEqual:Favorite(@"Home", nil, nil)]);

    MVSearchContact* const anna = [[[MVSearchContact alloc] initWithTitle:@"Anna Rossi"
                                                                  address:@"Rue Grimaldi 12"] autorelease];
    MVSearchContact* const again = [[[MVSearchContact alloc] initWithTitle:@"Anna Rossi"
                                                                   address:@"Rue Grimaldi 12"] autorelease];
    EXPECT_TRUE([anna isEqual:again]);
    EXPECT_EQ([anna hash], [again hash]);
    EXPECT_FALSE([anna isEqual:[[[MVSearchContact alloc] initWithTitle:@"Anna Rossi" address:nil] autorelease]]);
    EXPECT_FALSE([anna isEqual:favorite]);
}

// A snapshot of each record: nil texts are empty, a nil position is none (not latitude 0, longitude 0), and the
// payload is the application's very object.
TEST_F(MVSearchRecordsTest, RecordsCrossToTheEngineWithTheirPayload)
{
    NSObject* const attached = [[NSObject new] autorelease];
    MVSearchCustomPoi* const poi = [[[MVSearchCustomPoi alloc] initWithPosition:nil title:nil
                                                                       subTitle:@"Quai"] autorelease];
    [poi setPayload:attached];
    const Morva::Search::CustomPoiData data = [poi sdkData];
    EXPECT_EQ(data.title, "");
    EXPECT_EQ(data.subtitle, "Quai");
    EXPECT_EQ(data.position, GeoCoordinates());
    const auto* const carried = dynamic_cast<const Morva::Search::SearchPayload*>(data.payload.get());
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->Object(), attached);

    const Morva::Search::FavoritesData home = [Favorite(@"Home", nil, Position(43.7315, 7.4197)) sdkData];
    EXPECT_EQ(home.title, "Home");
    EXPECT_EQ(home.position, GeoCoordinates(43.7315, 7.4197));
    EXPECT_FALSE(home.payload);

    MVSearchContact* const anna = [[[MVSearchContact alloc] initWithTitle:@"Anna Rossi"
                                                                  address:@"Rue Grimaldi 12"] autorelease];
    const Morva::Search::ContactData contact = [anna sdkData];
    EXPECT_EQ(contact.title, "Anna Rossi");
    EXPECT_EQ(contact.address, "Rue Grimaldi 12");
    EXPECT_FALSE(contact.payload);

    const std::string text = MorvaTest::Text([anna debugDescription]);
    EXPECT_EQ(text.rfind("<MVSearchContact: ", 0), 0u) << text;
    EXPECT_NE(text.find("> FullName: Anna Rossi\nAddress: Rue Grimaldi 12\nPayload: {(null)}\n"), std::string::npos)
        << text;
    const std::string favorite = MorvaTest::Text([Favorite(@"Home", nil, nil) debugDescription]);
    EXPECT_NE(favorite.find("> Title: Home\nSubtitle: (null)\nPosition: {(null)}\nPayload: {(null)}\n"),
              std::string::npos)
        << favorite;
}
// A history record is equal to another only with the same category and time too; in the engine's form its time is
// whole seconds since 1970 (none for no time and for a time before 1970) and its category the Morva:: one.
TEST_F(MVSearchRecordsTest, HistoryRecordsCarryTheirCategoryAndTime)
{
    MVGeoCoordinate* const casino = Position(43.73945, 7.42783);
    NSDate* const millennium = [NSDate dateWithTimeIntervalSince1970:978307200.75];
    const auto Visit = [&](MVPoiCategory category, NSDate* when) -> MVSearchHistory*
    {
        return [[[MVSearchHistory alloc] initWithPosition:casino
                                                    title:@"Café de Paris"
                                                 subTitle:nil
                                                 category:category
                                                timestamp:when] autorelease];
    };
    MVSearchHistory* const visit = Visit(MVPoiCategoryRestaurant, millennium);
    EXPECT_TRUE([visit isEqual:Visit(MVPoiCategoryRestaurant, [NSDate dateWithTimeIntervalSince1970:978307200.75])]);
    EXPECT_EQ([visit hash], [Visit(MVPoiCategoryRestaurant, millennium) hash]);
    EXPECT_FALSE([visit isEqual:Visit(MVPoiCategoryCafe_Pub, millennium)]);
    EXPECT_FALSE([visit isEqual:Visit(MVPoiCategoryRestaurant, [NSDate dateWithTimeIntervalSince1970:0])]);
    EXPECT_FALSE([visit isEqual:Favorite(@"Café de Paris", nil, casino)]);

    const Morva::Search::HistoryData data = [visit sdkData];
    EXPECT_EQ(data.title, "Café de Paris");
    EXPECT_EQ(data.poiCategory, Morva::Places::EPoiCategory::Restaurant);
    EXPECT_EQ(data.timestamp, 978307200u);
    EXPECT_EQ([Visit(MVPoiCategoryRestaurant, nil) sdkData].timestamp, 0u);
    EXPECT_EQ([Visit(MVPoiCategoryRestaurant, [NSDate dateWithTimeIntervalSince1970:-86400]) sdkData].timestamp, 0u);
    EXPECT_EQ([Visit(static_cast<MVPoiCategory>(181), nil) sdkData].poiCategory, Morva::Places::EPoiCategory::Unknown);

    const std::string text = MorvaTest::Text([visit debugDescription]);
    EXPECT_NE(text.find("> Title: Café de Paris\nSubtitle: (null)\nPosition: {"), std::string::npos) << text;
    EXPECT_NE(text.find("}\nPoiCategory: MVPoiCategoryRestaurant\nPayload: {(null)}\n"), std::string::npos) << text;
}
}  // namespace

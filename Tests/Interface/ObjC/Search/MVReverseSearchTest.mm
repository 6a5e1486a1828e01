#import "ObjC/Search/MVReverseSearch.h"

#include "Core/Search/ReverseGeocoder.h"

#include "Support/ObjC/ObjCTest.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using Morva::Position::GeoBoundingBox;
using Morva::Position::GeoCoordinates;
using namespace Morva::Search;

const GeoCoordinates kHermitage(43.7384, 7.4246);
const GeoCoordinates kHarbour(43.7350, 7.4230);

MVGeoCoordinate* Coordinate(const GeoCoordinates& coordinate)
{
    return [[[MVGeoCoordinate alloc] initWithSdkCoordinate:coordinate] autorelease];
}

std::shared_ptr<ReverseSearchResult> Road(const std::string& street, const GeoCoordinates& at)
{
    auto result = std::make_shared<ReverseSearchResult>();
    result->street = street;
    result->city = "Monte-Carlo";
    result->countryIso = "mc";
    result->roadNumbers = "E50|D1";
    result->timezone = -120;
    result->distance = 12;
    result->coordinate = at;
    result->boundingBox = GeoBoundingBox(at, at);
    return result;
}

// The reverse geocoder of the process, whose answers the tests give themselves: with no engine and no main-thread
// dispatcher the requests themselves are answered nowhere.
class MVReverseSearchTest : public MorvaTest::ObjCTest
{
protected:
    // The streets of each answer it heard, "-" for none.
    MVReverseSearchCompletion Completion(const std::string& name)
    {
        std::vector<std::string>* const heard = &m_heard;
        return [=](NSArray* results)
        {
            std::string text = name + ":";
            for (NSUInteger at = 0; at < [results count]; ++at)
                text += " " + MorvaTest::Text([[[results objectAtIndex:at] resultDescription] street]);
            heard->push_back(text);
        };
    }
    static void Answer(const GeoCoordinates& coordinate, const ReverseSearchResults& results)
    {
        ReverseGeocoder::SharedReverseGeocoder()->ReverseSearchCompleted.emit(coordinate, results);
    }
    static MVReverseSearch* Search() { return [[[MVReverseSearch alloc] init] autorelease]; }

    std::vector<std::string> m_heard;
};

// Each object takes the answer of its own coordinate; asked for the same one, both take its first answer.
TEST_F(MVReverseSearchTest, EachRequestTakesTheAnswerOfItsCoordinate)
{
    MVReverseSearch* const first = Search();
    MVReverseSearch* const second = Search();
    [first reverseSearchWithCoordinate:Coordinate(kHermitage) withCompletion:Completion("first")];
    [second reverseSearchWithCoordinate:Coordinate(kHarbour) withCompletion:Completion("second")];
    Answer(kHarbour, {Road("Quai Albert 1er", kHarbour)});
    Answer(kHermitage, {Road("Avenue de l'Hermitage", kHermitage)});
    Answer(kHermitage, {Road("Avenue de l'Hermitage", kHermitage)});
    EXPECT_EQ(m_heard,
              (std::vector<std::string>{"second: Quai Albert 1er", "first: Avenue de l'Hermitage"}));
    EXPECT_EQ([first coordinate], nil);

    m_heard.clear();
    NSMutableArray* const answers = [NSMutableArray array];
    const auto keep = [=](NSArray* results) { [answers addObject:results]; };
    [first reverseSearchWithCoordinate:Coordinate(kHermitage) withCompletion:keep];
    [second reverseSearchWithCoordinate:Coordinate(kHermitage) withCompletion:keep];
    Answer(kHermitage, {Road("Avenue de l'Hermitage", kHermitage)});
    Answer(kHermitage, {Road("Later", kHermitage)});
    ASSERT_EQ([answers count], 2u);
    ASSERT_EQ([[answers objectAtIndex:0] count], 1u);
    ASSERT_EQ([[answers objectAtIndex:1] count], 1u);
    EXPECT_NE([[answers objectAtIndex:0] objectAtIndex:0], [[answers objectAtIndex:1] objectAtIndex:0]);
    EXPECT_EQ(MorvaTest::Text([[[[answers objectAtIndex:1] objectAtIndex:0] resultDescription] street]),
              "Avenue de l'Hermitage");
}

// A newer request replaces the one waiting, whose completion is never called; one made from inside a completion
// waits with its own.
TEST_F(MVReverseSearchTest, ANewerRequestReplacesTheOneWaiting)
{
    MVReverseSearch* const search = Search();
    [search reverseSearchWithCoordinate:Coordinate(kHermitage) withCompletion:Completion("replaced")];
    const MVReverseSearchCompletion inner = Completion("inner");
    const MVReverseSearchCompletion outer = Completion("outer");
    [search reverseSearchWithCoordinate:Coordinate(kHarbour)
                         withCompletion:[=](NSArray* results)
                         {
                             outer(results);
                             [search reverseSearchWithCoordinate:Coordinate(kHermitage) withCompletion:inner];
                         }];
    Answer(kHarbour, {});
    Answer(kHermitage, {Road("Avenue de l'Hermitage", kHermitage)});
    EXPECT_EQ(m_heard, (std::vector<std::string>{"outer:", "inner: Avenue de l'Hermitage"}));
}

// Nothing to ask for a nil coordinate: no results, from a later turn of the main queue, unless a newer request
// replaced it or its object has gone. A released object hears no answer.
TEST_F(MVReverseSearchTest, ANilCoordinateCompletesLaterWithNoResults)
{
    MVReverseSearch* const search = Search();
    [search reverseSearchWithCoordinate:nil withCompletion:Completion("nil")];
    Answer(GeoCoordinates(0.0, 0.0, 0.0), {Road("Null Island", GeoCoordinates(0.0, 0.0))});
    EXPECT_TRUE(m_heard.empty());
    ASSERT_TRUE(RunMainQueueUntil([&] { return !m_heard.empty(); }));
    EXPECT_EQ(m_heard, (std::vector<std::string>{"nil:"}));

    [search reverseSearchWithCoordinate:nil withCompletion:Completion("replaced")];
    [search reverseSearchWithCoordinate:Coordinate(kHarbour) withCompletion:Completion("harbour")];
    MVReverseSearch* const gone = [[MVReverseSearch alloc] init];
    [gone reverseSearchWithCoordinate:nil withCompletion:Completion("gone")];
    MVReverseSearch* const released = [[MVReverseSearch alloc] init];
    [released reverseSearchWithCoordinate:Coordinate(kHermitage) withCompletion:Completion("released")];
    [gone release];
    [released release];
    Answer(kHermitage, {Road("Avenue de l'Hermitage", kHermitage)});
    RunMainQueueUntil([] { return false; }, std::chrono::milliseconds(0));
    EXPECT_EQ(m_heard, (std::vector<std::string>{"nil:"}));
    Answer(kHarbour, {});
    EXPECT_EQ(m_heard, (std::vector<std::string>{"nil:", "harbour:"}));
}

TEST_F(MVReverseSearchTest, AResultHoldsTheAddressTexts)
{
    const std::shared_ptr<ReverseSearchResult> road = Road("Avenue de l'Hermitage", kHermitage);
    road->houseNumber = "7";
    MVReverseSearchResult* const result =
        [[[MVReverseSearchResult alloc] initWithSdkResult:road atLocation:Coordinate(kHarbour)] autorelease];
    MVReverseSearchResultDescription* const texts = [result resultDescription];
    EXPECT_EQ(MorvaTest::Text([texts street]), "Avenue de l'Hermitage");
    EXPECT_EQ(MorvaTest::Text([texts city]), "Monte-Carlo");
    EXPECT_EQ(MorvaTest::Text([texts houseNumber]), "7");
    EXPECT_EQ(MorvaTest::Text([texts builtUpArea]), "");
    EXPECT_EQ(MorvaTest::Text([texts countryIso]), "mc");
    ASSERT_EQ([[texts roadNumbers] count], 2u);
    EXPECT_EQ(MorvaTest::Text([[texts roadNumbers] objectAtIndex:0]), "E50");
    EXPECT_EQ(MorvaTest::Text([[texts roadNumbers] objectAtIndex:1]), "D1");
    EXPECT_EQ(MorvaTest::Text([texts debugDescription]).rfind("eCountryIso: mc\nCity: Monte-Carlo\n", 0), 0u);
    EXPECT_EQ([result timezone], -120);
    EXPECT_EQ([result distance], 12u);
    EXPECT_DOUBLE_EQ([[result coordinate] latitude], kHermitage.latitude);
    EXPECT_DOUBLE_EQ([[[result boundingBox] topRight] longitude], kHermitage.longitude);
    EXPECT_DOUBLE_EQ([[result searchReferencedPosition] latitude], kHarbour.latitude);
    EXPECT_EQ([result sdkResult], road);
    // The time zone in minutes, signed.
    const std::string text = MorvaTest::Text([result debugDescription]);
    EXPECT_NE(text.find("\nTimezone: -120\nBoundingBox {"), std::string::npos) << text;

    road->roadNumbers.clear();
    road->coordinate = GeoCoordinates();
    road->boundingBox = GeoBoundingBox();
    MVReverseSearchResult* const unnumbered =
        [[[MVReverseSearchResult alloc] initWithSdkResult:road atLocation:nil] autorelease];
    EXPECT_EQ([[[unnumbered resultDescription] roadNumbers] count], 0u);
    EXPECT_EQ([unnumbered coordinate], nil);
    EXPECT_EQ([unnumbered boundingBox], nil);
}
}  // namespace

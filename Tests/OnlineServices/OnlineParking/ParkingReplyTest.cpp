/*
 * Feeds reply texts to the parking parser and checks the places it returns, field by field. The
 * parser reports success through a flag beside the list, so an answer without places can be told
 * from an unusable one. Small helpers wrap a fragment of JSON into a complete one-place answer,
 * which lets each table vary a single member. The recorded reply covers the members together, the
 * tables cover their edge cases.
 */
#include "OnlineServices/OnlineParking/Source/ParkingImpl/ParkingReply.h"

#include "OnlineServices/OnlineSearch/SearchImpl/RecordedReplies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Online::CParkingData;

namespace
{
// Callers set ok to the opposite of what they expect, so a parser that left the flag untouched
// would fail the test.
std::vector<CParkingData> Read(const std::string& body, bool& ok)
{
    return Online::ReadParkingReply(Root::CString(body.c_str()), ok);
}

// An answer of one place with these members besides the arrays every place has.
std::string OnePlace(const std::string& members)
{
    // The comma is added only when there are members, since a trailing comma would make the JSON
    // invalid. The empty addresses and images arrays are required: without either the answer is
    // refused.
    return R"({"result":{"spaces":[{"id":"p","lat":48.1,"lng":17.1,"addresses":[],"images":[])" +
           (members.empty() ? "" : "," + members) + "}]}}";
}

CParkingData ReadOne(const std::string& members)
{
    bool ok = false;
    const std::vector<CParkingData> places = Read(OnePlace(members), ok);
    EXPECT_TRUE(ok);
    // Any other count gives a default place, so the caller's comparisons run without indexing an
    // empty list.
    return places.size() == 1 ? places[0] : CParkingData();
}
}  // namespace

TEST(ParkingReplyTest, RecordedReplyGivesEveryPlaceInOrder)
{
    bool ok = false;
    const std::vector<CParkingData> places = Read(RecordedServiceReply("OnlineParking", "parking.json"), ok);
    ASSERT_TRUE(ok);
    // Stops here on a wrong count, because the places are indexed below.
    ASSERT_EQ(places.size(), 3u);

    const CParkingData& eurovea = places[0];
    // Degrees × 100000 truncated toward zero: 17.12345 is 17.1234499... as a double.
    EXPECT_EQ(eurovea.m_strId, "sk-ba-0042#1712344#4814012");
    EXPECT_EQ(eurovea.m_strName, "Garáže Eurovea");
    EXPECT_EQ(eurovea.m_strInformation, "Open 0-24");
    EXPECT_EQ(eurovea.m_position, Library::LONGPOSITION(1712344, 4814012));
    EXPECT_EQ(eurovea.m_strAddress, "Pribinova 8, 811 09 Bratislava");
    EXPECT_EQ(eurovea.m_strPhone, "+421 2 1234 5678");
    EXPECT_EQ(eurovea.m_ePriceLevel, CParkingData::Priced);
    // 1.50 per 30 min is 3.00 an hour; the day rate after it, 0.83 an hour, is the last price per hour and wins.
    EXPECT_EQ(eurovea.m_strPrice, "0.83EUR / 1 hour");
    EXPECT_EQ(eurovea.m_strImageUrl, "https://img.example/eurovea.jpg");
    EXPECT_EQ(eurovea.m_eFreeSpace, CParkingData::Medium);
    EXPECT_EQ(eurovea.m_nAvailableSpaces, 13);
    EXPECT_EQ(eurovea.m_eType, CParkingData::CarPark);

    // The same service id at another position is another place.
    const CParkingData& east = places[1];
    EXPECT_EQ(east.m_strId, "sk-ba-0042#1712399#4814020");
    EXPECT_EQ(east.m_ePriceLevel, CParkingData::NoPriceInformation);
    EXPECT_EQ(east.m_strPrice, "");
    EXPECT_EQ(east.m_strImageUrl, "");
    EXPECT_EQ(east.m_eFreeSpace, CParkingData::High);
    EXPECT_EQ(east.m_nAvailableSpaces, -1);
    EXPECT_EQ(east.m_eType, CParkingData::Other);

    // Free at night: the free hour clears the day's price, as the service's other clients show it.
    const CParkingData& rybne = places[2];
    EXPECT_EQ(rybne.m_ePriceLevel, CParkingData::Free);
    EXPECT_EQ(rybne.m_strPrice, "");
    EXPECT_EQ(rybne.m_eFreeSpace, CParkingData::NoAvailabilityInformation);
    EXPECT_EQ(rybne.m_nAvailableSpaces, 0);
    EXPECT_EQ(rybne.m_eType, CParkingData::Meter);
}

// An indicator of high, mid or low outweighs the share of free spaces: 12 of 16 is Low by share
// but High with "high", and 16 of 16 is Low with "low". An unknown indicator such as "full"
// decides nothing.
TEST(ParkingReplyTest, AvailabilityFromStateShareAndIndicator)
{
    struct TCase
    {
        const char* rt;
        CParkingData::EFreeSpace freeSpace;
        int32_t available;
    };
    // By share, 12 of 16 (0.75) is Low, 13 of 16 (0.8125) is Medium and 98 of 100 is High. A total
    // of 0 gives no level but keeps the count. States 2 and 3 give -1, no count, even when avail
    // is sent, while state 4 keeps it. Text that is no number counts as 0, hence Low.
    const TCase cases[] = {
        {R"({"state":2})", CParkingData::High, -1},
        {R"({"state":3,"avail":"7"})", CParkingData::Low, -1},
        {R"({"state":4,"avail":"7"})", CParkingData::Medium, 7},
        {R"({"avail":"13","total":"16"})", CParkingData::Medium, 13},
        {R"({"avail":"12","total":"16"})", CParkingData::Low, 12},
        {R"({"avail":"98","total":"100"})", CParkingData::High, 98},
        {R"({"avail":"13","total":"16","indicator":"high"})", CParkingData::High, 13},
        {R"({"avail":"12","total":"16","indicator":"high"})", CParkingData::High, 12},
        {R"({"avail":"12","total":"16","indicator":"mid"})", CParkingData::Medium, 12},
        {R"({"avail":"16","total":"16","indicator":"low"})", CParkingData::Low, 16},
        {R"({"avail":"5","total":"0"})", CParkingData::NoAvailabilityInformation, 5},
        {R"({"avail":"many","total":"16"})", CParkingData::Low, 0},
        {R"({"avail":"5","indicator":"full"})", CParkingData::NoAvailabilityInformation, 5},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.rt);
        const CParkingData place = ReadOne(std::string(R"("rt":)") + test.rt);
        EXPECT_EQ(place.m_eFreeSpace, test.freeSpace);
        EXPECT_EQ(place.m_nAvailableSpaces, test.available);
    }
}

// A price with a duration is scaled to one hour, amount × 60 / dur: 3 for 30 minutes becomes 6.00.
// A duration of 0 cannot be scaled, so the amount is shown with its own text, as in "40.00CZK /
// entry".
TEST(ParkingReplyTest, PricesPerHourWinOverTheFirstShown)
{
    struct TCase
    {
        const char* schema;
        CParkingData::EPriceLevel level;
        const char* price;
    };
    // An amount of 0 means Free and shows no price. Without dur_text the place is still Priced but
    // has no text to show, and without a currency there is no price information at all. 1e308 for
    // one minute overflows a double when scaled to an hour, and the infinity is printed as "inf".
    const TCase cases[] = {
        {R"({"currency_code":"EUR","prices":[{"costs":[{"amount":3,"dur":30,"dur_text":"30 min"}]}]})",
         CParkingData::Priced, "6.00EUR / 1 hour"},
        {R"({"currency_code":"EUR","prices":[{"costs":[{"amount":2.5,"dur":60,"dur_text":"1 hour"}]}]})",
         CParkingData::Priced, "2.50EUR / 1 hour"},
        {R"({"currency_code":"CZK","prices":[{"costs":[{"amount":40,"dur":0,"dur_text":"entry"}]}]})",
         CParkingData::Priced, "40.00CZK / entry"},
        {R"({"currency_code":"EUR","prices":[{"costs":[{"amount":0,"dur":60,"dur_text":"1 hour"}]}]})",
         CParkingData::Free, ""},
        {R"({"currency_code":"EUR","prices":[{"costs":[{"amount":4,"dur":60}]}]})", CParkingData::Priced, ""},
        {R"({"currency_code":"","prices":[{"costs":[{"amount":3,"dur":30,"dur_text":"30 min"}]}]})",
         CParkingData::NoPriceInformation, ""},
        {R"({"currency_code":"EUR","prices":[{"costs":[]}]})", CParkingData::NoPriceInformation, ""},
        {R"({"currency_code":"EUR"})", CParkingData::NoPriceInformation, ""},
        {R"({"currency_code":"EUR","prices":[{"costs":[{"amount":1e308,"dur":1,"dur_text":"1 min"}]}]})",
         CParkingData::Priced, "infEUR / 1 hour"},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.schema);
        const CParkingData place = ReadOne(std::string(R"("priceschema":)") + test.schema);
        EXPECT_EQ(place.m_ePriceLevel, test.level);
        EXPECT_EQ(place.m_strPrice, test.price);
    }
}

TEST(ParkingReplyTest, KindsByIconTag)
{
    // Tags outside the four known ones, the empty tag included, fall back to Other.
    const std::pair<const char*, CParkingData::EParkType> cases[] = {
        {"carpark", CParkingData::CarPark}, {"meter", CParkingData::Meter},  {"private", CParkingData::Private},
        {"street", CParkingData::Street},   {"garage", CParkingData::Other}, {"", CParkingData::Other},
    };
    for (const auto& [tag, type] : cases)
    {
        SCOPED_TRACE(tag);
        EXPECT_EQ(ReadOne(std::string(R"("icon":{"tag":")") + tag + "\"}").m_eType, type);
    }
}

// Huge or non-finite degrees give the invalid component instead of an undefined conversion.
TEST(ParkingReplyTest, DegreesOutsideTheRangeGiveAnInvalidPosition)
{
    bool ok = false;
    const std::vector<CParkingData> places =
        Read(R"({"result":{"spaces":[{"id":"p","lat":1e300,"lng":"-1e300","addresses":[],"images":[]}]}})", ok);
    // The answer as a whole stays usable: the place is kept and only its position is invalid.
    ASSERT_TRUE(ok);
    ASSERT_EQ(places.size(), 1u);
    EXPECT_FALSE(places[0].m_position.IsValid());
}

// One malformed place or price makes the whole answer unusable, rather than being skipped. An
// absent costs array is such a fault, although an empty one is accepted as a place without price
// information.
TEST(ParkingReplyTest, UnusableAnswersGiveNoPlaces)
{
    // Half of a good reply is JSON that never closes, so it must fail even though complete places
    // may stand before the cut.
    const std::string recorded = RecordedServiceReply("OnlineParking", "parking.json");
    const struct
    {
        const char* name;
        std::string body;
    } cases[] = {
        {"empty", ""},
        {"garbage", "<html>bad gateway</html>"},
        {"cut short", recorded.substr(0, recorded.size() / 2)},
        {"no result", R"({"spaces":[]})"},
        {"no spaces", R"({"result":{}})"},
        {"a place without addresses", R"({"result":{"spaces":[{"id":"p","images":[]}]}})"},
        {"a place without images", R"({"result":{"spaces":[{"id":"p","addresses":[]}]}})"},
        {"a price without costs", OnePlace(R"("priceschema":{"currency_code":"EUR","prices":[{}]})")},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        bool ok = true;
        EXPECT_TRUE(Read(test.body, ok).empty());
        EXPECT_FALSE(ok);
    }
    // An empty spaces array is a valid answer: the list is as empty as after a failure, and only
    // the flag tells them apart.
    bool ok = false;
    EXPECT_TRUE(Read(R"({"result":{"spaces":[]}})", ok).empty());
    EXPECT_TRUE(ok);
}

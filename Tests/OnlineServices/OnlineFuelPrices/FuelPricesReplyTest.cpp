#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/FuelPricesReply.h"

#include "OnlineServices/OnlineSearch/SearchImpl/RecordedReplies.h"

#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Online::CFuelPrice;
using Online::CPetrolStation;

namespace
{
std::vector<CPetrolStation> Near(const std::string& body, bool& ok)
{
    return Online::ReadStationsNearPosition(Root::CString(body.c_str()), ok);
}

std::vector<CPetrolStation> Along(const std::string& body, const std::vector<Library::LONGPOSITION>& points)
{
    bool ok = false;
    std::vector<CPetrolStation> stations = Online::ReadStationsAlongRoute(Root::CString(body.c_str()), points, ok);
    EXPECT_TRUE(ok);
    return stations;
}

// A station at 1e-5 degree units x, y, with one diesel price.
std::string Station(const char* id, int x, int y)
{
    return std::string(R"({"Id":")") + id + R"(","Longitude":")" + std::to_string(x) + R"(","Latitude":")" +
           std::to_string(y) + R"(","FuelPrices":[{"FuelSupertype":"diesel","Price":1.5,"Currency":"EUR"}]})";
}
}  // namespace

TEST(FuelPricesReplyTest, RecordedAnswerKeepsUsableStationsAndPrices)
{
    CLogCapture log;
    bool ok = false;
    const std::vector<CPetrolStation> stations = Near(RecordedServiceReply("OnlineFuelPrices", "nearby.json"), ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(stations.size(), 2u);  // st-20's latitude "48.15" is no whole number of units

    const CPetrolStation& slovnaft = stations[0];
    EXPECT_EQ(slovnaft.m_strId, "st-17");
    EXPECT_EQ(slovnaft.m_strName, "Slovnaft Einsteinova");
    EXPECT_EQ(slovnaft.m_strBrand, "Slovnaft");
    EXPECT_EQ(slovnaft.m_position, Library::LONGPOSITION(1710744, 4812901));
    ASSERT_EQ(slovnaft.m_prices.size(), 2u);  // electric is no fuel kind; a price of 0 is none
    EXPECT_EQ(slovnaft.m_prices[0].m_eFuelType, CFuelPrice::Petrol);
    EXPECT_EQ(slovnaft.m_prices[0].m_strFuelTypeName, "Natural 95");
    EXPECT_FLOAT_EQ(slovnaft.m_prices[0].m_fPrice, 1.629f);
    EXPECT_EQ(slovnaft.m_prices[0].m_strCurrency, "EUR");
    EXPECT_EQ(slovnaft.m_prices[1].m_eFuelType, CFuelPrice::Diesel);
    EXPECT_FLOAT_EQ(slovnaft.m_prices[1].m_fPrice, 1.529f);
    EXPECT_EQ(log.CountContaining("Unknown fuel type in FuelPriceService response data '"), 1u);
    EXPECT_EQ(log.CountContaining("AC 22 kW"), 1u);

    // An empty price list keeps the station; a missing one or an empty id drops it.
    EXPECT_EQ(stations[1].m_strId, "st-18");
    EXPECT_TRUE(stations[1].m_prices.empty());
    EXPECT_EQ(stations[1].m_strBrand, "");
}

TEST(FuelPricesReplyTest, PricesNeedAKnownKindACurrencyAndAnAmount)
{
    struct TCase
    {
        const char* price;
        bool kept;
        size_t errors;
    };
    const TCase cases[] = {
        {R"({"FuelSupertype":"DIESEL","Price":1.5,"Currency":"EUR"})", true, 0},
        {R"({"FuelSupertype":"lpg","Price":"0.7","Currency":"CZK"})", true, 0},
        {R"({"FuelSupertype":"CNG","Price":1.199,"Currency":"EUR"})", true, 0},
        {R"({"FuelSupertype":"hydrogen","Price":9,"Currency":"EUR"})", false, 1},
        {R"({"FuelSupertype":"","Price":1.5,"Currency":"EUR"})", false, 0},
        {R"({"Price":1.5,"Currency":"EUR"})", false, 0},
        {R"({"FuelSupertype":"petrol","Price":0,"Currency":"EUR"})", false, 0},
        {R"({"FuelSupertype":"petrol","Price":-1,"Currency":"EUR"})", false, 0},
        {R"({"FuelSupertype":"petrol","Price":"n/a","Currency":"EUR"})", false, 0},
        {R"({"FuelSupertype":"petrol","Price":1.5})", false, 0},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.price);
        CLogCapture log;
        bool ok = false;
        const std::vector<CPetrolStation> stations =
            Near(std::string(R"([{"Id":"s","Latitude":"1","Longitude":"2","FuelPrices":[)") + test.price + "]}]", ok);
        ASSERT_EQ(stations.size(), 1u);
        EXPECT_EQ(stations[0].m_prices.size(), test.kept ? 1u : 0u);
        EXPECT_EQ(log.CountContaining("Unknown fuel type"), test.errors);
    }
}

// A coordinate text that is no whole number of units is no position: such a station is neither kept near a position
// nor the nearest of a route point, where its leading digits would have put it at the point itself.
TEST(FuelPricesReplyTest, APositionThatIsNoWholeNumberIsNoStation)
{
    const std::string fractional = R"({"Id":"fractional","Longitude":"0","Latitude":"0.0","FuelPrices":[]})";
    bool ok = false;
    EXPECT_TRUE(Near("[" + fractional + "]", ok).empty());
    EXPECT_TRUE(ok);

    const std::vector<CPetrolStation> stations =
        Along("[[" + fractional + "," + Station("near", 3, 0) + "]]", {{0, 0}});
    ASSERT_EQ(stations.size(), 1u);
    EXPECT_EQ(stations[0].m_strId, "near");
}

//   point A (0,0): stations at squared distances 9, 4 and 4: the first of the two nearest wins
//   point B (100,100): the nearest has no id, so B has no station although a farther one is complete
TEST(FuelPricesReplyTest, AlongRouteTheNearestStationOfEachPoint)
{
    const std::string entryA =
        "[" + Station("nine", 3, 0) + "," + Station("four-first", 0, 2) + "," + Station("four-second", -2, 0) + "]";
    const std::string entryB =
        std::string(R"([{"Longitude":"100","Latitude":"100","FuelPrices":[]},)") + Station("far", 300, 300) + "]";
    const std::vector<CPetrolStation> stations =
        Along("[" + entryA + "," + entryB + ",[]]", {{0, 0}, {100, 100}, {5, 5}});
    ASSERT_EQ(stations.size(), 1u);
    EXPECT_EQ(stations[0].m_strId, "four-first");

    // The same station may be the nearest of several points.
    const std::string one = "[" + Station("only", 10, 10) + "]";
    EXPECT_EQ(Along("[" + one + "," + one + "]", {{0, 0}, {20, 20}}).size(), 2u);
}

TEST(FuelPricesReplyTest, AlongRouteEntriesMustMatchThePoints)
{
    CLogCapture log;
    const std::string one = "[" + Station("only", 10, 10) + "]";
    EXPECT_TRUE(Along("[" + one + "," + one + "]", {{0, 0}, {1, 1}, {2, 2}}).empty());
    EXPECT_EQ(log.CountContaining("FuelPriceService results count doesnt match requested positions count!"), 1u);
}

TEST(FuelPricesReplyTest, BodiesThatAreNoJsonGiveNoStations)
{
    for (const char* body : {"", "<html>bad gateway</html>", R"([{"Id":"s","Latitude":"1")"})
    {
        SCOPED_TRACE(body);
        bool ok = true;
        EXPECT_TRUE(Near(body, ok).empty());
        EXPECT_FALSE(ok);
        EXPECT_TRUE(Online::ReadStationsAlongRoute(body, {{0, 0}}, ok).empty());
        EXPECT_FALSE(ok);
    }
    // JSON of another shape is an answer without stations.
    bool ok = false;
    EXPECT_TRUE(Near(R"({"stations":[]})", ok).empty());
    EXPECT_TRUE(ok);
}

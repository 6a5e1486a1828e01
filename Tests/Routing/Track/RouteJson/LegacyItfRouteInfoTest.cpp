/*
 * Converts small itineraries over a drawn map into compute requests and routing settings, and
 * checks both outputs and the warnings logged on the way. Leg builds one leg between two named
 * junctions, a test then changes single options on it, and FromItf fills the two output vectors.
 * Legs share their inner waypoints, so two legs give three requests and three settings.
 */
#include "Routing/Source/Routing/Track/RouteJson/LegacyItfRouteInfo.h"

#include "Routing/Support/PictureRouting.h"

#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Library::LegacyItf::ItfLeg;
using Routing::RouteSerialize::LegacyItfRouteInfo;

//   A-------B-------C      an itinerary of two legs, A to B and B to C
class LegacyItfRouteInfoTest : public RoutingTest::PictureRouting
{
protected:
    void SetUp() override
    {
        PictureRouting::SetUp();
        LoadPicture("A-------B-------C");
    }

    ItfLeg Leg(char from, char to) const
    {
        // Just the first start and end entry is filled; the other fields keep their defaults, so a
        // test sees the effect of the option it sets and no other.
        ItfLeg leg;
        leg.start[0] = Junction(from);
        leg.end[0] = Junction(to);
        return leg;
    }
};

TEST_F(LegacyItfRouteInfoTest, EveryWaypointGetsARequestOnItsRoadAndTheSettingsOfItsLeg)
{
    Library::LegacyItf::Itf itf{{Leg('A', 'B'), Leg('B', 'C')}};
    itf.legs[0].settings.mComputeType = 1;
    itf.legs[0].settings.mVehicle = 4;
    itf.legs[0].avoidTollRoads = true;
    itf.legs[1].settings.mComputeType = 4;
    itf.legs[1].settings.mVehicle = 9;
    itf.legs[1].countryAvoids[Library::CIso("aut")].kind = 64;
    itf.legs[1].countryAvoids[Library::CIso("che")].kind = Routing::CAvoids::ferries;

    // Five stale requests go in and three must come out, which shows that the output is replaced
    // and not appended to.
    std::vector<Routing::CComputeRequest> requests(
        5, Routing::CComputeRequest::CreateFromPosition({}, Routing::CarBasic, Routing::Exact));
    std::vector<Routing::CRoutingSettings> settings;
    ASSERT_TRUE(LegacyItfRouteInfo::FromItf(itf, requests, settings));
    ASSERT_EQ(requests.size(), 3u);
    ASSERT_EQ(settings.size(), 3u);
    EXPECT_EQ(requests[0].GetReferencePosition(), Junction('A'));
    EXPECT_EQ(requests[2].GetReferencePosition(), Junction('C'));
    EXPECT_TRUE(requests[1].IsBoundToRoadNetwork());
    for (const auto& request : requests)
        EXPECT_EQ(request.GetRoutePartType(), Routing::CarBasic);

    const Routing::CRoutingSettings defaults(true);
    // The start has no leg leading to it and takes the settings of leg 0; after that waypoint i
    // takes those of leg i - 1, the leg that ends there. So settings 0 and 1 both come from leg 0,
    // and settings 2 from leg 1.
    EXPECT_EQ(settings[0].m_eRouteComputeType, Routing::Shortest);
    EXPECT_EQ(settings[1].m_eVehicle, Routing::Pedestrian);
    EXPECT_TRUE(settings[1].m_bAvoidTollRoads);
    // Compute type 4 and vehicle 9 are not taken over: the fields keep the values of fresh
    // settings.
    EXPECT_EQ(settings[2].m_eRouteComputeType, defaults.m_eRouteComputeType);
    EXPECT_EQ(settings[2].m_eVehicle, defaults.m_eVehicle);
    EXPECT_FALSE(settings[2].m_bAvoidTollRoads);
    // Kind 64 does not drop the country: its entry stays, with the value 0 in the set, while
    // ferries comes through unchanged.
    EXPECT_EQ(settings[2].m_mapCountryAvoids.at(Library::CIso("aut")),
              (std::unordered_set{static_cast<Routing::CAvoids::ECountryAvoid>(0)}));
    EXPECT_EQ(settings[2].m_mapCountryAvoids.at(Library::CIso("che")), (std::unordered_set{Routing::CAvoids::ferries}));
}

TEST_F(LegacyItfRouteInfoTest, OptionsTheEngineCannotHonourAreLoggedAndDropped)
{
    const struct
    {
        void (*set)(ItfLeg&);
        const char* warning;
    } cases[] = {
        {[](ItfLeg& leg) { leg.settings.mAvoidUTurns = true; }, "mAvoidUTurns ignored"},
        {[](ItfLeg& leg) { leg.settings.mRouteUserInput = 0; }, "mRouteUserInput ignored"},
        {[](ItfLeg& leg) { leg.settings.mIgnoreOneWays = true; }, "mIgnoreOneWays ignored"},
        {[](ItfLeg& leg) { leg.settings.mIgnoreProhibited = true; }, "mIgnoreProhibited ignored"},
        {[](ItfLeg& leg) { leg.roadAvoids.push_back({4711}); }, "ignoring road avoids"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.warning);
        Library::LegacyItf::Itf itf{{Leg('A', 'B')}};
        c.set(itf.legs[0]);
        std::vector<Routing::CComputeRequest> requests;
        std::vector<Routing::CRoutingSettings> settings;
        CLogCapture log;
        LegacyItfRouteInfo::FromItf(itf, requests, settings);
        // One message with the prefix in total means that the rest of a default leg logs nothing.
        // The capture is made anew for each case, so counts do not add up.
        EXPECT_EQ(log.CountContaining("LegacyItfRouteInfo - ITF conversion: "), 1u);
        EXPECT_EQ(log.CountContaining(c.warning), 1u);
    }

    std::vector<Routing::CComputeRequest> requests;
    std::vector<Routing::CRoutingSettings> settings(2);
    // An itinerary without legs counts as success, and the two settings put in beforehand must be
    // gone.
    EXPECT_TRUE(LegacyItfRouteInfo::FromItf({}, requests, settings));
    EXPECT_TRUE(settings.empty());
}
}  // namespace
